/*
 * The player's libVLC 3.0 video output: the decoder writes into this
 * output's pictures (it keeps the decoder's format, so libVLC puts no
 * converter between them) and each picture's visible planes are handed to
 * the player as they are. The hand-over is described in DirectPictureSink.h.
 */

#include <stdlib.h>
#include <string.h>

#include <vlc_common.h>
#include <vlc_picture_pool.h>
#include <vlc_plugin.h>
#include <vlc_vout_display.h>

#include "DirectPictureSink.h"

typedef unsigned (*setup_fn)(void **opaque, char *chroma, unsigned *width, unsigned *height,
                             unsigned *pitches, unsigned *lines);
typedef void (*cleanup_fn)(void *opaque);

struct vout_display_sys_t
{
    const lumivex_direct_sink *sink;
    picture_pool_t *pool;
};

/* As many pictures as libVLC asks for, each with memory of its own: the
 * decoder keeps its reference pictures and one per frame thread in them,
 * and fewer than it needs would stop the picture. */
static picture_pool_t *Pool(vout_display_t *vd, unsigned count)
{
    vout_display_sys_t *sys = vd->sys;
    if (sys->pool == NULL)
        sys->pool = picture_pool_NewFromFormat(&vd->fmt, count);
    return sys->pool;
}

static void Display(vout_display_t *vd, picture_t *picture, subpicture_t *subpicture)
{
    const lumivex_direct_sink *sink = vd->sys->sink;
    const video_format_t *fmt = &picture->format;
    const uint8_t *planes[3];
    int pitches[3];
    for (int i = 0; i < 3; i++) {
        /* The visible area may start inside the decoder's buffer. */
        const unsigned x = i == 0 ? fmt->i_x_offset : fmt->i_x_offset / 2;
        const unsigned y = i == 0 ? fmt->i_y_offset : fmt->i_y_offset / 2;
        pitches[i] = picture->p[i].i_pitch;
        planes[i] = picture->p[i].p_pixels + (size_t)y * (size_t)picture->p[i].i_pitch + x;
    }
    /* Kept by the player, the picture is read in place: no copy of it. */
    if (!sink->deliver(sink->opaque, picture, picture_Release, planes, pitches, fmt->i_visible_width,
                       fmt->i_visible_height))
        picture_Release(picture);
    if (subpicture != NULL)
        subpicture_Delete(subpicture);
}

static int Control(vout_display_t *vd, int query, va_list args)
{
    (void)vd;
    (void)args;
    /* The pictures never have to be made again: they keep the source's
     * format whatever the window does. */
    return query == VOUT_DISPLAY_RESET_PICTURES ? VLC_EGENERIC : VLC_SUCCESS;
}

/* Asks the player's setup callback whether it speaks the direct protocol;
 * its sink when it does. */
static const lumivex_direct_sink *AskPlayer(vout_display_t *vd)
{
    setup_fn setup = (setup_fn)var_InheritAddress(vd, "vmem-setup");
    if (setup == NULL)
        return NULL;
    void *opaque = var_InheritAddress(vd, "vmem-data");
    void *answer = opaque;
    char chroma[5] = LUMIVEX_DIRECT_CHROMA;
    unsigned width = vd->source.i_visible_width;
    unsigned height = vd->source.i_visible_height;
    unsigned pitches[PICTURE_PLANE_MAX] = {0};
    unsigned lines[PICTURE_PLANE_MAX] = {0};
    if (setup(&answer, chroma, &width, &height, pitches, lines) == 0)
        return NULL;
    const lumivex_direct_sink *sink = answer;
    if (memcmp(chroma, LUMIVEX_DIRECT_CHROMA, 4) == 0 && answer != opaque && answer != NULL &&
        sink->magic == LUMIVEX_DIRECT_MAGIC && width == vd->source.i_visible_width &&
        height == vd->source.i_visible_height)
        return sink;
    /* It agreed to a picture of its own: it is told that none comes. */
    cleanup_fn cleanup = (cleanup_fn)var_InheritAddress(vd, "vmem-cleanup");
    if (cleanup != NULL)
        cleanup(answer);
    return NULL;
}

static int Open(vlc_object_t *object)
{
    vout_display_t *vd = (vout_display_t *)object;
    /* Planar 8-bit 4:2:0 of limited range only (I420); libVLC's own output
     * takes every other, J420's full range included. */
    if (vd->source.i_chroma != VLC_CODEC_I420)
        return VLC_EGENERIC;
    if (vd->source.i_visible_width == 0 || vd->source.i_visible_height == 0)
        return VLC_EGENERIC;

    vout_display_sys_t *sys = calloc(1, sizeof(*sys));
    if (sys == NULL)
        return VLC_ENOMEM;
    sys->sink = AskPlayer(vd);
    if (sys->sink == NULL) {
        free(sys);
        return VLC_EGENERIC;
    }
    msg_Dbg(vd, "direct pictures %4.4s %ux%u", (const char *)&vd->source.i_chroma, vd->source.i_visible_width,
            vd->source.i_visible_height);
    vd->sys = sys;
    /* vd->fmt stays the source's format: no converter between the decoder
     * and this output. */
    vd->pool = Pool;
    vd->prepare = NULL;
    vd->display = Display;
    vd->control = Control;
    return VLC_SUCCESS;
}

static void Close(vlc_object_t *object)
{
    vout_display_t *vd = (vout_display_t *)object;
    vout_display_sys_t *sys = vd->sys;
    sys->sink->cleanup(sys->sink->opaque);
    if (sys->pool != NULL)
        picture_pool_Release(sys->pool);
    free(sys);
}

/* clang-format off */
vlc_module_begin()
    set_shortname("Lumivex pictures")
    set_description("Pictures handed to Lumivex Player as decoded")
    set_category(CAT_VIDEO)
    set_subcategory(SUBCAT_VIDEO_VOUT)
    /* Above libVLC's own "vmem" (0), which the video callbacks ask for. */
    set_capability("vout display", 10)
    add_shortcut("vmem")
    set_callbacks(Open, Close)
vlc_module_end()
