/*
 * Recognises a video id in a trailer text and builds the addresses and the HTML page that play it.
 * videoId() is the central step: targetFor() turns its result into a watch address, or falls back
 * to the parsed text when it is empty. embedPage() checks the id again before embedUrl() puts it
 * into the player address. Two separate predicates decide which navigations and browser hand-offs
 * are accepted.
 */
#include "ui/pages/detail/TrailerLinks.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace xui::trailer {

namespace {

// The video service's hosts: the short-link host and the name every other
// host of the service carries.
const QString kShortHost = QStringLiteral("youtu.be");
const QString kServiceName = QStringLiteral("youtube");
const QString kWatchHost = QStringLiteral("www.youtube.com");
const QString kEmbedHost = QStringLiteral("www.youtube-nocookie.com");

bool validId(const QString &id)
{
    // Compiled once and shared by later calls. The anchors keep a longer text from passing merely
    // because it contains an id-like stretch.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{6,20}$"));
    return pattern.match(id).hasMatch();
}

// Turns a rejected candidate into an empty string, so callers need only isEmpty().
QString checked(const QString &id)
{
    return validId(id) ? id : QString();
}

} // namespace

QUrl addressOf(const QString &text)
{
    // Without a scheme, QUrl would read "youtu.be/abc123" as a relative path with an empty host,
    // and the host tests in videoId() would fail.
    const QString t = text.contains(QStringLiteral("://")) ? text : QStringLiteral("https://") + text;
    return QUrl(t, QUrl::TolerantMode);
}

QString videoId(const QString &text)
{
    // A text with no slash, dot or space is judged as a bare id and never parsed as an address.
    // Spaces are not trimmed here, so the caller has to do that.
    if (!text.contains(u'/') && !text.contains(u'.') && !text.contains(u' '))
        return checked(text);
    const QUrl url = addressOf(text);
    const QString host = url.host(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    // Skips the leading slash: "/abc123" gives "abc123". A further path segment leaves a slash in
    // the candidate, which checked() rejects.
    if (host.contains(kShortHost))
        return checked(path.mid(1));
    if (!host.contains(kServiceName))
        return {};
    // 7 is the length of "/embed/", as 8 is that of "/shorts/" below. A bad id here ends the
    // search; the "v" item is not tried afterwards.
    if (path.startsWith(QStringLiteral("/embed/")))
        return checked(path.mid(7));
    if (path.startsWith(QStringLiteral("/shorts/")))
        return checked(path.mid(8));
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("v")))
        return checked(query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded));
    return {};
}

QUrl targetFor(const QString &text)
{
    const QString id = videoId(text);
    if (id.isEmpty())
        return addressOf(text);
    QUrl watch;
    watch.setScheme(QStringLiteral("https"));
    watch.setHost(kWatchHost);
    watch.setPath(QStringLiteral("/watch"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("v"), id);
    watch.setQuery(q);
    return watch;
}

// Inserts the id as given; validating it is left to the caller, as embedPage() does.
QUrl embedUrl(const QString &id)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(kEmbedHost);
    url.setPath(QStringLiteral("/embed/") + id);
    QUrlQuery q;
    for (const auto &[key, value] :
         {std::pair{"autoplay", "1"}, std::pair{"rel", "0"}, std::pair{"modestbranding", "1"},
          std::pair{"playsinline", "1"}, std::pair{"fs", "1"}})
        q.addQueryItem(QString::fromLatin1(key), QString::fromLatin1(value));
    url.setQuery(q);
    return url;
}

QUrl embedBaseUrl()
{
    return QUrl(QStringLiteral("https://lumivex.app/"));
}

QString embedPage(const QString &id)
{
    if (!validId(id))
        return {};
    // Escaping turns each "&" between query items into "&amp;", as an HTML attribute requires.
    const QString src = embedUrl(id).toString(QUrl::FullyEncoded).toHtmlEscaped();
    // QString::arg() reads a percent sign followed by a digit as a place marker, so the page may
    // hold only the one "%1"; the CSS percentages are each followed by a semicolon. The page has
    // its own spinner, removed when the iframe loads.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}.spinner{position:"
               "absolute;"
               "top:50%;left:50%;width:46px;height:46px;margin:-23px 0 0 -23px;border:4px solid "
               "rgba(255,255,255,.16);border-top-color:#fff;border-radius:50%;animation:spin .8s linear "
               "infinite}@keyframes "
               "spin{to{transform:rotate(360deg)}}iframe{position:absolute;inset:0;border:0;"
               "width:100%;height:100%;opacity:0;transition:opacity .25s ease}iframe.ready{opacity:1}</style>"
               "</head><body><div class=\"spinner\" id=\"sp\"></div>"
               "<iframe id=\"yt\" src=\"%1\" allow=\"autoplay; encrypted-media; fullscreen; "
               "picture-in-picture\" "
               "allowfullscreen onload=\"this.classList.add('ready');var s=document.getElementById('sp');"
               "if(s)s.remove();\"></iframe></body></html>")
        .arg(src);
}

bool navigationAllowed(const QString &url, bool mainFrame)
{
    if (!mainFrame)
        return true;
    const QString lower = url.toLower();
    for (const char *prefix : {"http://", "https://", "about:", "data:", "blob:"}) {
        if (lower.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

bool browserAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

} // namespace xui::trailer
