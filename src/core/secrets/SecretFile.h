#pragma once

#include <QString>

// The private file of the secret store: one JSON object in a file of mode 0600
// inside the application-data folder (mode 0700). It holds a secret where no
// system keychain takes it, and marks a key as removed when the keychain
// could not delete its copy, so that copy is never used again.
namespace secrets::file {

enum class State { Absent, Value, Removed };

struct Entry
{
    State state = State::Absent;
    QString value;
};

QString path();

Entry read(const QString &key);
bool write(const QString &key, const QString &value);
// Drops the key, value or removal mark alike; true when it is gone.
bool drop(const QString &key);
// Replaces any value with the removal mark.
bool markRemoved(const QString &key);

// Creates a folder with mode 0700 (or narrows an existing one).
void makePrivateDir(const QString &path);

} // namespace secrets::file
