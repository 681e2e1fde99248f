/*
 * Computes SHA-256 over a stream of bytes. The constructor picks a compression function and loads
 * the starting state, add() runs whole 64-byte blocks through it and holds the remainder in
 * m_pending, and hexResult() pads that remainder, compresses it and prints the state. Both
 * compression functions take the state in the same layout, so either can stand behind m_compress.
 * hexResult() restores neither the state nor the byte count, so an object serves for one digest.
 */
#include "session/guide/Sha256Digest.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#define LUMIVEX_SHA_X86 1
#endif

namespace guide {
namespace {

// The alignment is required: the SHA extension path loads four constants at a time with
// _mm_load_si128, which faults on an address that is not a multiple of 16.
alignas(16) constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must lie between 1 and 31, as a shift by 32 is undefined; the callers use 2 to 25.
inline std::uint32_t rotr(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

void compressPortable(std::uint32_t state[8], const unsigned char *blocks, std::size_t count)
{
    for (; count > 0; --count, blocks += 64) {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            // Message words are big-endian: the bytes 61 62 63 80 become 0x61626380. Building them
            // by shifts gives the same word on any host.
            w[i] = std::uint32_t(blocks[4 * i]) << 24 | std::uint32_t(blocks[4 * i + 1]) << 16 |
                   std::uint32_t(blocks[4 * i + 2]) << 8 | std::uint32_t(blocks[4 * i + 3]);
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            const std::uint32_t choice = (e & f) ^ (~e & g);
            const std::uint32_t t1 = h + s1 + choice + kRound[i] + w[i];
            const std::uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = s0 + majority;
            // The order matters: each variable is copied before it is overwritten, and e takes the
            // old d before d receives c.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#ifdef LUMIVEX_SHA_X86
// The x86 SHA extensions: four rounds per two instructions, the message
// schedule in two more.
__attribute__((target("sha,sse4.1,ssse3"))) void
compressShaExtensions(std::uint32_t state[8], const unsigned char *blocks, std::size_t count)
{
    // Reverses the bytes within each 32-bit word, the same big-endian reading as in
    // compressPortable().
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i *>(&state[0]));
    __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(&state[4]));
    // The round instruction wants the state grouped as ABEF and CDGH, so the words are regrouped
    // once before the loop and put back in order after it.
    tmp = _mm_shuffle_epi32(tmp, 0xB1);               // CDAB
    state1 = _mm_shuffle_epi32(state1, 0x1B);         // EFGH
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8); // ABEF
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);      // CDGH

    for (; count > 0; --count, blocks += 64) {
        const __m128i abefBefore = state0;
        const __m128i cdghBefore = state1;
        __m128i w[4];
        // Each pass does four rounds. The first four groups come from the block, later ones from
        // the schedule, with w as a ring: group 5 is computed from w[1], the oldest, and then
        // replaces it.
        for (int g = 0; g < 16; ++g) {
            __m128i words;
            if (g < 4) {
                words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(blocks + 16 * g)),
                                         byteSwap);
            } else {
                // W[g] from W[g-4] .. W[g-1], held at w[g % 4] .. w[(g + 3) % 4].
                __m128i x = _mm_sha256msg1_epu32(w[g % 4], w[(g + 1) % 4]);
                // Picks the words seven places back: for g = 4 these are words 9 to 12, which
                // straddle two vectors.
                x = _mm_add_epi32(x, _mm_alignr_epi8(w[(g + 3) % 4], w[(g + 2) % 4], 4));
                words = _mm_sha256msg2_epu32(x, w[(g + 3) % 4]);
            }
            w[g % 4] = words;
            __m128i message =
                _mm_add_epi32(words, _mm_load_si128(reinterpret_cast<const __m128i *>(&kRound[4 * g])));
            // Two rounds use the low two words of message; the shuffle then brings down the upper
            // two. After two rounds the old ABEF is the new CDGH, so the two variables swap roles
            // and are back in place after four.
            state1 = _mm_sha256rnds2_epu32(state1, state0, message);
            message = _mm_shuffle_epi32(message, 0x0E);
            state0 = _mm_sha256rnds2_epu32(state0, state1, message);
        }
        state0 = _mm_add_epi32(state0, abefBefore);
        state1 = _mm_add_epi32(state1, cdghBefore);
    }

    tmp = _mm_shuffle_epi32(state0, 0x1B);       // FEBA
    state1 = _mm_shuffle_epi32(state1, 0xB1);    // DCHG
    state0 = _mm_blend_epi16(tmp, state1, 0xF0); // DCBA
    state1 = _mm_alignr_epi8(state1, tmp, 8);    // ABEF
    _mm_storeu_si128(reinterpret_cast<__m128i *>(&state[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(&state[4]), state1);
}
#endif

} // namespace

bool Sha256Digest::hardwareAvailable()
{
#ifdef LUMIVEX_SHA_X86
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    // compressShaExtensions() is built for all three instruction sets, so the SHA bit alone is not
    // enough.
    const bool ssse3 = c & (1u << 9);
    const bool sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    const bool sha = b & (1u << 29);
    return ssse3 && sse41 && sha;
#else
    return false;
#endif
}

Sha256Digest::Sha256Digest(Engine engine)
    : m_compress(compressPortable)
{
#ifdef LUMIVEX_SHA_X86
    // A function-local static, so the processor is queried once and later digests reuse the
    // answer.
    static const bool hardware = hardwareAvailable();
    if (engine == Engine::Fastest && hardware)
        m_compress = compressShaExtensions;
#else
    (void)engine;
#endif
    std::memcpy(m_state, kInitial, sizeof m_state);
}

void Sha256Digest::add(const char *data, qsizetype size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    std::size_t left = std::size_t(size);
    m_bytes += left;
    // With 10 bytes pending and 200 arriving, 54 complete the held block, 128 are compressed
    // straight from the caller's memory and 18 are held for the next call.
    if (m_pendingSize > 0) {
        const std::size_t take = std::min(left, sizeof m_pending - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, bytes, take);
        m_pendingSize += take;
        bytes += take;
        left -= take;
        // Without this return the code below would set m_pendingSize to 0 and lose the bytes just
        // held.
        if (m_pendingSize < sizeof m_pending)
            return;
        m_compress(m_state, m_pending, 1);
        m_pendingSize = 0;
    }
    if (left >= 64) {
        m_compress(m_state, bytes, left / 64);
        bytes += left / 64 * 64;
        left %= 64;
    }
    std::memcpy(m_pending, bytes, left);
    m_pendingSize = left;
}

QByteArray Sha256Digest::hexResult()
{
    const std::uint64_t bits = m_bytes * 8;
    unsigned char tail[128] = {};
    std::memcpy(tail, m_pending, m_pendingSize);
    tail[m_pendingSize] = 0x80;
    // The padding needs 9 bytes, the 0x80 marker and an 8-byte length: 55 pending bytes still fit
    // one block, 56 need two.
    const std::size_t tailSize = m_pendingSize + 9 <= 64 ? 64 : 128;
    // The length in bits goes big-endian into the last eight bytes; those between it and the
    // marker stay zero from the initialiser.
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    m_compress(m_state, tail, tailSize / 64);
    m_pendingSize = 0;
    unsigned char digest[32];
    // Writes each state word high byte first, so the digest does not depend on the host's byte
    // order.
    for (int i = 0; i < 8; ++i) {
        digest[4 * i] = static_cast<unsigned char>(m_state[i] >> 24);
        digest[4 * i + 1] = static_cast<unsigned char>(m_state[i] >> 16);
        digest[4 * i + 2] = static_cast<unsigned char>(m_state[i] >> 8);
        digest[4 * i + 3] = static_cast<unsigned char>(m_state[i]);
    }
    return QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex();
}

} // namespace guide
