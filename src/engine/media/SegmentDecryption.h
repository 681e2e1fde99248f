#pragma once

#include <QByteArray>

#include <memory>

extern "C" {
struct AVAES;
}

// The clear bytes of an HLS segment encrypted with AES-128: CBC over the
// whole segment, the last block padded as PKCS#7 says. FFmpeg's HLS reader
// asks for such a segment as "crypto+<address>" with the key and the
// initialisation vector as options; the player's reader fetches the segment
// and this turns what it read into what the demuxer reads.
namespace media {

class SegmentDecryption
{
public:
    // Null when the key or the vector is not 16 bytes.
    static std::unique_ptr<SegmentDecryption> make(const QByteArray &key, const QByteArray &iv);
    ~SegmentDecryption();
    SegmentDecryption(const SegmentDecryption &) = delete;
    SegmentDecryption &operator=(const SegmentDecryption &) = delete;

    // Takes encrypted bytes; the clear ones ready so far. The last whole
    // block is kept back until finish(): it carries the padding.
    QByteArray feed(const QByteArray &encrypted);
    // The rest once the segment has ended; false when the segment does not
    // end on a block or its padding is not PKCS#7.
    bool finish(QByteArray &rest);

private:
    SegmentDecryption() = default;
    QByteArray decrypt(qsizetype blocks);

    AVAES *m_aes = nullptr;
    unsigned char m_iv[16] = {};
    QByteArray m_pending; // encrypted bytes not decrypted yet
};

} // namespace media
