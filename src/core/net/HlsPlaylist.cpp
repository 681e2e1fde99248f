/*
 * Checks an HLS playlist against its bounds and then rewrites it line by line, handing every
 * address it finds to the caller's function and putting the returned text in its place. Addresses
 * stand either on lines of their own or in URI attributes of tags; the tag decides what kind of
 * body an attribute's address leads to, while a line of its own depends on the tags before it. The
 * first address that cannot be accepted refuses the whole playlist.
 */
#include "core/net/HlsPlaylist.h"

namespace net::hls {

namespace {

// An address a playlist names, resolved; invalid when it is not on the web.
QUrl resolve(const QUrl &base, const QByteArray &uri)
{
    const QUrl url = base.resolved(QUrl::fromEncoded(uri.trimmed()));
    const QString scheme = url.scheme().toLower();
    if (url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

// The part the URI="..." attribute of a tag leads to.
Part attributePart(const QByteArray &line)
{
    for (const char *tag : {"#EXT-X-KEY", "#EXT-X-SESSION-KEY", "#EXT-X-SESSION-DATA"})
        if (line.startsWith(tag))
            return Part::Data;
    // These are prefix matches, so the longer names that begin with one of them fall under it too.
    for (const char *tag : {"#EXT-X-MAP", "#EXT-X-PART", "#EXT-X-PRELOAD-HINT"})
        if (line.startsWith(tag))
            return Part::Segment;
    return Part::Playlist; // EXT-X-MEDIA, EXT-X-I-FRAME-STREAM-INF, EXT-X-RENDITION-REPORT
}

// The addresses a playlist names (URI lines and URI attributes), counted
// before any is rewritten: a playlist past the bound costs one pass.
qint64 countEntries(const QByteArray &playlist)
{
    qint64 entries = 0;
    qsizetype at = 0;
    while (at < playlist.size()) {
        qsizetype end = playlist.indexOf('\n', at);
        if (end < 0)
            end = playlist.size();
        qsizetype first = at;
        while (first < end &&
               (playlist.at(first) == ' ' || playlist.at(first) == '\t' || playlist.at(first) == '\r'))
            ++first;
        if (first < end && playlist.at(first) != '#')
            ++entries;
        else if (first < end)
            entries += QByteArrayView(playlist.constData() + first, end - first).count("URI=\"");
        at = end + 1;
    }
    return entries;
}

} // namespace

Result rewrite(const QByteArray &playlist, const QUrl &base,
               const std::function<QByteArray(Part, const QUrl &)> &relayed)
{
    Result result;
    if (playlist.size() > kMaxPlaylistBytes || countEntries(playlist) > kMaxEntries) {
        result.refusal = QStringLiteral("playlist");
        return result;
    }
    // Clears the lines already rewritten, so a refused result never carries half a playlist.
    const auto refuse = [&result](const char *reason) {
        result.text.clear();
        result.refusal = QString::fromLatin1(reason);
        return result;
    };
    int entries = 0;
    bool variantNext = false;
    qsizetype at = 0;
    while (at < playlist.size()) {
        qsizetype end = playlist.indexOf('\n', at);
        if (end < 0)
            end = playlist.size();
        const QByteArray line = playlist.mid(at, end - at).trimmed();
        at = end + 1;
        if (line.isEmpty())
            continue;
        if (line.startsWith('#')) {
            // An I-frame variant tag does not match here: its address is in its own URI attribute,
            // not on the next line.
            if (line.startsWith("#EXT-X-STREAM-INF"))
                variantNext = true;
            QByteArray out = line;
            qsizetype from = 0;
            while ((from = out.indexOf("URI=\"", from)) >= 0) {
                from += 5;
                const qsizetype close = out.indexOf('"', from);
                if (close < 0)
                    return refuse("content");
                if (++entries > kMaxEntries)
                    return refuse("playlist");
                const QUrl url = resolve(base, out.mid(from, close - from));
                if (!url.isValid())
                    return refuse("content");
                const QByteArray replacement = relayed(attributePart(line), url);
                out.replace(from, close - from, replacement);
                // Continues behind the closing quote, measured by the new length, so the inserted
                // text is never searched for addresses itself.
                from += replacement.size() + 1;
            }
            result.text += out + '\n';
            continue;
        }
        if (++entries > kMaxEntries)
            return refuse("playlist");
        const QUrl url = resolve(base, line);
        if (!url.isValid())
            return refuse("content");
        // The mark outlasts blank lines and other tags up to the next address, which uses it up;
        // later addresses count as segments again.
        result.text +=
            relayed(std::exchange(variantNext, false) ? Part::Playlist : Part::Segment, url) + '\n';
    }
    return result;
}

} // namespace net::hls
