/*
 * Answers questions about a stream address from its scheme, compared in lower case. The kSchemes
 * table decides what is a network stream and what needs the redirect check, while the MMS forms
 * are matched by name, so mmst and mmsu count as MMS without a table entry.
 */
#include "core/net/StreamSchemes.h"

namespace net::stream_schemes {

namespace {

bool isMmsOverHttp(const QString &scheme)
{
    return scheme == QLatin1String("mms") || scheme == QLatin1String("mmsh");
}

} // namespace

const Scheme *find(const QString &scheme)
{
    const QString lower = scheme.toLower();
    for (const Scheme &entry : kSchemes) {
        // The result points into the constant table: it stays valid throughout and is not the
        // caller's to free.
        if (lower == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

bool isNetworkStream(const QUrl &url)
{
    return url.isValid() && find(url.scheme()) != nullptr;
}

bool isMms(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return isMmsOverHttp(scheme) || scheme == QLatin1String("mmst") || scheme == QLatin1String("mmsu");
}

bool isChecked(const QUrl &url)
{
    const Scheme *entry = find(url.scheme());
    return url.isValid() && entry && entry->redirects == Redirects::Checked;
}

QUrl checkRequestUrl(const QUrl &url)
{
    if (!isMmsOverHttp(url.scheme().toLower()))
        return url;
    // libVLC's MMS over HTTP connects to port 80 unless the address names one.
    QUrl http = url;
    // Only the scheme changes, so a port the address names, such as 8080, is kept.
    http.setScheme(QStringLiteral("http"));
    return http;
}

QUrl engineUrl(const QUrl &url)
{
    if (url.scheme().toLower() != QLatin1String("mms"))
        return url;
    QUrl mmsh = url;
    mmsh.setScheme(QStringLiteral("mmsh"));
    return mmsh;
}

} // namespace net::stream_schemes
