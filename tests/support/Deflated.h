#pragma once

#include <QByteArray>

#include <zlib.h>

namespace testsupport {

// `data` compressed whole in one deflate stream, as a server sends a coded
// answer. `windowBits` picks the wrapping, as zlib takes it: 31 gzip, 15 zlib
// ("deflate" as the standard means it), -15 raw deflate. `level` is zlib's
// (Z_BEST_SPEED for large bodies made quickly, Z_BEST_COMPRESSION for a bomb).
inline QByteArray deflated(const QByteArray &data, int windowBits, int level)
{
    z_stream zs{};
    deflateInit2(&zs, level, Z_DEFLATED, windowBits, level == Z_BEST_SPEED ? 8 : 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))) + 64, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

} // namespace testsupport
