#pragma once

#include <QByteArray>

#include <cstdint>

namespace guide {

// SHA-256 of a stream of bytes, as the change detection of the guide takes it
// over a document of hundreds of megabytes. Where the processor has the SHA
// instructions the blocks go through them, several times faster than a
// portable implementation, which takes over everywhere else.
class Sha256Digest
{
public:
    enum class Engine { Fastest, Portable };

    explicit Sha256Digest(Engine engine = Engine::Fastest);

    void add(const char *data, qsizetype size);
    // The digest as 64 lower-case hexadecimal digits; ends the digest.
    QByteArray hexResult();

    // Whether this processor has the SHA instructions.
    static bool hardwareAvailable();

    using Compress = void (*)(std::uint32_t state[8], const unsigned char *blocks, std::size_t count);

private:
    Compress m_compress;
    std::uint32_t m_state[8];
    std::uint64_t m_bytes = 0;
    unsigned char m_pending[64];
    std::size_t m_pendingSize = 0;
};

} // namespace guide
