#include "engine/relay/RedirectCheck.h"

#include "core/net/StreamSchemes.h"
#include "engine/relay/RelayUpstream.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace net::redirects {

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;
using http::NetFailure;

Resolution refuse(Resolution result, NetFailure cause, const QString &error = {})
{
    result.refused = true;
    result.refusal.cause = cause;
    result.refusal.url = result.url;
    result.refusal.hops = result.hops;
    result.refusal.error = error;
    return result;
}

Resolution follow(const QUrl &start, const Headers &headers, Deadlines deadlines, Cancel *cancel)
{
    Resolution result;
    result.url = start;
    const QDeadlineTimer total(std::max(deadlines.totalMs, 1));
    const auto cancelled = [cancel] { return cancel && cancel->isCancelled(); };
    QList<QUrl> seen{start};
    // Each hop is a request of its own; the chain holds the later ones to
    // the redirect rule's addresses (no other server on this computer or
    // its local link), as the relay's followed redirects are.
    relay_upstream::Chain chain;
    for (;;) {
        const int left = int(std::min<qint64>(total.remainingTime(), deadlines.perHopMs));
        if (left <= 0)
            return refuse(result, NetFailure::Deadline);
        // One request, read up to its head: the body is never taken. An
        // internet radio's "ICY 200 OK" is read as a final answer, as libVLC
        // reads it; any other ICY status is an answer that cannot be read.
        const relay_upstream::Answer hop =
            relay_upstream::fetch(stream_schemes::checkRequestUrl(result.url), headers, {left, left},
                                  cancelled, relay_upstream::Redirects::Return, &chain);
        if (hop.stopped) {
            result.cancelled = true;
            return result;
        }
        if (hop.refused()) {
            result.refusal.reach = hop.reach;
            return refuse(result, hop.interimWithoutEnd ? NetFailure::HeadTooLarge : hop.failure, hop.error);
        }
        // Every answer with a Location is a redirect, whatever its status:
        // libVLC's MMS access follows a Location on more than 3xx answers.
        // An "ICY 200" is a final answer to libVLC, Location or not.
        const QByteArray location = hop.header("Location");
        if (location.isEmpty() || hop.icy) {
            result.url = stream_schemes::engineUrl(result.url);
            return result;
        }
        const QUrl next = result.url.resolved(QUrl::fromEncoded(location));
        ++result.hops;
        chain.hops = result.hops;
        result.url = next;
        if (!stream_schemes::isChecked(next))
            return refuse(result, NetFailure::RedirectScheme);
        if (result.hops > kMaxHops || seen.contains(next))
            return refuse(result, NetFailure::TooManyRedirects);
        seen.append(next);
    }
}

} // namespace

Resolution resolve(const QUrl &url, const Headers &headers, Deadlines deadlines,
                   const std::shared_ptr<Cancel> &cancel)
{
    Resolution settled;
    settled.url = url;
    if (!stream_schemes::isChecked(url))
        return settled;
    if (cancel && cancel->isCancelled()) {
        settled.cancelled = true;
        return settled;
    }
    return follow(url, headers, deadlines, cancel.get());
}

} // namespace net::redirects
