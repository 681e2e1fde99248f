/*
 * Reads a player's audio tracks, subtitle tracks and stream details from libVLC and copies them
 * into Qt values. The bits given to ask choose the lists; audio and subtitles share one path that
 * differs only in the two table entries passed to it, while details come from the media, with the
 * player as a second source for the picture size. Each libVLC list is copied before it is
 * released, so an Answer holds no libVLC memory. A missing list function gives an empty list.
 */
#include "engine/vlc/VlcTrackQuery.h"

namespace player::track_query {
namespace {

// libVLC's description list as tracks; its "disable" entry (negative id) is skipped.
QList<AudioTrack> tracksFromDescriptions(const libvlc_track_description_t *list, int currentId)
{
    QList<AudioTrack> out;
    for (const libvlc_track_description_t *d = list; d; d = d->p_next) {
        if (d->i_id < 0)
            continue;
        const QString text = QString::fromUtf8(d->psz_name ? d->psz_name : "");
        out.append({d->i_id, text, text, d->i_id == currentId});
    }
    return out;
}

QList<AudioTrack> descriptions(const VlcApi &api, libvlc_media_player_t *player,
                               decltype(&libvlc_audio_get_track_description) list,
                               decltype(&libvlc_audio_get_track) current)
{
    if (!player || !list)
        return {};
    // Without a way to ask for the current track, -1 stands in: negative ids are skipped when the
    // list is copied, so no track is marked selected.
    const int currentId = current ? current(player) : -1;
    libvlc_track_description_t *found = list(player);
    const QList<AudioTrack> tracks = tracksFromDescriptions(found, currentId);
    if (found && api.libvlc_track_description_list_release)
        api.libvlc_track_description_list_release(found);
    return tracks;
}

TrackInfo trackInfo(const VlcApi &api, libvlc_media_player_t *player, const libvlc_media_track_t &t)
{
    TrackInfo info;
    info.type = int(t.i_type);
    info.bitrate = int(t.i_bitrate);
    info.language = QString::fromUtf8(t.psz_language ? t.psz_language : "");
    if (api.libvlc_media_get_codec_description) {
        const char *codec = api.libvlc_media_get_codec_description(t.i_type, t.i_codec);
        info.codec = QString::fromUtf8(codec ? codec : "");
    }
    // The audio and video pointers share a union in libVLC's track structure, so the type must be
    // tested before either is read.
    if (t.i_type == libvlc_track_audio && t.audio) {
        info.channels = int(t.audio->i_channels);
        info.sampleRate = int(t.audio->i_rate);
    } else if (t.i_type == libvlc_track_video && t.video) {
        info.width = int(t.video->i_width);
        info.height = int(t.video->i_height);
        info.sarNum = int(t.video->i_sar_num);
        info.sarDen = int(t.video->i_sar_den);
        info.frameRateNum = int(t.video->i_frame_rate_num);
        info.frameRateDen = int(t.video->i_frame_rate_den);
        // Some streams announce no size; the video output knows it once
        // pictures are shown.
        if ((info.width < 1 || info.height < 1) && api.libvlc_video_get_size && player) {
            unsigned w = 0;
            unsigned h = 0;
            // Zero means success here, and 0 as the second argument names the first video output.
            // The size is replaced only as a pair: an announced 0 x 0 becomes 1920 x 1080 once the
            // output reports that, and stays 0 x 0 until then.
            if (api.libvlc_video_get_size(player, 0, &w, &h) == 0 && w != 0 && h != 0) {
                info.width = int(w);
                info.height = int(h);
            }
        }
    }
    return info;
}

StreamTracks details(const VlcApi &api, libvlc_media_player_t *player, libvlc_media_t *media)
{
    if (!media || !api.libvlc_media_tracks_get || !api.libvlc_media_tracks_release)
        return {};
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = api.libvlc_media_tracks_get(media, &tracks);
    StreamTracks out;
    for (unsigned i = 0; i < count && tracks; ++i) {
        if (tracks[i])
            out.append(trackInfo(api, player, *tracks[i]));
    }
    // The release call needs the same count that came with the array, since it frees the entries
    // as well as the array itself.
    if (tracks)
        api.libvlc_media_tracks_release(tracks, count);
    return out;
}

} // namespace

Answer ask(const VlcApi &api, libvlc_media_player_t *player, libvlc_media_t *media, unsigned parts)
{
    Answer answer;
    // Kept with the answer so that an empty list that was asked for can be told from one that was
    // not: Audio | Details is 5, which leaves subtitles empty without a query. The generation is
    // not set here and stays 0.
    answer.parts = parts;
    if (parts & Audio)
        answer.audio =
            descriptions(api, player, api.libvlc_audio_get_track_description, api.libvlc_audio_get_track);
    if (parts & Subtitles)
        answer.subtitles =
            descriptions(api, player, api.libvlc_video_get_spu_description, api.libvlc_video_get_spu);
    if (parts & Details)
        answer.details = details(api, player, media);
    return answer;
}

} // namespace player::track_query
