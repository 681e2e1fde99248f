/*
 * Keeps failed requests in a bounded cache, each download failure with a snapshot of its server's
 * success count. A success only raises that count; failed() compares the two, checks the deadline
 * and drops a stale entry when it is next asked for, so no success has to search the entries.
 */
#include "imagecache/FailureMemory.h"

#include <QUrl>

namespace imagecache {

FailureMemory::FailureMemory()
{
    m_entries.setMaxCost(kMaxEntries);
}

QString FailureMemory::serverOf(const QString &url)
{
    // An address that names no port gives -1 here, so it counts as another server than the same
    // host with its default port written out.
    const QUrl parsed(url);
    return parsed.scheme() + QLatin1String("://") + parsed.host() + QLatin1Char(':') +
           QString::number(parsed.port());
}

void FailureMemory::remember(const QString &key, const QString &url, Cause cause)
{
    auto *entry = new Entry{cause, QDeadlineTimer::Forever, {}, 0};
    if (cause == Cause::Download) {
        entry->forgetAt = QDeadlineTimer(kDownloadForgetMs);
        entry->server = serverOf(url);
        // A bound on the servers counted: past it the counts start again,
        // and failures counted before are forgotten at their next look.
        if (m_successes.size() >= kMaxEntries && !m_successes.contains(entry->server))
            m_successes.clear();
        entry->serverSuccesses = m_successes.value(entry->server, 0);
        // Puts a new server in the map at zero, because downloadSucceeded() raises only counts
        // already there.
        m_successes.insert(entry->server, entry->serverSuccesses);
    } else if (cause == Cause::Deferred) {
        entry->forgetAt = QDeadlineTimer(kDeferredForgetMs);
    }
    // The cache owns the entry and replaces an earlier one for the key; a cost of 1 makes the
    // maximum a number of entries.
    m_entries.insert(key, entry, 1);
}

bool FailureMemory::failed(const QString &key)
{
    const Entry *entry = m_entries.object(key);
    if (!entry)
        return false;
    const bool forgotten =
        entry->forgetAt.hasExpired() ||
        (entry->cause == Cause::Download && m_successes.value(entry->server, 0) != entry->serverSuccesses);
    if (forgotten) {
        m_entries.remove(key);
        return false;
    }
    return true;
}

void FailureMemory::downloadSucceeded(const QString &url)
{
    // Only servers that had a failure are counted.
    const auto it = m_successes.find(serverOf(url));
    if (it != m_successes.end())
        ++*it;
}

void FailureMemory::clear()
{
    m_entries.clear();
    m_successes.clear();
}

} // namespace imagecache
