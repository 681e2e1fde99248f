#pragma once

#include <QString>

namespace util {

// What a file looked like when it was last read: reading it again is worth it
// only once this differs. The write time has nanoseconds where the file
// system keeps them, and the size and the inode tell apart two writes within
// one tick of a coarser clock and a file replaced by a rename.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    quint64 inode = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at `path`; a file that is missing (or an empty path)
// gives the default stamp.
FileStamp fileStampOf(const QString &path);
FileStamp fileStampOf(const QByteArray &nativePath);

} // namespace util
