#pragma once

#include <QByteArray>

namespace xtreamcodes::xmltv_body {

// Guides are often stitched together from several sources, and a UTF-8 guide
// with one programme written in Latin-1 or Windows-1252 is common. Qt's XML
// reader refuses the whole buffer at the first byte that is not UTF-8, so one
// stray byte would cost the whole guide. For a document that is UTF-8 (by
// declaration or by default), each byte that does not form a valid UTF-8
// sequence is re-encoded from Windows-1252. A valid body, or one that declares
// another encoding, is returned as it is (shared, no copy).
QByteArray withRepairedUtf8(const QByteArray &body);

// The pieces of that repair, for readers that repair a guide as it streams.

// Length of the valid UTF-8 sequence at p (1 to 4), or 0 when the bytes there
// do not form one (overlong forms, surrogates and values above U+10FFFF count
// as invalid; so does a sequence cut by `end`).
int validSequenceLength(const unsigned char *p, const unsigned char *end);

// Whether the start of a document declares an encoding other than UTF-8, or
// is UTF-16 or UTF-32.
bool declaresOtherEncoding(const QByteArray &head);

// Appends the byte read as Windows-1252, written as UTF-8.
void appendWindows1252AsUtf8(QByteArray &out, unsigned char byte);

} // namespace xtreamcodes::xmltv_body
