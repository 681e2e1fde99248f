#pragma once

#include <QSize>

namespace player {

// Where the three planes of one planar 4:2:0 picture lie in one block of
// memory: Y at offset 0, U after it, V after U, every plane tightly packed
// (a row's pitch equals the plane's width). Chroma planes round odd sizes up.
struct I420Layout
{
    int width = 0;
    int height = 0;
    int lumaPitch = 0;
    int lumaSize = 0;
    int chromaPitch = 0;
    int chromaSize = 0;

    static I420Layout forSize(int width, int height);

    int chromaHeight() const { return (height + 1) / 2; }
    int uOffset() const { return lumaSize; }
    int vOffset() const { return lumaSize + chromaSize; }
    // Bytes of the whole picture.
    int bufferSize() const { return lumaSize + 2 * chromaSize; }
};

} // namespace player
