/*
 * Decrypts an AES-128-CBC segment piece by piece as its bytes arrive. make() sets up the cipher,
 * feed() collects input and returns the blocks that can already be decrypted, and finish() handles
 * the held-back block and strips its padding. The pending bytes and the chaining vector carry over
 * between calls, so pieces must be fed in segment order and an object serves one segment.
 */
#include "engine/media/SegmentDecryption.h"

extern "C" {
#include <libavutil/aes.h>
#include <libavutil/mem.h>
}

#include <cstring>

namespace media {

namespace {
constexpr qsizetype kBlock = 16;
}

std::unique_ptr<SegmentDecryption> SegmentDecryption::make(const QByteArray &key, const QByteArray &iv)
{
    if (key.size() != kBlock || iv.size() != kBlock)
        return nullptr;
    std::unique_ptr<SegmentDecryption> made(new SegmentDecryption);
    made->m_aes = av_aes_alloc();
    if (!made->m_aes ||
        av_aes_init(made->m_aes, reinterpret_cast<const uint8_t *>(key.constData()), 128, 1) != 0)
        return nullptr;
    // A copy is needed because av_aes_crypt() overwrites the vector with the last encrypted block,
    // which lets the next decrypt() call continue the chain.
    std::memcpy(made->m_iv, iv.constData(), kBlock);
    return made;
}

SegmentDecryption::~SegmentDecryption()
{
    av_free(m_aes);
}

QByteArray SegmentDecryption::decrypt(qsizetype blocks)
{
    // The caller must ensure that at least this many whole blocks are pending.
    QByteArray clear(blocks * kBlock, Qt::Uninitialized);
    av_aes_crypt(m_aes, reinterpret_cast<uint8_t *>(clear.data()),
                 reinterpret_cast<const uint8_t *>(m_pending.constData()), int(blocks), m_iv, 1);
    m_pending.remove(0, blocks * kBlock);
    return clear;
}

QByteArray SegmentDecryption::feed(const QByteArray &encrypted)
{
    m_pending += encrypted;
    const qsizetype blocks = m_pending.size() / kBlock;
    // Past the whole blocks, the last one waits: only the end says whether
    // it is the one that carries the padding.
    const qsizetype ready = m_pending.size() % kBlock == 0 ? blocks - 1 : blocks;
    return ready > 0 ? decrypt(ready) : QByteArray();
}

bool SegmentDecryption::finish(QByteArray &rest)
{
    rest.clear();
    if (m_pending.size() % kBlock != 0)
        return false;
    // feed() leaves at least one byte pending once it has received any, so this is the case of a
    // segment without bytes: success with nothing left to return.
    if (m_pending.isEmpty())
        return true;
    rest = decrypt(m_pending.size() / kBlock);
    const int padding = static_cast<unsigned char>(rest.back());
    // The last byte gives the padding length, 1 to 16. A block of 11 data bytes ends in the value
    // 5, and chop(5) leaves the 11.
    if (padding < 1 || padding > kBlock || padding > rest.size())
        return false;
    rest.chop(padding);
    return true;
}

} // namespace media
