// Playlist text through the M3U parser, as a string and from a device.
#include "FuzzSupport.h"

#include "session/m3u/Parser.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzsupport::bytes(data, size);
    (void)playlist::Parser::parseString(QString::fromUtf8(body));
    QByteArray copy = body;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    (void)playlist::Parser::parseDevice(device);

    // The download road hands the body over in pieces that may split a line or
    // a character anywhere: cut it at points taken from the input itself.
    QList<QByteArray> pieces;
    const qsizetype step = 1 + (body.isEmpty() ? 0 : static_cast<uchar>(body.front()) % 97);
    for (qsizetype at = 0; at < body.size(); at += step)
        pieces.append(body.mid(at, step));
    (void)playlist::Parser::parseUtf8Chunks(std::move(pieces));
    return 0;
}
