/*
 * Collects accounts from the JSON files of a folder under APPDATA, one account per file.
 * hasImportableAccounts() is a cheap look at file names, while scanAccounts() opens and parses
 * each file. A file that cannot be used is logged and skipped, so it does not stop the rest, and
 * nothing in the folder is changed.
 */
#include "core/legacy/LegacyImport.h"

#include "core/log/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace iptv::legacy_import {
namespace {

const QStringList kJsonFilter = {QStringLiteral("*.json")};

// The first of the names whose value is a string that is not blank, trimmed.
QString firstText(const QJsonObject &object, std::initializer_list<const char *> names)
{
    // For {"Username": 5, "user": " demo "} the number is passed over and the result is "demo".
    // The order of the names decides when several hold text.
    for (const char *name : names) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isString())
            continue;
        const QString text = value.toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

QString accountsDir()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    // Without this check an unset APPDATA would give a path starting at the root,
    // "/TessivoDesk/Accounts".
    if (appData.isEmpty())
        return {};
    return QDir::cleanPath(appData + QStringLiteral("/TessivoDesk/Accounts"));
}

bool hasImportableAccounts()
{
    const QString path = accountsDir();
    if (path.isEmpty())
        return false;
    const QDir dir(path);
    if (!dir.exists())
        return false;
    // Only the presence of a matching file counts, so true does not promise that scanAccounts()
    // returns an account.
    return !dir.entryList(kJsonFilter, QDir::Files, QDir::NoSort).isEmpty();
}

QList<LegacyAccount> scanAccounts()
{
    QList<LegacyAccount> accounts;
    const QString path = accountsDir();
    if (path.isEmpty())
        return accounts;

    const QDir dir(path);
    // Sorting by name gives the returned list a repeatable order.
    const QStringList files = dir.entryList(kJsonFilter, QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        const QString filePath = dir.absoluteFilePath(fileName);
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPlaylists) << "legacy import: cannot open" << fileName;
            continue;
        }
        QByteArray content = file.readAll();
        file.close();
        // Drops a UTF-8 byte order mark, which takes three bytes, so the parser's input begins
        // with the JSON text.
        if (content.startsWith("\xEF\xBB\xBF"))
            content.remove(0, 3);

        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
        // A top-level array parses without an error, hence the separate test for an object.
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            qCWarning(lcPlaylists) << "legacy import: invalid json" << fileName << error.errorString();
            continue;
        }
        const QJsonObject object = doc.object();

        LegacyAccount account;
        account.server = firstText(object, {"Server", "server", "url", "Url"});
        account.username = firstText(object, {"Username", "username", "user", "User"});
        account.password = firstText(object, {"Password", "password", "pass", "Pass"});
        account.name = firstText(object, {"Account", "account", "name", "Name"});
        account.filePath = filePath;
        // Server, username and password are all required; the log line names the file and not the
        // values.
        if (account.server.isEmpty() || account.username.isEmpty() || account.password.isEmpty()) {
            qCInfo(lcPlaylists) << "legacy import: skipping incomplete account" << fileName;
            continue;
        }
        // The username is known to be filled at this point, so every returned account has a name.
        if (account.name.isEmpty())
            account.name = account.username;
        accounts.append(account);
    }
    // The file count includes skipped files: three files with one incomplete log 2 accounts in 3
    // files.
    qCInfo(lcPlaylists) << "legacy import: scanned" << accounts.size() << "importable account(s) in"
                        << files.size() << "file(s)";
    return accounts;
}

} // namespace iptv::legacy_import
