#ifndef LUMIVEX_CONTAINER_CHOICE_H
#define LUMIVEX_CONTAINER_CHOICE_H

/* Which of libVLC 3.0's demuxers reads a stream, from its first bytes, by the
 * player's own container check (core/net/ContainerSniff.h). Called from the
 * player's demux module (NamedDemux.c), which is C. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The answer for `size` bytes at `bytes`, the stream's start (`complete`: the
 * stream ends there). */
typedef enum lumivex_demuxer_answer {
    LUMIVEX_DEMUXER_NAMED, /* *name is the demuxer's module name */
    LUMIVEX_DEMUXER_MORE,  /* too few bytes yet to tell */
    LUMIVEX_DEMUXER_NONE,  /* nothing the player plays */
} lumivex_demuxer_answer;

lumivex_demuxer_answer lumivex_demuxer_for(const void *bytes, size_t size, int complete, const char **name);

#ifdef __cplusplus
}
#endif

#endif
