/*
 * Brings a folder tree under a size limit by deleting its oldest files. The whole tree is listed
 * and its sizes summed first; only a sum over the limit leads to sorting and deleting, which stops
 * as soon as the running total fits. The figures returned rest on that one listing, so files
 * written meanwhile are not counted.
 */
#include "imagecache/DiskPrune.h"

#include "core/log/LogCategories.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace imagecache {
namespace {

constexpr qint64 kMiB = 1024 * 1024;

struct CachedFile
{
    qint64 modifiedMs;
    qint64 size;
    QString path;
};

std::vector<CachedFile> listFiles(const QString &root)
{
    std::vector<CachedFile> files;
    // Without the Hidden flag, dot files would take up space that neither the total nor the
    // deletion sees.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        files.push_back({info.lastModified().toMSecsSinceEpoch(), info.size(), info.filePath()});
    }
    return files;
}

} // namespace

PruneResult pruneDiskCacheAt(const QString &root, qint64 maxBytes)
{
    PruneResult result;
    if (maxBytes <= 0 || root.isEmpty())
        return result;

    std::vector<CachedFile> files = listFiles(root);
    qint64 used = 0;
    for (const CachedFile &f : files)
        used += f.size;
    result.filesListed = int(files.size());
    result.usedBefore = used;
    // Set before the early return, so a tree within its limit reports equal figures before and
    // after.
    result.usedAfter = used;
    if (used <= maxBytes)
        return result;

    qCInfo(lcNetwork).noquote()
        << QStringLiteral("disk over limit used=%1MB target=%2MB").arg(used / kMiB).arg(maxBytes / kMiB);

    std::sort(files.begin(), files.end(),
              [](const CachedFile &a, const CachedFile &b) { return a.modifiedMs < b.modifiedMs; });
    for (const CachedFile &f : files) {
        // Whole files go, so the total can end well below the limit: 50, 40 and 30 bytes against
        // 100 lose the first and end at 70.
        if (used <= maxBytes)
            break;
        if (!QFile::remove(f.path))
            continue; // vanished or not ours to delete: its size stays counted
        ++result.filesDeleted;
        result.bytesFreed += f.size;
        used -= f.size;
    }
    result.usedAfter = used;

    qCInfo(lcNetwork).noquote() << QStringLiteral("pruned files=%1 freed=%2MB")
                                       .arg(result.filesDeleted)
                                       .arg(result.bytesFreed / kMiB);
    return result;
}

} // namespace imagecache
