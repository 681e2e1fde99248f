/*
 * How the player's own libVLC 3.0 video output module (DirectPictureOutput.c,
 * loaded from the engine folder's plug-ins) hands the decoder's pictures to
 * the player, with no API beyond libVLC's video callbacks.
 *
 * libVLC's video callbacks (libvlc_video_set_callbacks and
 * libvlc_video_set_format_callbacks) store their functions and their opaque
 * pointer in the media player's "vmem-*" variables and ask for the output
 * named "vmem". The module answers to that name too, with a higher score
 * than libVLC's own, so libVLC tries it first:
 *
 * 1. The module opens only for pictures in memory whose chroma is planar
 *    8-bit 4:2:0 of limited range (I420, what broadcast H.264 decodes to);
 *    for any other chroma (J420's full range, 10-bit or 4:2:2 ones, a
 *    hardware decoder's surfaces) it refuses and libVLC's own vmem output
 *    runs, converting as it always did.
 * 2. It calls the "vmem-setup" function with the "vmem-data" pointer, the
 *    chroma LUMIVEX_DIRECT_CHROMA and the picture's visible size. A player
 *    that knows this protocol keeps the chroma, keeps the size, puts the
 *    address of its lumivex_direct_sink (magic LUMIVEX_DIRECT_MAGIC) in place
 *    of the opaque pointer and returns non-zero. Any other answer makes the
 *    module call "vmem-cleanup" for what was answered (when it agreed to
 *    something) and refuse, and libVLC's vmem runs.
 * 3. The module keeps the decoder's own picture format, so libVLC converts
 *    nothing and lets the decoder write into the module's pictures, as many
 *    as libVLC asks for. For each picture to show it calls deliver() on
 *    libVLC's output thread with the picture and the planes of its visible
 *    area. A player that returns 0 is done with the picture: the module
 *    gives it back to libVLC, and the planes are valid only until deliver()
 *    returns. A player that returns non-zero keeps the picture, and its
 *    planes stay as they are (the decoder writes only into pictures nobody
 *    holds), until it calls release(picture), exactly once, from any
 *    thread. libVLC keeps the picture last shown anyway (to show it again
 *    while paused), and counts one such picture in the pictures it asks the
 *    module for: a player that holds only its newest picture and gives the
 *    one before back when the next comes takes none from the decoder.
 * 4. When the output closes it calls cleanup() once. A picture still held
 *    is best given back then; release() is libVLC's own picture_Release, so
 *    it stays callable after the module is gone, as long as libVLC is
 *    loaded.
 */

#ifndef LUMIVEX_DIRECT_PICTURE_SINK_H
#define LUMIVEX_DIRECT_PICTURE_SINK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Not a chroma libVLC knows: only a player that speaks this protocol
 * recognises it. */
#define LUMIVEX_DIRECT_CHROMA "LXDP"
#define LUMIVEX_DIRECT_MAGIC 0x4c584450u

/* libVLC's picture, opaque to the player. */
struct picture_t;
typedef void (*lumivex_direct_release)(struct picture_t *picture);

typedef struct lumivex_direct_sink
{
    uint32_t magic; /* LUMIVEX_DIRECT_MAGIC */
    void *opaque;   /* handed back to both functions */
    /* One picture: planes Y, U, V of an I420 picture `width` x `height`
     * (chroma planes (width + 1) / 2 x (height + 1) / 2), each row `pitches`
     * bytes after the one before. Non-zero: the player keeps `picture` and
     * gives it back with `release` (point 3 above). */
    int (*deliver)(void *opaque, struct picture_t *picture, lumivex_direct_release release,
                   const uint8_t *const planes[3], const int pitches[3], unsigned width, unsigned height);
    /* The output closed: no deliver() follows. */
    void (*cleanup)(void *opaque);
} lumivex_direct_sink;

#ifdef __cplusplus
}
#endif

#endif
