/*
 * Chooses the log's word in two steps: the relay's own reasons each have theirs, and only a
 * Network refusal goes on to its cause. Causes without a word of their own end as "error".
 */
#include "engine/relay/RelayRefusal.h"

namespace net::relay {

QString reasonWord(const Refusal &refusal)
{
    using http::NetFailure;
    switch (refusal.reason) {
    case RefusalReason::Interim:
        return QStringLiteral("interim");
    case RefusalReason::Content:
        return QStringLiteral("content");
    case RefusalReason::Playlist:
        return QStringLiteral("playlist");
    case RefusalReason::Mms:
        return QStringLiteral("mms");
    case RefusalReason::AccountConnections:
        return QStringLiteral("connections");
    case RefusalReason::Packed:
        return QStringLiteral("packed");
    case RefusalReason::Network:
        break;
    }
    // Neither switch has a default, so a compiler that warns about unhandled enumerators can point
    // out a newly added one.
    switch (refusal.cause) {
    case NetFailure::Refused:
    case NetFailure::HostNotFound:
        return QStringLiteral("unreachable");
    case NetFailure::Stalled:
    case NetFailure::Deadline:
        return QStringLiteral("timeout");
    case NetFailure::Tls:
        return QStringLiteral("tls");
    case NetFailure::RedirectScheme:
    case NetFailure::InsecureRedirect:
        return QStringLiteral("scheme");
    case NetFailure::RedirectLocal:
        // Only this cause looks at `reach`; every value but LocalLink, the field's default
        // included, reads as "loopback".
        return refusal.reach == local_address::Reach::LocalLink ? QStringLiteral("link-local")
                                                                : QStringLiteral("loopback");
    case NetFailure::TooManyRedirects:
        return QStringLiteral("loop");
    case NetFailure::HeadTooLarge:
        return QStringLiteral("headers");
    // A Refusal left at its defaults (Network, None) ends here and gives the empty word.
    case NetFailure::None:
        return {};
    case NetFailure::FramingTooLarge:
    case NetFailure::ConnectionLost:
    case NetFailure::Malformed:
    case NetFailure::Canceled:
    case NetFailure::Other:
        break;
    }
    return QStringLiteral("error");
}

bool isAboutTheRoad(const Refusal &refusal)
{
    // Looks at the reason alone, so a Refusal left at its defaults also gives true: the answer
    // means something only once there is a refusal.
    return refusal.reason == RefusalReason::Network;
}

} // namespace net::relay
