/*
 * The player's libVLC 3.0 demux module: it reads a stream only with the
 * demuxer of the container the player's own check finds in the stream's
 * first bytes (ContainerChoice.h), never by letting libVLC probe every
 * demuxer it has. libVLC's probing would hand a stream to whichever module
 * claims it first, and its adaptive module claims a manifest it finds
 * anywhere in the first kilobyte, behind any prefix. The check is the one the
 * stream relay made on the same bytes, by the same rule and on as many of
 * them, so both find the same container; a wrapping (a gzip file) the relay
 * took off already.
 *
 * The player names this module for every stream its relay serves
 * (":demux=lumivex_demux"). The module it picks is loaded onto the same demux
 * object, as if it had been named itself: it reads the same stream, writes
 * to the same output, and libVLC's input talks to it directly.
 */

#include <stdlib.h>
#include <string.h>

#include <vlc_common.h>
#include <vlc_demux.h>
#include <vlc_modules.h>
#include <vlc_plugin.h>

#include "ContainerChoice.h"

/* The first look; each next one asks twice as many bytes, up to what the
 * check needs at most (lumivex_demuxer_most_bytes). A peek waits until the
 * bytes asked for have come (or the stream ended). */
#define FIRST_PEEK_BYTES 2048

/* Where the module picked and the demux name it replaced are kept for Close:
 * the object's own data belongs to the picked module. */
#define VAR_MODULE "lumivex-demux-module"
#define VAR_NAME "lumivex-demux-name"
/* libVLC's avformat module reads the FFmpeg demuxer it is held to from this
 * variable, looked up on its own object first. */
#define VAR_AVFORMAT_FORMAT "avformat-format"

static int Activate(void *func, va_list ap)
{
    int (*open)(vlc_object_t *) = func;
    demux_t *demux = va_arg(ap, demux_t *);
    if (vlc_stream_Tell(demux->s) != 0 && vlc_stream_Seek(demux->s, 0) != VLC_SUCCESS)
        return VLC_EGENERIC;
    return open(VLC_OBJECT(demux));
}

static void Deactivate(void *func, va_list ap)
{
    void (*close)(vlc_object_t *) = func;
    close(va_arg(ap, vlc_object_t *));
}

/* Loads `choice` onto the demux object, as if it had been named itself: its
 * checks for a name it was given (demux_IsForced) see its own. */
static module_t *Load(demux_t *demux, const lumivex_demuxer *choice)
{
    char *own = strdup(choice->module);
    if (own == NULL)
        return NULL;
    char *replaced = demux->psz_demux;
    demux->psz_demux = own;
    if (choice->avformat_format != NULL) {
        var_Create(demux, VAR_AVFORMAT_FORMAT, VLC_VAR_STRING);
        var_SetString(demux, VAR_AVFORMAT_FORMAT, choice->avformat_format);
    }
    module_t *module = vlc_module_load(demux, "demux", choice->module, true, Activate, demux);
    if (module == NULL) {
        if (choice->avformat_format != NULL)
            var_Destroy(demux, VAR_AVFORMAT_FORMAT);
        demux->psz_demux = replaced;
        free(own);
        return NULL;
    }
    var_Create(demux, VAR_NAME, VLC_VAR_ADDRESS);
    var_SetAddress(demux, VAR_NAME, replaced);
    return module;
}

static int Open(vlc_object_t *object)
{
    demux_t *demux = (demux_t *)object;
    if (demux->s == NULL)
        return VLC_EGENERIC;
    lumivex_demuxer choices[LUMIVEX_DEMUXER_CHOICES] = {{NULL, NULL, 0}};
    lumivex_demuxer_answer answer = LUMIVEX_DEMUXER_NONE;
    const size_t most = lumivex_demuxer_most_bytes();
    for (size_t want = FIRST_PEEK_BYTES;; want = want * 2 < most ? want * 2 : most) {
        const uint8_t *peek = NULL;
        ssize_t got = vlc_stream_Peek(demux->s, &peek, want);
        if (got < 0)
            got = 0;
        /* Fewer bytes than asked for: the stream ends there. */
        answer = lumivex_demuxer_for(peek, (size_t)got, (size_t)got < want, choices);
        if (answer != LUMIVEX_DEMUXER_MORE || want >= most)
            break;
    }
    if (answer != LUMIVEX_DEMUXER_NAMED) {
        /* The player tells the person from this line (its log handler). */
        msg_Err(demux, LUMIVEX_DEMUX_NOT_PLAYED);
        return VLC_EGENERIC;
    }
    /* libVLC's MP4 and Matroska modules read a file only where they can seek
     * back, and once one has read the file's start to find that out, a
     * stream that cannot seek cannot give the next demuxer its start again:
     * such a stream goes to the next choice first. */
    bool seekable = false;
    if (vlc_stream_Control(demux->s, STREAM_CAN_SEEK, &seekable) != VLC_SUCCESS)
        seekable = false;
    if (!seekable && choices[1].module != NULL && choices[0].needs_seeking) {
        const lumivex_demuxer first = choices[0];
        choices[0] = choices[1];
        choices[1] = first;
    }
    for (size_t i = 0; i < LUMIVEX_DEMUXER_CHOICES && choices[i].module != NULL; ++i) {
        module_t *module = Load(demux, &choices[i]);
        if (module != NULL) {
            msg_Dbg(demux, "reading with demuxer %s", choices[i].module);
            var_Create(demux, VAR_MODULE, VLC_VAR_ADDRESS);
            var_SetAddress(demux, VAR_MODULE, module);
            return VLC_SUCCESS;
        }
        msg_Dbg(demux, "demuxer %s refused the stream", choices[i].module);
    }
    msg_Err(demux, LUMIVEX_DEMUX_UNREADABLE " (%s first)", choices[0].module);
    return VLC_EGENERIC;
}

static void Close(vlc_object_t *object)
{
    demux_t *demux = (demux_t *)object;
    module_t *module = var_GetAddress(demux, VAR_MODULE);
    if (module != NULL)
        vlc_module_unload(demux, module, Deactivate, demux);
    char *replaced = var_GetAddress(demux, VAR_NAME);
    free(demux->psz_demux);
    demux->psz_demux = replaced;
    var_Destroy(demux, VAR_MODULE);
    var_Destroy(demux, VAR_NAME);
    if (var_Type(demux, VAR_AVFORMAT_FORMAT) != 0)
        var_Destroy(demux, VAR_AVFORMAT_FORMAT);
}

/* clang-format off */
vlc_module_begin()
    set_shortname("Lumivex demuxer choice")
    set_description("Streams read with the demuxer of the container Lumivex Player found")
    set_category(CAT_INPUT)
    set_subcategory(SUBCAT_INPUT_DEMUX)
    /* Never probed: only a stream the player names it for. */
    set_capability("demux", 0)
    set_callbacks(Open, Close)
vlc_module_end()
