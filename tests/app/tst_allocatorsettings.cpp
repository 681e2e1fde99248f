#include "app/AllocatorSettings.h"

#include <QTest>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// Bytes of blocks the allocator mapped from the system on their own.
size_t mappedBytes()
{
    return mallinfo2().hblkhd;
}
#endif

// Touches every page, so the block is really used and never optimised away.
void *touched(size_t bytes)
{
    void *block = std::malloc(bytes);
    if (block)
        std::memset(block, 0x5a, bytes);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

} // namespace

// The process-wide allocator settings the application makes first thing.
class AllocatorSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void largeBlocksStayMappedAfterALargerOneWasFreed();
};

void AllocatorSettingsTest::largeBlocksStayMappedAfterALargerOneWasFreed()
{
#if !defined(__GLIBC__)
    QSKIP("glibc's allocator only");
#else
    app::tuneAllocator();
    // A player's picture pool went (a block larger than a picture freed):
    // glibc's own rule would now keep every picture-sized block inside its
    // arenas, where a closed player's pages stay resident.
    std::free(touched(8 * 1024 * 1024));

    constexpr size_t kPicture = 3 * 1024 * 1024 + 4096; // about one 1080p I420 picture
    const size_t before = mappedBytes();
    void *picture = touched(kPicture);
    QVERIFY(picture);
    QVERIFY2(mappedBytes() >= before + kPicture, "a picture-sized block was placed inside an arena");
    std::free(picture);
    // Freed: the mapping is gone with it, nothing stays behind in the process.
    QCOMPARE(mappedBytes(), before);

    // Below the limit, blocks stay in the arenas as before.
    void *small = touched(app::kMmapThresholdBytes / 2);
    QCOMPARE(mappedBytes(), before);
    std::free(small);
#endif
}

QTEST_GUILESS_MAIN(AllocatorSettingsTest)
#include "tst_allocatorsettings.moc"
