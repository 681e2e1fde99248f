/*
 * Turns one stat() call into a comparable stamp; the QString form encodes the path and hands it to
 * the byte form.
 */
#include "core/util/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace util {

FileStamp fileStampOf(const QByteArray &nativePath)
{
    FileStamp s;
    struct stat st;
    // Every stat() failure, not only a missing file, gives the default stamp.
    if (nativePath.isEmpty() || ::stat(nativePath.constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    s.mtimeSec = st.st_mtim.tv_sec;
    s.mtimeNsec = st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
    return s;
}

FileStamp fileStampOf(const QString &path)
{
    return fileStampOf(path.isEmpty() ? QByteArray() : QFile::encodeName(path));
}

} // namespace util
