/*
 * Works out the plane sizes of a 4:2:0 picture: 5x3 gives 15 luma bytes and 3 * 2 = 6 per chroma
 * plane.
 */
#include "player/video/I420Layout.h"

namespace player {

I420Layout I420Layout::forSize(int width, int height)
{
    I420Layout l;
    if (width <= 0 || height <= 0)
        return l;
    l.width = width;
    l.height = height;
    l.lumaPitch = width;
    l.lumaSize = width * height;
    l.chromaPitch = (width + 1) / 2;
    l.chromaSize = l.chromaPitch * ((height + 1) / 2);
    return l;
}

} // namespace player
