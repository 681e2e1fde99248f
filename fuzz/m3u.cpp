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
    return 0;
}
