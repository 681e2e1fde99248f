#pragma once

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
    // Why the write did not land.
    enum class Cause {
        DiskFull,    // the disk has no room
        CannotWrite, // the file or its folder cannot be written
        Other,       // the write itself failed
    };
    Q_ENUM(Cause)

    // Created on first use, which must be on the GUI thread.
    static UserWriteNotices *instance();

Q_SIGNALS:
    // A write to the playlist file at `path` did not land. `kept`: it stays
    // pending (the reads still show it) and goes in once the file can take
    // it; told for the first such write after one that landed. Otherwise it
    // was dropped, and the reads show what the file holds.
    void writeFailed(const QString &path, storage::UserWriteNotices::Cause cause, bool kept);

private:
    UserWriteNotices() = default;
};

} // namespace storage
