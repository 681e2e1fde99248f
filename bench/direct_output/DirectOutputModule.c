/*
 * A libVLC 3.0 video output for the direct_output benchmark: it keeps the
 * decoder's own picture format (so libVLC inserts no converter and gives the
 * decoder this output's pictures to decode into), reads each picture where
 * the decoder wrote it and lets it go.
 *
 * With "direct-output-buffers" = 0 the pool holds as many pictures as libVLC
 * asks for, each with its memory. With N > 0 the pool still answers with
 * that many pictures (libVLC decodes into an output's pictures only when it
 * offers enough of them), but only N buffers of memory stand behind them: a
 * picture gets one when the decoder takes it and gives it back when released.
 * A decoder that asks for a buffer when all N are taken waits; when none is
 * given back within "direct-output-stall-ms" the decoder needs more than N to
 * go on, and one more buffer is made. Without that step a bound below what
 * the decoder holds (its reference pictures, one per frame thread, and the
 * pictures libVLC keeps aside) stops the picture for good: 6 buffers at two
 * decoder threads, 10 at libVLC's automatic count on eight cores. The wait
 * cannot tell that from a decoder merely ahead of the clock (at the start,
 * while libVLC buffers), so it also grows then. Every line it logs starts with
 * "direct-output" and is read by the benchmark through libVLC's log.
 */

#include <stdbool.h>
#include <stdlib.h>

#include <vlc_common.h>
#include <vlc_picture_pool.h>
#include <vlc_plugin.h>
#include <vlc_vout_display.h>

#define MAX_BUFFERS 64

/* The buffers behind a lazily backed pool; one lock guards all of it. */
typedef struct
{
    vlc_mutex_t lock;
    vlc_cond_t returned;
    uint8_t *buffers[MAX_BUFFERS];
    bool taken[MAX_BUFFERS];
    unsigned made;
    unsigned allowed;
    unsigned grown;
    mtime_t stall;
    size_t size;
    ptrdiff_t offset[PICTURE_PLANE_MAX];
    int planes;
    unsigned references; /* the output and each picture made */
} arena_t;

/* What each pooled picture carries: its arena and the buffer it holds. */
struct picture_sys_t
{
    arena_t *arena;
    unsigned buffer;
};

struct vout_display_sys_t
{
    picture_pool_t *pool;
    arena_t *arena;
    unsigned slots;
    unsigned shown;
    uint64_t luma;
};

static void UnlockMutex(void *mutex)
{
    vlc_mutex_unlock(mutex);
}

/* A free buffer, a new one while fewer than allowed are made, else -1;
 * -2 when a new one could not be allocated. */
static int TakeBufferLocked(arena_t *arena)
{
    for (unsigned i = 0; i < arena->made; i++) {
        if (!arena->taken[i])
            return (int)i;
    }
    if (arena->made < arena->allowed) {
        uint8_t *buffer = aligned_alloc(64, (arena->size + 63) & ~(size_t)63);
        if (buffer == NULL)
            return -2;
        arena->buffers[arena->made] = buffer;
        return (int)arena->made++;
    }
    return -1;
}

static int ArenaLock(picture_t *picture)
{
    arena_t *arena = picture->p_sys->arena;
    int buffer = -1;
    vlc_mutex_lock(&arena->lock);
    /* The decoder thread may be cancelled while it waits here. */
    vlc_cleanup_push(UnlockMutex, &arena->lock);
    while ((buffer = TakeBufferLocked(arena)) == -1) {
        if (vlc_cond_timedwait(&arena->returned, &arena->lock, mdate() + arena->stall) != 0 &&
            arena->allowed < MAX_BUFFERS) {
            bool anyFree = false;
            for (unsigned i = 0; i < arena->made; i++)
                anyFree = anyFree || !arena->taken[i];
            if (!anyFree) {
                arena->allowed++;
                arena->grown++;
            }
        }
    }
    if (buffer >= 0)
        arena->taken[buffer] = true;
    vlc_cleanup_pop();
    vlc_mutex_unlock(&arena->lock);
    if (buffer < 0)
        return VLC_ENOMEM;
    picture->p_sys->buffer = (unsigned)buffer;
    for (int i = 0; i < arena->planes; i++)
        picture->p[i].p_pixels = arena->buffers[buffer] + arena->offset[i];
    return VLC_SUCCESS;
}

static void ArenaUnlock(picture_t *picture)
{
    arena_t *arena = picture->p_sys->arena;
    vlc_mutex_lock(&arena->lock);
    arena->taken[picture->p_sys->buffer] = false;
    vlc_cond_signal(&arena->returned);
    vlc_mutex_unlock(&arena->lock);
}

/* The arena lives until the output has closed and the last picture is
 * destroyed: a picture may come back after the output's Close. */
static void ReleaseArena(arena_t *arena)
{
    vlc_mutex_lock(&arena->lock);
    const bool last = --arena->references == 0;
    vlc_mutex_unlock(&arena->lock);
    if (!last)
        return;
    for (unsigned i = 0; i < arena->made; i++)
        free(arena->buffers[i]);
    vlc_cond_destroy(&arena->returned);
    vlc_mutex_destroy(&arena->lock);
    free(arena);
}

static void DestroyPicture(picture_t *picture)
{
    arena_t *arena = picture->p_sys->arena;
    free(picture->p_sys);
    free(picture);
    ReleaseArena(arena);
}

/* `slots` pictures in `fmt`, laid out as libVLC lays out its own, with at
 * most `buffers` buffers of memory behind them at first. */
static picture_pool_t *NewLazyPool(vout_display_t *vd, arena_t *arena, unsigned slots, unsigned buffers)
{
    picture_t *layout = picture_NewFromFormat(&vd->fmt);
    if (layout == NULL)
        return NULL;
    arena->planes = layout->i_planes;
    arena->size = 0;
    for (int i = 0; i < layout->i_planes; i++) {
        arena->offset[i] = layout->p[i].p_pixels - layout->p[0].p_pixels;
        const size_t end = (size_t)arena->offset[i] + (size_t)layout->p[i].i_pitch * layout->p[i].i_lines;
        if (end > arena->size)
            arena->size = end;
    }
    arena->allowed = buffers < MAX_BUFFERS ? buffers : MAX_BUFFERS;

    picture_t **pictures = calloc(slots, sizeof(*pictures));
    unsigned made = 0;
    while (pictures != NULL && made < slots) {
        picture_sys_t *sys = calloc(1, sizeof(*sys));
        if (sys == NULL)
            break;
        sys->arena = arena;
        picture_resource_t resource = {.p_sys = sys, .pf_destroy = DestroyPicture};
        for (int i = 0; i < layout->i_planes; i++) {
            resource.p[i].i_lines = layout->p[i].i_lines;
            resource.p[i].i_pitch = layout->p[i].i_pitch;
        }
        pictures[made] = picture_NewFromResource(&vd->fmt, &resource);
        if (pictures[made] == NULL) {
            free(sys);
            break;
        }
        vlc_mutex_lock(&arena->lock);
        arena->references++;
        vlc_mutex_unlock(&arena->lock);
        made++;
    }
    picture_Release(layout);
    picture_pool_t *pool = NULL;
    if (made == slots) {
        picture_pool_configuration_t config = {
            .picture_count = slots, .picture = pictures, .lock = ArenaLock, .unlock = ArenaUnlock};
        pool = picture_pool_NewExtended(&config);
    }
    if (pool == NULL) {
        for (unsigned i = 0; i < made; i++)
            picture_Release(pictures[i]);
    }
    free(pictures);
    return pool;
}

static picture_pool_t *Pool(vout_display_t *vd, unsigned count)
{
    vout_display_sys_t *sys = vd->sys;
    if (sys->pool != NULL)
        return sys->pool;
    sys->slots = count;
    if (sys->arena != NULL)
        sys->pool = NewLazyPool(vd, sys->arena, count, sys->arena->allowed);
    else
        sys->pool = picture_pool_NewFromFormat(&vd->fmt, count);
    return sys->pool;
}

static void Display(vout_display_t *vd, picture_t *picture, subpicture_t *subpicture)
{
    vout_display_sys_t *sys = vd->sys;
    /* One read of each 8th row's first luma byte: the decoder's picture is
     * read where it was written, as a consumer of it would. */
    const plane_t *luma = &picture->p[0];
    for (int row = 0; row < luma->i_visible_lines; row += 8)
        sys->luma += luma->p_pixels[row * luma->i_pitch];
    if (sys->shown++ == 0) {
        msg_Info(vd, "direct-output picture %ux%u visible %ux%u buffer %ux%u", picture->format.i_width,
                 picture->format.i_height, picture->format.i_visible_width, picture->format.i_visible_height,
                 (unsigned)luma->i_pitch, (unsigned)luma->i_lines);
    }
    picture_Release(picture);
    if (subpicture != NULL)
        subpicture_Delete(subpicture);
}

static int Control(vout_display_t *vd, int query, va_list args)
{
    (void)vd;
    (void)args;
    /* The pictures never have to be remade: the pool keeps the source's
     * format whatever the window does. */
    return query == VOUT_DISPLAY_RESET_PICTURES ? VLC_EGENERIC : VLC_SUCCESS;
}

static int Open(vlc_object_t *object)
{
    vout_display_t *vd = (vout_display_t *)object;
    /* Pictures in a hardware decoder's memory have no planes to read. */
    const vlc_chroma_description_t *chroma = vlc_fourcc_GetChromaDescription(vd->source.i_chroma);
    if (chroma == NULL || chroma->plane_count == 0)
        return VLC_EGENERIC;

    vout_display_sys_t *sys = calloc(1, sizeof(*sys));
    if (sys == NULL)
        return VLC_ENOMEM;
    const int64_t buffers = var_InheritInteger(vd, "direct-output-buffers");
    if (buffers > 0) {
        sys->arena = calloc(1, sizeof(*sys->arena));
        if (sys->arena == NULL) {
            free(sys);
            return VLC_ENOMEM;
        }
        vlc_mutex_init(&sys->arena->lock);
        vlc_cond_init(&sys->arena->returned);
        sys->arena->allowed = (unsigned)buffers;
        sys->arena->references = 1;
        sys->arena->stall = var_InheritInteger(vd, "direct-output-stall-ms") * 1000;
    }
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
    arena_t *arena = sys->arena;
    msg_Info(vd, "direct-output pool %u pictures buffers %u grown %u shown %u", sys->slots,
             arena ? arena->made : sys->slots, arena ? arena->grown : 0, sys->shown);
    if (sys->pool != NULL)
        picture_pool_Release(sys->pool);
    if (arena != NULL)
        ReleaseArena(arena);
    free(sys);
}

/* clang-format off */
vlc_module_begin()
    set_shortname("direct output")
    set_description("Direct picture output (benchmark)")
    set_category(CAT_VIDEO)
    set_subcategory(SUBCAT_VIDEO_VOUT)
    set_capability("vout display", 0)
    add_integer("direct-output-buffers", 0, "Buffers", "Buffers behind the pictures (0: one each)", false)
    add_integer("direct-output-stall-ms", 300, "Stall", "Wait before one more buffer is made", false)
    add_shortcut("direct_output")
    set_callbacks(Open, Close)
vlc_module_end()
