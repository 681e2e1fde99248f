// Hostile server names, credentials and playlist URLs through the provider URL
// builder and the playback stream URLs. The input is split at newlines into the
// texts the builders take.
#include "FuzzSupport.h"

#include "xtreamcodes/client/EndpointConfig.h"
#include "xtreamcodes/urls/StreamUrl.h"
#include "xtreamcodes/urls/UrlBuilder.h"

#include <QDateTime>

using namespace xtreamcodes;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Empty lines are kept, so each text has a fixed position: in "a", empty line, "b", the last
    // is part(2).
    const QStringList parts = QString::fromUtf8(fuzzsupport::bytes(data, size)).split(QLatin1Char('\n'));
    // value() returns an empty string past the end, so an input with too few lines still reaches
    // every builder.
    const auto part = [&parts](int i) { return parts.value(i); };
    // Text that is no number, or one beyond 64 bits, gives 0. The int casts below narrow the rest,
    // so 4294967297 arrives there as 1.
    const qint64 number = part(5).toLongLong();

    // The URL may come out empty or invalid; it is passed on unchecked because the builders have
    // to cope with that too.
    const QUrl url(part(0), QUrl::TolerantMode);
    (void)UrlBuilder::normalizePath(part(1));
    (void)UrlBuilder::appendPath(url, part(1));
    (void)UrlBuilder::actionUri(url, part(2), {{part(3), part(4)}, {QStringLiteral("username"), part(3)}});
    (void)UrlBuilder::preferredOutputFormat(parts);
    (void)UrlBuilder::timeshiftUrl(url, static_cast<int>(number), QDateTime::fromSecsSinceEpoch(number),
                                   number, part(2), number % 100000);
    (void)UrlBuilder::redactedForError(url);
    (void)UrlBuilder::pathCredentials(url);
    (void)UrlBuilder::fromConnection(part(0), part(1), part(2), part(3), EndpointConfig{});
    (void)UrlBuilder::fromResolvedUrls(part(0), part(1), part(2), part(3), EndpointConfig{});
    (void)UrlBuilder::encodeSegment(part(4));

    using namespace iptv::stream_url;
    (void)formatBase(part(1), part(2), static_cast<int>(number));
    // Parsed from the same first line as url above; the three build calls below then work on
    // whatever endpoint this yields.
    const Endpoint endpoint = endpointFromPlaylistUrl(part(0));
    (void)inputBaseHttp(part(0));
    (void)inputBaseHttps(part(0));
    (void)inputScheme(part(0));
    (void)hostsEqual(part(1), part(2));
    (void)buildLive(endpoint, part(3), static_cast<int>(number));
    (void)buildMovie(endpoint, static_cast<int>(number), part(4));
    (void)buildEpisode(endpoint, static_cast<int>(number), part(4));
    return 0;
}
