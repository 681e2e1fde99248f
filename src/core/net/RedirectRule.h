#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

// Whether a reader follows an answer's redirect, under a request's redirect
// policy (QNetworkRequest::RedirectPolicy), with the errors Qt's reader ends
// such a request with.
namespace net::redirect_rule {

// The answers a redirect policy follows: 301, 302, 303, 305, 307 and 308.
bool isRedirectStatus(int status);

struct Step
{
    QUrl next; // where to go on; empty when refused
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText; // technical, for errorString()
};

// The step from `from` to its answer's Location after `hops` redirects
// already followed: http and https only, no more than `maxHops`, never from
// https down to http (NoLessSafe), only to the same scheme, host and port
// (SameOrigin).
Step next(const QUrl &from, const QByteArray &location, int policy, int hops, int maxHops);

} // namespace net::redirect_rule
