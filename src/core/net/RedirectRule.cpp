/*
 * Judges a single redirect without sending anything: the hop limit comes first, then the target's
 * form and scheme, then the policy. The first test that fails sets the error and leaves the next
 * address empty.
 */
#include "core/net/RedirectRule.h"

#include <QNetworkRequest>

namespace net::redirect_rule {

bool isRedirectStatus(int status)
{
    switch (status) {
    case 301:
    case 302:
    case 303:
    case 305:
    case 307:
    case 308:
        return true;
    default:
        return false;
    }
}

Step next(const QUrl &from, const QByteArray &location, int policy, int hops, int maxHops)
{
    Step step;
    // hops excludes the redirect being judged: with maxHops 5, a call with 4 may pass and one with
    // 5 is refused.
    if (hops >= maxHops) {
        step.error = QNetworkReply::TooManyRedirectsError;
        step.errorText = QStringLiteral("Too many redirects");
        return step;
    }
    const QUrl target = from.resolved(QUrl::fromEncoded(location));
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        step.error = QNetworkReply::ProtocolUnknownError;
        step.errorText = QStringLiteral("Unsupported redirect");
        return step;
    }
    const bool downgrade =
        from.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http");
    const bool sameOrigin =
        from.scheme().toLower() == scheme && from.host() == target.host() && from.port() == target.port();
    // A step from https to http fails under either policy, since a changed scheme is also another
    // origin.
    if ((policy == QNetworkRequest::NoLessSafeRedirectPolicy && downgrade) ||
        (policy == QNetworkRequest::SameOriginRedirectPolicy && !sameOrigin)) {
        step.error = QNetworkReply::InsecureRedirectError;
        step.errorText = QStringLiteral("Insecure redirect");
        return step;
    }
    step.next = target;
    return step;
}

} // namespace net::redirect_rule
