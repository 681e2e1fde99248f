#pragma once

#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QString>

namespace imagecache {

// What the image service remembers of requests that failed, by address and
// kind, so that asking again for a picture that failed costs no download and
// no decode. How long a failure is remembered depends on its cause:
//
// - Picture: the body arrived and made no picture (not artwork, refused by
//   its size, stopped at its decode budget) or was larger than the kind
//   allows. The same bytes fail the same way every time, so this is kept for
//   the session: a provider that mends its picture is seen at the next start
//   or once the person clears the image cache.
// - Download: no usable answer (no connection, a time-out, a server that
//   drips or answers with an error). The network or the server may be back
//   in a moment, and a person whose network returns expects the pictures to
//   return with it: kept kDownloadForgetMs at most, and forgotten at once
//   when a download from the same server succeeds.
// - Deferred: the picture needed more decoding than its first pass while its
//   playlist's long decodes were taken (DecodeAllowance.h). It may be real
//   artwork that lost its turn to a crafted one: kept kDeferredForgetMs, long
//   enough that a grid painted again does not decode the page again, short
//   enough that the next look a minute later tries it once more.
//
// At most kMaxEntries failures are kept; past that the oldest is forgotten.
class FailureMemory
{
public:
    enum class Cause { Picture, Download, Deferred };

    static constexpr qint64 kDownloadForgetMs = 30 * 1000;
    static constexpr qint64 kDeferredForgetMs = 60 * 1000;
    static constexpr int kMaxEntries = 20000;

    FailureMemory();

    // Records that the request `key` of `url` failed for `cause`.
    void remember(const QString &key, const QString &url, Cause cause);
    // Whether the request `key` failed and is still remembered.
    bool failed(const QString &key);
    // A download from the server of `url` succeeded: its download failures
    // are forgotten.
    void downloadSucceeded(const QString &url);
    void clear();

private:
    struct Entry
    {
        Cause cause;
        QDeadlineTimer forgetAt;
        QString server;
        quint64 serverSuccesses = 0;
    };

    static QString serverOf(const QString &url);

    QCache<QString, Entry> m_entries;
    // How many downloads from each server that had a failure succeeded since.
    QHash<QString, quint64> m_successes;
};

} // namespace imagecache
