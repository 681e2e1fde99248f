#pragma once

#include <QList>
#include <QString>

// Reads the provider accounts that the earlier desktop application (Tessivo
// Desk) kept as JSON files in "%APPDATA%/TessivoDesk/Accounts". Read only: the
// files are never changed, moved or deleted.
namespace iptv::legacy_import {

struct LegacyAccount
{
    QString name; // the account name, or the user name when the file has none
    QString server;
    QString username;
    QString password;
    QString filePath; // absolute path of the file it came from
};

// The cleaned folder path, or empty when APPDATA is not set.
QString accountsDir();
// Cheap check: the folder exists and lists at least one "*.json" file (no file is read).
bool hasImportableAccounts();
// Every usable account, in file-name order. Files that cannot be read, are no
// JSON object or lack server, user name or password are skipped with a log line
// that names only the file.
QList<LegacyAccount> scanAccounts();

} // namespace iptv::legacy_import
