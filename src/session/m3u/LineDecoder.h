#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

namespace playlist {

// Decodes lines of UTF-8 into a text that is reused from line to line, so a
// playlist of a million lines costs no allocation per line. ASCII lines are
// widened directly; any other line is decoded as QString::fromUtf8 decodes it
// (a byte order mark at its start dropped, each bad sequence a replacement
// character) but into the same text.
class LineDecoder
{
public:
    QStringView decode(const char *data, qsizetype size)
    {
        // A line of UTF-8 never takes more UTF-16 units than it has bytes.
        m_line.resize(size);
        // Widened as if ASCII while every byte is ORed together, in one loop
        // without an early exit, which the compiler turns into vector code;
        // a line with a byte past ASCII is then decoded over it.
        char16_t *dst = reinterpret_cast<char16_t *>(m_line.data());
        uchar any = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const uchar byte = uchar(data[i]);
            any |= byte;
            dst[i] = byte;
        }
        if (any >= 0x80) {
            const QChar *end = m_decoder.appendToBuffer(m_line.data(), QByteArrayView(data, size));
            return QStringView(m_line.constData(), end - m_line.constData());
        }
        return m_line;
    }

private:
    QString m_line;
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

} // namespace playlist
