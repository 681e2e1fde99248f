#pragma once

#include <QByteArray>

namespace testsupport {

// `data` behind an ID3v2.4 tag (a title and padding, as a radio's encoder or
// a packager writes one), as some servers send a stream or a playlist.
QByteArray behindAnId3Tag(const QByteArray &data);

} // namespace testsupport
