/*
 * The player's libVLC 3.0 access module for http and https: the engine's
 * only road to a web address. libVLC's own http and https modules are left
 * out of the engine's plug-in folder (engine/vlc/NetworkEngineFolder.h), and
 * the adaptive module is told to fetch through access modules, so every
 * http(s) request any module makes (a stream, a playlist's variant,
 * rendition, segment, key or map, a redirect's target, whatever syntax the
 * address came in) arrives here. The module reads only through the player's
 * reader in the process (PlayerReader.h), which answers only the addresses
 * the player's stream relay gave the engine and asks the provider itself,
 * with its bounds. Any other address is refused with an error line and no
 * request at all.
 *
 * libVLC asks it first for MMS addresses too: it leaves to libVLC's MMS
 * module only those the player gave the engine (GivenAddresses.h), so a
 * redirect an MMS server sends is opened by nobody.
 */

/* asprintf() */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

/* libVLC's plug-in headers need its common one first. */
#include <vlc_common.h>

#include <vlc_access.h>
#include <vlc_interrupt.h>
#include <vlc_plugin.h>

#include "PlayerReader.h"

static const lumivex_reader *g_reader;

__attribute__((visibility("default"))) void lumivex_access_set_reader(const lumivex_reader *reader)
{
    __atomic_store_n(&g_reader, reader, __ATOMIC_RELEASE);
}

struct access_sys_t
{
    const lumivex_reader *reader;
    void *stream;
    char *headers;
    uint64_t offset;
    uint64_t size; /* 0: not known */
    bool seekable;
    char *content_type;
    void *waker; /* ends the reader's wait when libVLC stops the input */
};

static int Killed(void)
{
    return vlc_killed();
}

/* libVLC's interrupt callback: runs on the thread that stops the input, so
 * a stop ends the reader's wait at once instead of at its next slice. */
static void Wake(void *data)
{
    access_sys_t *sys = data;
    sys->reader->waker_wake(sys->waker);
}

/* The request header lines of the stream: its User-Agent and Referer (the
 * options the player sets from the playlist). libVLC's own name is never
 * sent: without a stream's User-Agent the player's reader names itself. */
static char *RequestHeaders(stream_t *access)
{
    char *agent = var_InheritString(access, "http-user-agent");
    /* libVLC gives its instance its own name ("VLC/<version> LibVLC/...");
     * a stream without one of its own inherits that. */
    char *engine = var_GetString(access->obj.libvlc, "http-user-agent");
    if (agent != NULL && engine != NULL && strcmp(agent, engine) == 0) {
        free(agent);
        agent = NULL;
    }
    free(engine);
    char *referrer = var_InheritString(access, "http-referrer");
    char *headers = NULL;
    if (asprintf(&headers, "%s%s%s%s%s%s", agent ? "User-Agent: " : "", agent ? agent : "",
                 agent ? "\r\n" : "", referrer ? "Referer: " : "", referrer ? referrer : "",
                 referrer ? "\r\n" : "") < 0)
        headers = NULL;
    free(agent);
    free(referrer);
    return headers;
}

/* Opens the address from `offset` on. */
static int Connect(stream_t *access, uint64_t offset)
{
    access_sys_t *sys = access->p_sys;
    char *headers = NULL;
    if (offset > 0) {
        if (asprintf(&headers, "%sRange: bytes=%" PRIu64 "-\r\n", sys->headers, offset) < 0)
            return VLC_ENOMEM;
    }
    lumivex_reader_answer answer;
    const char *why = "";
    vlc_interrupt_register(Wake, sys);
    sys->stream = sys->reader->open(access->psz_url, headers ? headers : sys->headers, Killed, sys->waker,
                                    &answer, &why);
    vlc_interrupt_unregister();
    free(headers);
    if (sys->stream == NULL) {
        /* The player tells the person from this line (its log handler). */
        msg_Err(access, "not opened: %s", why);
        return VLC_EGENERIC;
    }
    const bool partial = answer.status == 206;
    if (answer.status < 200 || answer.status >= 300 ||
        (offset > 0 && (!partial || (uint64_t)answer.start != offset))) {
        msg_Warn(access, "the player's reader answered %d", answer.status);
        sys->reader->close(sys->stream);
        sys->stream = NULL;
        return VLC_EGENERIC;
    }
    sys->offset = offset;
    if (offset == 0) {
        sys->size = answer.length > 0 ? (uint64_t)answer.length : 0;
        sys->seekable = sys->size > 0 && answer.ranges;
        free(sys->content_type);
        sys->content_type = answer.content_type[0] ? strdup(answer.content_type) : NULL;
    }
    return VLC_SUCCESS;
}

static ssize_t Read(stream_t *access, void *buffer, size_t size)
{
    access_sys_t *sys = access->p_sys;
    if (sys->stream == NULL)
        return 0;
    vlc_interrupt_register(Wake, sys);
    ssize_t got = sys->reader->read(sys->stream, buffer, size, Killed, sys->waker);
    vlc_interrupt_unregister();
    if (got < 0)
        return 0;
    sys->offset += (uint64_t)got;
    return got;
}

static int Seek(stream_t *access, uint64_t offset)
{
    access_sys_t *sys = access->p_sys;
    if (!sys->seekable)
        return VLC_EGENERIC;
    if (sys->stream != NULL)
        sys->reader->close(sys->stream);
    sys->stream = NULL;
    /* At or past the end there is nothing to ask for (a server answers such
     * a range with the whole file, or not at all): the stream reads as
     * ended there. */
    if (sys->size > 0 && offset >= sys->size) {
        sys->offset = offset;
        return VLC_SUCCESS;
    }
    return Connect(access, offset);
}

static int Control(stream_t *access, int query, va_list args)
{
    access_sys_t *sys = access->p_sys;
    switch (query) {
    case STREAM_CAN_SEEK:
        *va_arg(args, bool *) = sys->seekable;
        return VLC_SUCCESS;
    case STREAM_CAN_FASTSEEK:
        *va_arg(args, bool *) = false;
        return VLC_SUCCESS;
    case STREAM_CAN_PAUSE:
    case STREAM_CAN_CONTROL_PACE:
        *va_arg(args, bool *) = true;
        return VLC_SUCCESS;
    case STREAM_GET_SIZE:
        if (sys->size == 0)
            return VLC_EGENERIC;
        *va_arg(args, uint64_t *) = sys->size;
        return VLC_SUCCESS;
    case STREAM_GET_PTS_DELAY:
        *va_arg(args, int64_t *) = INT64_C(1000) * var_InheritInteger(access, "network-caching");
        return VLC_SUCCESS;
    case STREAM_GET_CONTENT_TYPE:
        if (sys->content_type == NULL)
            return VLC_EGENERIC;
        *va_arg(args, char **) = strdup(sys->content_type);
        return VLC_SUCCESS;
    case STREAM_SET_PAUSE_STATE:
        return VLC_SUCCESS;
    default:
        return VLC_EGENERIC;
    }
}

static void Close(vlc_object_t *object)
{
    stream_t *access = (stream_t *)object;
    access_sys_t *sys = access->p_sys;
    if (sys->stream != NULL)
        sys->reader->close(sys->stream);
    sys->reader->waker_free(sys->waker);
    free(sys->headers);
    free(sys->content_type);
    free(sys);
}

/* Whether the address names one of the MMS schemes. */
static bool IsMms(const char *url)
{
    static const char *const schemes[] = {"mms://", "mmsh://", "mmst://", "mmsu://"};
    for (size_t i = 0; i < sizeof(schemes) / sizeof(schemes[0]); ++i)
        if (strncasecmp(url, schemes[i], strlen(schemes[i])) == 0)
            return true;
    return false;
}

static int Open(vlc_object_t *object)
{
    stream_t *access = (stream_t *)object;
    const lumivex_reader *reader = __atomic_load_n(&g_reader, __ATOMIC_ACQUIRE);
    /* The player does not play MMS, and the engine holds no module of
     * libVLC's for it: an MMS address (one a server redirects the engine to
     * included) is opened by nobody. VLC_ETIMEOUT ("the right module, which
     * gave up") ends libVLC's search for a module here. */
    if (IsMms(access->psz_url)) {
        msg_Err(access, "not opened: the player does not play MMS; no request made");
        return VLC_ETIMEOUT;
    }
    if (reader == NULL) {
        msg_Err(access, "not opened: the player's reader is not attached; no request made");
        return VLC_EGENERIC;
    }
    access_sys_t *sys = calloc(1, sizeof(*sys));
    if (sys == NULL)
        return VLC_ENOMEM;
    sys->reader = reader;
    sys->headers = RequestHeaders(access);
    sys->waker = reader->waker_new();
    if (sys->headers == NULL) {
        reader->waker_free(sys->waker);
        free(sys);
        return VLC_ENOMEM;
    }
    access->p_sys = sys;
    if (Connect(access, 0) != VLC_SUCCESS) {
        reader->waker_free(sys->waker);
        free(sys->headers);
        free(sys->content_type);
        free(sys);
        return VLC_EGENERIC;
    }
    access->pf_read = Read;
    access->pf_block = NULL;
    access->pf_seek = Seek;
    access->pf_control = Control;
    return VLC_SUCCESS;
}

/* clang-format off */
vlc_module_begin()
    set_shortname("Lumivex reader")
    set_description("HTTP and HTTPS read through Lumivex Player's own reader")
    set_category(CAT_INPUT)
    set_subcategory(SUBCAT_INPUT_ACCESS)
    /* The options the player sets for a stream's requests, which libVLC's
     * own http module declared. */
    add_string("http-user-agent", NULL, "User-Agent", "The stream's User-Agent", true)
        change_safe()
        change_private()
    add_string("http-referrer", NULL, "Referer", "The stream's Referer", true)
        change_safe()
        change_private()
    /* Options of libVLC's own http modules that saved engine option lists
     * may name: accepted, so that such a list still starts the engine, and
     * left to the player's reader, which makes the requests. */
    add_bool("http-reconnect", false, "Reconnect", "Left to the player's reader", true)
    add_bool("http-continuous", false, "Continuous stream", "Left to the player's reader", true)
    add_bool("http-forward-cookies", true, "Cookies", "Left to the player's reader", true)
    add_string("http-proxy", NULL, "HTTP proxy", "Left to the player's reader", true)
    add_password("http-proxy-pwd", NULL, "HTTP proxy password", "Left to the player's reader", true)
    set_capability("access", 300)
    add_shortcut("http", "https", "mms", "mmsh", "mmst", "mmsu")
    set_callbacks(Open, Close)
vlc_module_end()
