/*
 * How the player's own libVLC 3.0 access module for http and https
 * (RelayAccess.c) reads through the player's reader inside the process.
 *
 * The module is loaded by libVLC from the engine's plug-in folder; the player
 * loads the same file itself once the engine has started and hands it its
 * reader with lumivex_access_set_reader(). The reader answers only the
 * addresses the player's stream relay gave the engine (engine/relay/StreamRelay.h)
 * and makes every request to a provider itself; the module opens nothing
 * else, and without a reader it opens nothing at all.
 *
 * FFmpeg's readers read through the same reader (engine/media/ReaderInput.h):
 * one road to a provider for the whole engine.
 */

#ifndef LUMIVEX_PLAYER_READER_H
#define LUMIVEX_PLAYER_READER_H

#include <stddef.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Whether the engine gave up on what it asked (libVLC's vlc_killed()). */
typedef int (*lumivex_reader_killed)(void);

typedef struct lumivex_reader_answer
{
    int status;             /* the HTTP status of the answer */
    long long length;       /* the body's length, or -1 when not known */
    long long start;        /* a partial answer's first byte, else 0 */
    int ranges;             /* the server takes byte ranges */
    char content_type[128]; /* empty when none */
} lumivex_reader_answer;

typedef struct lumivex_reader
{
    /* Asks for `url` with the request header lines `headers` ("Name: value\r\n"
     * each). The stream to read, with its answer; NULL, with a sentence for
     * the log in *why, when the player reads nothing for the address.
     * `waker`, when not NULL, is one of waker_new(): waker_wake() on it ends
     * the reader's wait at once, so that `killed` is looked at then rather
     * than at the wait's next slice. */
    void *(*open)(const char *url, const char *headers, lumivex_reader_killed killed, void *waker,
                  lumivex_reader_answer *answer, const char **why);
    /* At most `size` bytes of the body: the count, 0 at its end (or once
     * killed), -1 on a failure. */
    ssize_t (*read)(void *stream, void *buffer, size_t size, lumivex_reader_killed killed, void *waker);
    void (*close)(void *stream);
    /* A waker for one reader of addresses (libVLC's interrupt callback calls
     * waker_wake from the thread that stops the input). */
    void *(*waker_new)(void);
    void (*waker_wake)(void *waker);
    void (*waker_free)(void *waker);
} lumivex_reader;

/* Exported by the module: the player's reader (NULL: none). */
typedef void (*lumivex_access_set_reader_fn)(const lumivex_reader *reader);
#define LUMIVEX_ACCESS_SET_READER "lumivex_access_set_reader"

/* The player's reader, for the module. */
const lumivex_reader *lumivex_player_reader(void);

#ifdef __cplusplus
}
#endif

#endif
