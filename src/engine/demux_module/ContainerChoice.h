#ifndef LUMIVEX_CONTAINER_CHOICE_H
#define LUMIVEX_CONTAINER_CHOICE_H

/* Which of libVLC 3.0's demuxers reads a stream, from its first bytes, by the
 * player's own container check (engine/relay/ContainerSniff.h). Called from the
 * player's demux module (NamedDemux.c), which is C. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The answer for `size` bytes at `bytes`, the stream's start (`complete`: the
 * stream ends there). The answer is given once, on as many bytes as the
 * stream relay decided on: fewer give LUMIVEX_DEMUXER_MORE. */
typedef enum lumivex_demuxer_answer {
    LUMIVEX_DEMUXER_NAMED, /* choices holds the demuxers to try, in order */
    LUMIVEX_DEMUXER_MORE,  /* too few bytes yet to tell */
    LUMIVEX_DEMUXER_NONE,  /* nothing the player plays */
} lumivex_demuxer_answer;

/* One demuxer that may read the container. */
typedef struct lumivex_demuxer
{
    const char *module;          /* libVLC's demux module; NULL: no such choice */
    const char *avformat_format; /* for "avformat": FFmpeg's demuxer it is held
                                    to, so FFmpeg does not probe either */
    int needs_seeking;           /* reads the container only where it can seek
                                    back: a stream that cannot goes to the
                                    next choice first */
} lumivex_demuxer;

/* The module's error lines, by which the player tells the person why: the
 * stream is nothing the player plays, or the demuxers named for its
 * container could not read it. */
#define LUMIVEX_DEMUX_NOT_PLAYED "not a stream the player plays"
#define LUMIVEX_DEMUX_UNREADABLE "the demuxers of its container could not read the stream"

/* A container is read by its first choice, or, when that one refuses the
 * stream, by the next one. */
#define LUMIVEX_DEMUXER_CHOICES 2

/* The most bytes the check reads: past them it has decided (the tags a
 * stream may begin with, and the bytes after them it decides on). */
size_t lumivex_demuxer_most_bytes(void);

lumivex_demuxer_answer lumivex_demuxer_for(const void *bytes, size_t size, int complete,
                                           lumivex_demuxer choices[LUMIVEX_DEMUXER_CHOICES]);

#ifdef __cplusplus
}
#endif

#endif
