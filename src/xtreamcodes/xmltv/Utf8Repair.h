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

} // namespace xtreamcodes::xmltv_body
