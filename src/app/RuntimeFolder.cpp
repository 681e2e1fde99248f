#include "app/RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// A folder of ours: a real directory (not a symbolic link) owned by this
// user, with no access for anyone else. A folder that others could write
// into may already hold a socket or lock planted by someone else, so it is
// refused rather than taken over.
bool makePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 0022) != 0)
        return false;
    if ((info.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

QString userRuntimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir())
        return QDir::cleanPath(xdg);

    const QString ours = QDir::tempPath() + QStringLiteral("/lumivex-player-%1").arg(::getuid());
    return makePrivateFolder(ours) ? ours : QString();
}

} // namespace app
