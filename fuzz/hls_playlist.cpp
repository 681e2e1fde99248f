// Hostile HLS playlists through the relay's writer (engine/relay/HlsPlaylist.h),
// with the property that makes it the engine's only road: every line written
// is a tag the engine plays by or one of the relay's addresses, every address
// attribute is one of the relay's, quoted, and no line holds a CR.
#include "FuzzSupport.h"

#include "engine/relay/HlsAttributes.h"
#include "engine/relay/HlsPlaylist.h"

#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

const QByteArray kRelay = "http://127.0.0.1:1/relay/";

// The original address is carried as URL-safe base64, whose alphabet has no quote, comma or line
// break, so whatever the playlist named cannot break out of the line or attribute it is written
// into.
QByteArray relayed(net::hls::Part part, const QUrl &url)
{
    return kRelay + char(part) + '/' + url.toEncoded().toBase64(QByteArray::Base64UrlEncoding);
}

bool isRelayAddress(QByteArrayView text)
{
    return text.startsWith(kRelay) && !text.contains('"') && !text.contains(',');
}

// Tags the writer may emit. Names are compared whole, so "#EXT-X-MEDIA" does not let a longer tag
// with that beginning through, and a tag newly written by the relay has to be added here.
const char *const kWritten[] = {"#EXTM3U",
                                "#EXT-X-VERSION",
                                "#EXT-X-INDEPENDENT-SEGMENTS",
                                "#EXT-X-START",
                                "#EXT-X-TARGETDURATION",
                                "#EXT-X-MEDIA-SEQUENCE",
                                "#EXT-X-DISCONTINUITY-SEQUENCE",
                                "#EXT-X-PLAYLIST-TYPE",
                                "#EXT-X-I-FRAMES-ONLY",
                                "#EXTINF",
                                "#EXT-X-BYTERANGE",
                                "#EXT-X-DISCONTINUITY",
                                "#EXT-X-PROGRAM-DATE-TIME",
                                "#EXT-X-KEY",
                                "#EXT-X-MAP",
                                "#EXT-X-ENDLIST",
                                "#EXT-X-MEDIA",
                                "#EXT-X-STREAM-INF"};

// Aborts on a line that breaks the rules. An empty line fails too: it has no '#', so it is taken
// for an address and lacks the relay's prefix.
void checkLine(QByteArrayView line)
{
    if (line.contains('\r'))
        std::abort();
    if (!line.startsWith('#')) {
        if (!isRelayAddress(line))
            std::abort();
        return;
    }
    const qsizetype colon = line.indexOf(':');
    // "#EXTINF:6.0," gives "#EXTINF"; a tag without a colon is its own name.
    const QByteArrayView name = line.first(colon < 0 ? line.size() : colon);
    if (std::none_of(std::begin(kWritten), std::end(kWritten), [&](const char *tag) { return name == tag; }))
        std::abort();
    // For tags other than these five the check ends with the name.
    if (colon < 0 || (name != "#EXT-X-KEY" && name != "#EXT-X-MAP" && name != "#EXT-X-MEDIA" &&
                      name != "#EXT-X-STREAM-INF" && name != "#EXT-X-START"))
        return;
    const auto attributes = net::hls::parseAttributes(line.sliced(colon + 1));
    if (!attributes)
        std::abort();
    for (const net::hls::Attribute &attribute : *attributes)
        if (attribute.name == "URI" && (!attribute.quoted || !isRelayAddress(attribute.value)))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray playlist = fuzzsupport::bytes(data, size);
    const net::hls::Result result = net::hls::rewrite(
        playlist, QUrl(QStringLiteral("http://provider.example/live/u/p/index.m3u8")), relayed);
    // A refused playlist must come with no text at all, so a caller cannot play part of it.
    if (!result.refusal.isEmpty()) {
        if (!result.text.isEmpty())
            std::abort();
        return 0;
    }
    if (!result.text.startsWith("#EXTM3U\n") || !result.text.endsWith('\n'))
        std::abort();
    // Without the final newline the loop does not see an empty line after it, which checkLine
    // would abort on.
    const QByteArrayView text = QByteArrayView(result.text).chopped(1);
    qsizetype at = 0;
    // With <=, a blank last line is still checked: "#EXTM3U\n\n" is cut to 8 bytes, the first line
    // ends at 7, and at = 8 yields the empty line.
    while (at <= text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        checkLine(text.sliced(at, end - at));
        at = end + 1;
    }
    return 0;
}
