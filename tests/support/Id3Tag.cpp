#include "support/Id3Tag.h"

namespace testsupport {

namespace {

// A size as ID3v2 writes it: seven bits a byte.
QByteArray syncSafe(qsizetype size)
{
    QByteArray bytes;
    for (int shift = 21; shift >= 0; shift -= 7)
        bytes += char((size >> shift) & 0x7F);
    return bytes;
}

} // namespace

QByteArray behindAnId3Tag(const QByteArray &data)
{
    const QByteArray title = QByteArray("\x03", 1) + "Live"; // UTF-8
    const QByteArray frames =
        "TIT2" + syncSafe(title.size()) + QByteArray(2, '\0') + title + QByteArray(200, '\0');
    return QByteArray("ID3\x04\x00\x00", 6) + syncSafe(frames.size()) + frames + data;
}

} // namespace testsupport
