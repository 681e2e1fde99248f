#pragma once

#include "storage/SqliteFailures.h"

#include <QObject>
#include <QString>

namespace storage {

// Where the interface hears of a write of the person (a favourite, a watch
// position, a browsing choice) that a playlist file did not take, so that
// the person is told. One instance per process, on the GUI thread; the
// playlist databases emit through it, and the page of the playlist whose
// file it is tells the person.
class UserWriteNotices : public QObject
{
    Q_OBJECT
public:
    // Created on first use, which must be on the GUI thread.
    static UserWriteNotices *instance();

Q_SIGNALS:
    // A write to the playlist file at `path` did not land. `kept`: it stays
    // pending (the reads still show it) and goes in once the file can take
    // it; told for the first such write after one that landed. Otherwise it
    // was dropped, and the reads show what the file holds.
    // `cause` says why, in the vocabulary of every failure of a file.
    void writeFailed(const QString &path, storage::SqliteFailure cause, bool kept);

private:
    UserWriteNotices() = default;
};

} // namespace storage
