// Track lists, stream details, statistics, picture settings and the
// per-stream delays of the controller. Track lists and delays wait on
// libVLC's input lock: they are asked and set on the media swap thread.
#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/config/TrackDelayStore.h"
#include "engine/vlc/GuiThreadPost.h"
#include "engine/vlc/VlcTrackQuery.h"

namespace player {
namespace {

// The buffer fill is passed in because libvlc_media_stats_t does not carry it. Setting valid marks
// a snapshot built from real counters, unlike the ones refreshStats sends when it got none.
StatsSnapshot snapshotFrom(const libvlc_media_stats_t &s, float bufferPercent)
{
    StatsSnapshot out;
    out.valid = true;
    out.inputBitrate = s.f_input_bitrate;
    out.demuxBitrate = s.f_demux_bitrate;
    out.readBytes = s.i_read_bytes;
    out.demuxReadBytes = s.i_demux_read_bytes;
    out.decodedVideo = s.i_decoded_video;
    out.decodedAudio = s.i_decoded_audio;
    out.displayedPictures = s.i_displayed_pictures;
    out.lostPictures = s.i_lost_pictures;
    out.playedAudioBuffers = s.i_played_abuffers;
    out.lostAudioBuffers = s.i_lost_abuffers;
    out.demuxCorrupted = s.i_demux_corrupted;
    out.demuxDiscontinuity = s.i_demux_discontinuity;
    out.bufferPercent = bufferPercent;
    return out;
}

} // namespace

void VlcController::refreshAudioTracks()
{
    queryTracks(track_query::Audio);
}

void VlcController::refreshSubtitleTracks()
{
    queryTracks(track_query::Subtitles);
}

void VlcController::refreshTracks()
{
    queryTracks(track_query::Details);
}

// Asks for the parts named in the bit mask and returns without a result. The answer comes back
// through takeTrackAnswer, which emits one signal per part, so callers must not expect fresh lists
// when this returns.
void VlcController::queryTracks(unsigned parts)
{
    if (isTearingDown())
        return;
    if (!m_api || !mediaPlayer()) {
        // No engine: nothing to ask, and nothing can block.
        track_query::Answer none;
        // The empty answer still names the requested parts, so listeners get empty lists and drop
        // what they showed before. It carries the present generation because takeTrackAnswer
        // discards answers that are not current.
        none.parts = parts;
        none.generation = m_generation.load(std::memory_order_acquire);
        takeTrackAnswer(none);
        return;
    }
    // The details come from the media of the latest finished open; the copy
    // keeps it for the query, as the GUI thread may let go of it meanwhile.
    VlcMediaRef media;
    // Stays 0 when no details are asked for or no media is open. It is compared below only if a
    // media was copied, so the 0 is never taken for a stale request.
    quint64 mediaRequest = 0;
    if ((parts & track_query::Details) && m_currentMedia) {
        media = m_currentMedia;
        mediaRequest = m_currentMediaGeneration;
    }
    onSwapThread([this, parts, media, mediaRequest] {
        if (isTearingDown())
            return;
        // The lists describe whatever libVLC plays now: the stream of the
        // request handed over last on this thread.
        const quint64 playing = m_mediaGeneration.load(std::memory_order_acquire);
        // Runs on the swap thread because it may wait on libVLC's input lock, which would freeze
        // the interface on the GUI thread.
        track_query::Answer answer = track_query::ask(*m_api, m_mediaPlayer, media.get(), parts);
        answer.generation = playing;
        // For example, details asked for media 4 while 5 is already playing: the details bit is
        // cleared, so no signal overwrites the display with old data, but the audio and subtitle
        // lists still go out stamped 5.
        if (media && mediaRequest != playing) {
            // The details are of a media that is no longer the one playing.
            answer.parts &= ~unsigned(track_query::Details);
            answer.details.clear();
        }
        // Back to the GUI thread, where the generation is tested once more, since another open may
        // have happened while the answer was on its way.
        gui_thread::post(this,
                         [answer = std::move(answer)](VlcController *c) { c->takeTrackAnswer(answer); });
    });
}

void VlcController::takeTrackAnswer(const track_query::Answer &answer)
{
    // An answer about a stream that a newer open replaced would show that
    // stream's tracks for the new one.
    if (isTearingDown() || !isCurrent(answer.generation))
        return;
    if (answer.parts & track_query::Audio)
        emit audioTracksChanged(answer.audio);
    if (answer.parts & track_query::Subtitles)
        emit subtitleTracksChanged(answer.subtitles);
    if (answer.parts & track_query::Details)
        emit trackDetailsChanged(answer.details);
}

void VlcController::setAudioTrack(int id)
{
    if (!m_api || !mediaPlayer() || isTearingDown())
        return;
    qCDebug(lcPlayer).noquote() << QStringLiteral("audio track id=%1").arg(id);
    // Teardown may begin between posting and running, so it is tested again inside the task. The
    // function pointer is tested too, as it can be absent from the loaded library.
    onSwapThread([this, id] {
        if (!isTearingDown() && m_api->libvlc_audio_set_track)
            m_api->libvlc_audio_set_track(m_mediaPlayer, id);
    });
    // Asked after the change has been posted, so listeners learn the selection from libVLC itself
    // and not from the id that was requested.
    refreshAudioTracks();
}

void VlcController::setSubtitleTrack(int id)
{
    if (!m_api || !mediaPlayer() || isTearingDown())
        return;
    qCDebug(lcPlayer).noquote() << QStringLiteral("subtitle track id=%1").arg(id);
    onSwapThread([this, id] {
        if (!isTearingDown() && m_api->libvlc_video_set_spu)
            m_api->libvlc_video_set_spu(m_mediaPlayer, id);
    });
    refreshSubtitleTracks();
}

// Collects two independent facts: the pixel size from the player and the sample aspect from the
// media's tracks. Either may be unavailable, in which case that field keeps its default and the
// other is still filled in.
VlcController::PictureGeometry VlcController::pictureGeometry() const
{
    PictureGeometry out;
    if (!m_api || isTearingDown())
        return out;
    unsigned w = 0;
    unsigned h = 0;
    if (m_api->libvlc_video_get_size)
        withPlayer([this, &out, &w, &h](libvlc_media_player_t *p) {
            // A return of 0 means success here. A size with a zero side is ignored, so out.size is
            // only set to a real picture size.
            if (m_api->libvlc_video_get_size(p, 0, &w, &h) == 0 && w != 0 && h != 0)
                out.size = QSize(int(w), int(h));
        });
    if (!m_currentMedia || !m_api->libvlc_media_tracks_get || !m_api->libvlc_media_tracks_release)
        return out;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = m_api->libvlc_media_tracks_get(m_currentMedia.get(), &tracks);
    for (unsigned i = 0; i < count && tracks; ++i) {
        const libvlc_media_track_t *t = tracks[i];
        // The first video track with a usable ratio wins. A zero denominator would divide by zero
        // and a zero numerator would give a picture without width; 16:15, for instance, yields
        // about 1.067.
        if (t && t->i_type == libvlc_track_video && t->video && t->video->i_sar_num != 0 &&
            t->video->i_sar_den != 0) {
            out.sampleAspect = double(t->video->i_sar_num) / double(t->video->i_sar_den);
            break;
        }
    }
    // The array and its entries belong to libVLC and must be released with the same count, after
    // the last use of any track pointer.
    if (tracks)
        m_api->libvlc_media_tracks_release(tracks, count);
    return out;
}

void VlcController::refreshStats()
{
    if (m_api && m_currentMedia && !isTearingDown() && m_api->libvlc_media_get_stats) {
        libvlc_media_stats_t stats = {};
        // Unlike the size query above, a nonzero return means success. On failure the counters are
        // left out but the buffer fill is still reported.
        if (m_api->libvlc_media_get_stats(m_currentMedia.get(), &stats)) {
            emit statsChanged(snapshotFrom(stats, m_bufferPercent));
            // Each successful reading also requests the track details again, so they follow the
            // stream as it plays.
            refreshTracks();
        } else {
            StatsSnapshot empty;
            empty.bufferPercent = m_bufferPercent;
            emit statsChanged(empty);
        }
        return;
    }
    emit statsChanged(StatsSnapshot{});
}

void VlcController::setAspectRatio(const QString &ratio)
{
    if (!m_api || !m_api->libvlc_video_set_aspect_ratio || isTearingDown())
        return;
    // Kept for the players a change of stream creates.
    m_aspectRatio = ratio;
    m_aspectRatioSet = true;
    const QByteArray utf8 = ratio.toUtf8();
    // The lambda holds ratio and utf8 by reference, so it must finish before this method returns.
    // An empty ratio becomes a null pointer, which restores libVLC's default.
    withPlayer([this, &ratio, &utf8](libvlc_media_player_t *p) {
        m_api->libvlc_video_set_aspect_ratio(p, ratio.isEmpty() ? nullptr : utf8.constData());
    });
    qCDebug(lcPlayer).noquote() << QStringLiteral("aspect ratio=%1")
                                       .arg(util::logValue(ratio.isEmpty() ? QStringLiteral("default")
                                                                           : ratio));
}

// State -1 is only stored, 0 switches the filter off by passing null, and any other value switches
// it on with the given mode, or "x" if the mode is empty.
void VlcController::setDeinterlace(int state, const QString &mode)
{
    if (!m_api || !m_api->libvlc_video_set_deinterlace || isTearingDown())
        return;
    // Kept for the players a change of stream creates.
    m_deinterlaceState = state;
    m_deinterlaceMode = mode;
    if (state == -1) {
        qCDebug(lcPlayer).noquote() << QStringLiteral(
            "deinterlace state=auto (applied via media option, live no-op)");
        return;
    }
    QString sent;
    if (state == 0) {
        withPlayer([this](libvlc_media_player_t *p) { m_api->libvlc_video_set_deinterlace(p, nullptr); });
    } else {
        sent = mode.isEmpty() ? QStringLiteral("x") : mode;
        const QByteArray utf8 = sent.toUtf8();
        withPlayer([this, &utf8](libvlc_media_player_t *p) {
            m_api->libvlc_video_set_deinterlace(p, utf8.constData());
        });
    }
    qCDebug(lcPlayer).noquote() << QStringLiteral("deinterlace state=%1 mode=%2")
                                       .arg(QString::number(state),
                                            util::logValue(sent.isEmpty() ? QStringLiteral("off") : sent));
}

void VlcController::applySubtitleDelayFromSettings()
{
    if (!m_api || !mediaPlayer() || !m_api->libvlc_video_set_spu_delay || isTearingDown())
        return;
    const int ms = TrackDelayStore::instance().subtitleMs(m_currentUrl);
    // The delay is looked up before posting, so the task carries the value for the URL current at
    // the call. libVLC counts in microseconds: 250 ms becomes 250000. Widening to 64 bits first
    // matters, as an int product would overflow above 2147483 ms.
    onSwapThread([this, ms] {
        if (!isTearingDown())
            m_api->libvlc_video_set_spu_delay(m_mediaPlayer, qint64(ms) * 1000);
    });
    qCDebug(lcPlayer).noquote() << QStringLiteral("subtitle delay=%1ms").arg(ms);
}

void VlcController::applyAudioDelayFromSettings()
{
    if (!m_api || !mediaPlayer() || !m_api->libvlc_audio_set_delay || isTearingDown())
        return;
    const int ms = TrackDelayStore::instance().audioMs(m_currentUrl);
    // Same path and same unit conversion as the subtitle delay, with the audio value stored for
    // this URL.
    onSwapThread([this, ms] {
        if (!isTearingDown())
            m_api->libvlc_audio_set_delay(m_mediaPlayer, qint64(ms) * 1000);
    });
    qCDebug(lcPlayer).noquote() << QStringLiteral("audio delay=%1ms").arg(ms);
}

} // namespace player
