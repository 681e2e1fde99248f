/*
 * Keeps the libVLC function pointers, their lookup names and their number in step by generating
 * them from one macro list. Each use passes the list a small macro that says what an entry turns
 * into: a typed pointer member of VlcApi, a +1 in the count or a quoted name in the array.
 * Position is what ties the results together: the name at index i belongs to the pointer member
 * declared i places after the first one. A function is therefore added or dropped in the list
 * alone, while a change among the leading entries also touches kRequiredCount.
 */
#pragma once

#include <vlc/vlc.h>

#include <array>
#include <cstddef>

// Every libVLC function the player uses, in the order they are resolved. The
// first 16 are required: without any one of them the engine cannot play.
// Each entry names a function declared by the libVLC headers, so the table's
// pointers carry libVLC's own signatures.
#define LUMIVEX_VLC_FUNCTIONS(X)                                                                             \
    X(libvlc_new)                                                                                            \
    X(libvlc_release)                                                                                        \
    X(libvlc_media_new_location)                                                                             \
    X(libvlc_media_new_path)                                                                                 \
    X(libvlc_media_add_option)                                                                               \
    X(libvlc_media_release)                                                                                  \
    X(libvlc_media_player_new)                                                                               \
    X(libvlc_media_player_set_media)                                                                         \
    X(libvlc_media_player_release)                                                                           \
    X(libvlc_media_player_play)                                                                              \
    X(libvlc_media_player_stop)                                                                              \
    X(libvlc_video_set_callbacks)                                                                            \
    X(libvlc_video_set_format_callbacks)                                                                     \
    X(libvlc_media_player_event_manager)                                                                     \
    X(libvlc_event_attach)                                                                                   \
    X(libvlc_event_detach)                                                                                   \
    X(libvlc_log_set)                                                                                        \
    X(libvlc_log_unset)                                                                                      \
    X(libvlc_log_get_context)                                                                                \
    X(libvlc_get_version)                                                                                    \
    X(libvlc_set_user_agent)                                                                                 \
    X(libvlc_set_app_id)                                                                                     \
    X(libvlc_media_retain)                                                                                   \
    X(libvlc_media_get_meta)                                                                                 \
    X(libvlc_media_get_stats)                                                                                \
    X(libvlc_media_tracks_get)                                                                               \
    X(libvlc_media_tracks_release)                                                                           \
    X(libvlc_media_get_codec_description)                                                                    \
    X(libvlc_media_player_set_pause)                                                                         \
    X(libvlc_media_player_pause)                                                                             \
    X(libvlc_media_player_is_playing)                                                                        \
    X(libvlc_media_player_get_position)                                                                      \
    X(libvlc_media_player_set_position)                                                                      \
    X(libvlc_media_player_get_time)                                                                          \
    X(libvlc_media_player_set_time)                                                                          \
    X(libvlc_media_player_get_length)                                                                        \
    X(libvlc_media_player_get_state)                                                                         \
    X(libvlc_media_player_get_rate)                                                                          \
    X(libvlc_media_player_set_rate)                                                                          \
    X(libvlc_media_player_add_slave)                                                                         \
    X(libvlc_video_get_size)                                                                                 \
    X(libvlc_video_take_snapshot)                                                                            \
    X(libvlc_video_set_aspect_ratio)                                                                         \
    X(libvlc_video_set_deinterlace)                                                                          \
    X(libvlc_video_set_adjust_int)                                                                           \
    X(libvlc_video_set_adjust_float)                                                                         \
    X(libvlc_video_get_spu)                                                                                  \
    X(libvlc_video_get_spu_count)                                                                            \
    X(libvlc_video_get_spu_description)                                                                      \
    X(libvlc_video_set_spu)                                                                                  \
    X(libvlc_video_get_spu_delay)                                                                            \
    X(libvlc_video_set_spu_delay)                                                                            \
    X(libvlc_video_get_track_count)                                                                          \
    X(libvlc_video_get_track)                                                                                \
    X(libvlc_video_set_track)                                                                                \
    X(libvlc_video_get_track_description)                                                                    \
    X(libvlc_audio_get_track_count)                                                                          \
    X(libvlc_audio_get_track)                                                                                \
    X(libvlc_audio_set_track)                                                                                \
    X(libvlc_audio_get_track_description)                                                                    \
    X(libvlc_audio_get_volume)                                                                               \
    X(libvlc_audio_set_volume)                                                                               \
    X(libvlc_audio_set_delay)                                                                                \
    X(libvlc_audio_get_mute)                                                                                 \
    X(libvlc_audio_set_mute)                                                                                 \
    X(libvlc_audio_equalizer_get_preset_count)                                                               \
    X(libvlc_audio_equalizer_get_preset_name)                                                                \
    X(libvlc_audio_equalizer_get_band_count)                                                                 \
    X(libvlc_audio_equalizer_get_band_frequency)                                                             \
    X(libvlc_audio_equalizer_new)                                                                            \
    X(libvlc_audio_equalizer_new_from_preset)                                                                \
    X(libvlc_audio_equalizer_release)                                                                        \
    X(libvlc_audio_equalizer_set_preamp)                                                                     \
    X(libvlc_audio_equalizer_get_preamp)                                                                     \
    X(libvlc_audio_equalizer_set_amp_at_index)                                                               \
    X(libvlc_audio_equalizer_get_amp_at_index)                                                               \
    X(libvlc_media_player_set_equalizer)                                                                     \
    X(libvlc_track_description_list_release)                                                                 \
    X(libvlc_renderer_discoverer_new)                                                                        \
    X(libvlc_renderer_discoverer_list_get)                                                                   \
    X(libvlc_renderer_discoverer_list_release)                                                               \
    X(libvlc_renderer_discoverer_release)                                                                    \
    X(libvlc_renderer_discoverer_start)                                                                      \
    X(libvlc_renderer_discoverer_stop)                                                                       \
    X(libvlc_renderer_discoverer_event_manager)                                                              \
    X(libvlc_renderer_item_name)                                                                             \
    X(libvlc_renderer_item_type)                                                                             \
    X(libvlc_renderer_item_flags)                                                                            \
    X(libvlc_renderer_item_hold)                                                                             \
    X(libvlc_renderer_item_release)                                                                          \
    X(libvlc_media_player_set_renderer)

namespace player {

// The libVLC function table of one controller. libVLC is never linked into
// the program: the engine libraries are opened at run time and each function
// is looked up by name into this record. An entry is null when the loaded
// engine lacks that name; callers test an optional entry before they use it.
// Once loaded, the entries never change, so any thread may read them.
struct VlcApi
{
    // Handles of the two engine libraries (never closed: the engine stays
    // loaded for the life of the process).
    void *coreHandle = nullptr;
    // Typed void * because a library handle has no type of its own here, and null until a library
    // has been opened. The pointers below lead into code of the opened libraries, so they would
    // dangle if a handle were closed while the record is still in use. Both handles sit ahead of
    // the generated members, so the first function pointer is not at the start of the record: code
    // that walks the pointers by position has to begin at libvlc_new, not at the address of the
    // VlcApi object.
    void *vlcHandle = nullptr;

// Turns a list entry into a member with the function's own name and exact pointer type;
// X(libvlc_new) becomes decltype(&::libvlc_new) libvlc_new = nullptr. The leading :: is needed
// because member and function share a name: it takes the type from the global declaration, not
// from the member. decltype does not evaluate its operand, so naming the function here needs the
// header only and creates no link-time reference to libVLC. The semicolon belongs to the macro
// since the list puts no separator between entries, and the nullptr start value lets a caller
// recognise an unresolved entry.
#define LUMIVEX_VLC_ENTRY(name) decltype(&::name) name = nullptr;
    // Declares the members in list order, and C++ gives later members higher addresses, so order
    // in the list is also order in the record. With kRequiredCount at 16, the required group runs
    // from libvlc_new to libvlc_event_detach, and libvlc_log_set is the first optional entry. A
    // new name put in front of libvlc_event_detach would push that one to place 17 and out of the
    // group, so optional functions go after it. A name that the libVLC headers do not declare
    // stops the build here, as decltype finds nothing to take a type from.
    LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_ENTRY)
#undef LUMIVEX_VLC_ENTRY

    // How many entries, from the first, must be present for a usable engine.
    static constexpr int kRequiredCount = 16;
};

namespace vlc_api {

// Ignores the name and adds one per entry, so a list of three entries expands to 0 +1 +1 +1, which
// is 3. The 0 in front of the list keeps the expression valid even for an empty list. The helper
// is undefined right after its use, like the others, so that it does not leak into the files that
// include this header; LUMIVEX_VLC_FUNCTIONS itself stays defined and can be expanded again
// elsewhere with another macro.
#define LUMIVEX_VLC_COUNT(name) +1
// A compile-time constant because it is the size of the std::array below. Count and names come
// from the same list, so the array has exactly one initializer per element: with a size kept by
// hand, too small a number would not compile and too large a one would leave null names at the
// end. It counts functions only, not the two library handles in VlcApi. The # in the name macro
// quotes the entry as spelled, so index 0 holds "libvlc_new" and index 15, the last required one,
// "libvlc_event_detach".
inline constexpr int kFunctionCount = 0 LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_COUNT);
#undef LUMIVEX_VLC_COUNT

// The function names in resolution order.
inline constexpr std::array<const char *, kFunctionCount> kFunctionNames = {
#define LUMIVEX_VLC_NAME(name) #name,
    LUMIVEX_VLC_FUNCTIONS(LUMIVEX_VLC_NAME)
#undef LUMIVEX_VLC_NAME
};

} // namespace vlc_api
} // namespace player
