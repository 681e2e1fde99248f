// Playlist text through the M3U parser, as a string and from a device, and the
// property that every road reads a valid UTF-8 body the same way.
#include "FuzzSupport.h"

#include "session/m3u/Parser.h"

#include <QBuffer>
#include <QStringDecoder>

#include <cmath>
#include <cstdlib>

namespace {

// Every field of each entry, the header and the warnings; the roads must agree
// on them all.
bool sameEntries(const playlist::Playlist &a, const playlist::Playlist &b)
{
    if (a.channels.size() != b.channels.size() || a.ok != b.ok || a.attributes != b.attributes ||
        a.warnings != b.warnings)
        return false;
    for (qsizetype i = 0; i < a.channels.size(); ++i) {
        const playlist::Channel &x = a.channels.at(i);
        const playlist::Channel &y = b.channels.at(i);
        const bool sameDuration =
            x.duration == y.duration || (std::isnan(x.duration) && std::isnan(y.duration));
        if (!sameDuration || x.title != y.title || x.url != y.url || x.groupTitle != y.groupTitle ||
            x.tvgId != y.tvgId || x.tvgName != y.tvgName || x.tvgLogo != y.tvgLogo ||
            x.tvgChno != y.tvgChno || x.tvgShift != y.tvgShift || x.tvgLanguage != y.tvgLanguage ||
            x.tvgCountry != y.tvgCountry || x.tvgUrl != y.tvgUrl || x.extras != y.extras ||
            x.httpUserAgent != y.httpUserAgent || x.httpReferrer != y.httpReferrer ||
            x.httpCookie != y.httpCookie || x.httpHeaders != y.httpHeaders || x.kodiProps != y.kodiProps ||
            x.extGrp != y.extGrp || x.kind != y.kind || x.seasonNumber != y.seasonNumber ||
            x.episodeNumber != y.episodeNumber)
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray &body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body);
    return !decoder.hasError() && !text.contains(QChar::ReplacementCharacter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzsupport::bytes(data, size);
    const playlist::Playlist fromText = playlist::Parser::parseString(QString::fromUtf8(body));
    QByteArray copy = body;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    const playlist::Playlist fromDevice = playlist::Parser::parseDevice(device);

    // The download road hands the body over in pieces that may split a line or
    // a character anywhere: cut it at points taken from the input itself.
    QList<QByteArray> pieces;
    const qsizetype step = 1 + (body.isEmpty() ? 0 : static_cast<uchar>(body.front()) % 97);
    for (qsizetype at = 0; at < body.size(); at += step)
        pieces.append(body.mid(at, step));
    const playlist::Playlist fromChunks = playlist::Parser::parseUtf8Chunks(std::move(pieces));

    // Byte repair may differ between the roads; on clean text they must agree.
    if (isValidUtf8(body) && (!sameEntries(fromText, fromDevice) || !sameEntries(fromText, fromChunks)))
        std::abort();
    return 0;
}
