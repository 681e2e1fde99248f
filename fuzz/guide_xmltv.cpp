// XMLTV documents through the guide worker's streaming parser, from memory and
// from a device as the import reads them, and its time parser.
#include "FuzzSupport.h"

#include "session/guide/XmltvParser.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzsupport::bytes(data, size);
    const auto never = [] { return false; };
    (void)guide::parseXmltv(body, never);

    QByteArray copy = body;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    qsizetype rows = 0;
    (void)guide::parseXmltv(device, never, [&rows](storage::EpgProgrammeRow &&) { ++rows; });

    (void)guide::parseXmltvTime(QString::fromUtf8(body.left(64)));
    return 0;
}
