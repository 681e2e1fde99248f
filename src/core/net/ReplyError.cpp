/*
 * Masks a reply's error text against the requested URL first, then against the final one when the
 * two differ.
 */
#include "core/net/ReplyError.h"

#include "core/log/SafeUrl.h"

#include <QNetworkReply>

namespace net {

QString maskedErrorString(const QNetworkReply *reply)
{
    const QUrl requested = reply->request().url();
    QString text = fmt::maskRequestUrl(reply->errorString(), requested);
    if (reply->url() != requested)
        text = fmt::maskRequestUrl(text, reply->url());
    return text;
}

} // namespace net
