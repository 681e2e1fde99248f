// Track lists, stream details, statistics, picture settings and the
// per-stream delays of the controller.
#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/config/TrackDelayStore.h"

namespace player {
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
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_audio_get_track_description) {
        emit audioTracksChanged({});
        return;
    }
    const int current = m_api->libvlc_audio_get_track ? m_api->libvlc_audio_get_track(m_mediaPlayer) : -1;
    libvlc_track_description_t *list = m_api->libvlc_audio_get_track_description(m_mediaPlayer);
    const QList<AudioTrack> tracks = tracksFromDescriptions(list, current);
    if (list && m_api->libvlc_track_description_list_release)
        m_api->libvlc_track_description_list_release(list);
    emit audioTracksChanged(tracks);
}

void VlcController::refreshSubtitleTracks()
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_video_get_spu_description) {
        emit subtitleTracksChanged({});
        return;
    }
    const int current = m_api->libvlc_video_get_spu ? m_api->libvlc_video_get_spu(m_mediaPlayer) : -1;
    libvlc_track_description_t *list = m_api->libvlc_video_get_spu_description(m_mediaPlayer);
    const QList<SubtitleTrack> tracks = tracksFromDescriptions(list, current);
    if (list && m_api->libvlc_track_description_list_release)
        m_api->libvlc_track_description_list_release(list);
    emit subtitleTracksChanged(tracks);
}

void VlcController::setAudioTrack(int id)
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    if (m_api->libvlc_audio_set_track)
        m_api->libvlc_audio_set_track(m_mediaPlayer, id);
    qCDebug(lcPlayer).noquote() << QStringLiteral("audio track id=%1").arg(id);
    refreshAudioTracks();
}

void VlcController::setSubtitleTrack(int id)
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    if (m_api->libvlc_video_set_spu)
        m_api->libvlc_video_set_spu(m_mediaPlayer, id);
    qCDebug(lcPlayer).noquote() << QStringLiteral("subtitle track id=%1").arg(id);
    refreshSubtitleTracks();
}

void VlcController::refreshTracks()
{
    if (!m_api || !m_currentMedia || !m_api->libvlc_media_tracks_get || !m_api->libvlc_media_tracks_release ||
        isTearingDown()) {
        emit trackDetailsChanged({});
        return;
    }
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = m_api->libvlc_media_tracks_get(m_currentMedia, &tracks);
    StreamTracks out;
    if (count > 0 && tracks) {
        for (unsigned i = 0; i < count; ++i) {
            const libvlc_media_track_t *t = tracks[i];
            if (!t)
                continue;
            TrackInfo info;
            info.type = int(t->i_type);
            info.bitrate = int(t->i_bitrate);
            info.language = QString::fromUtf8(t->psz_language ? t->psz_language : "");
            if (m_api->libvlc_media_get_codec_description) {
                const char *codec = m_api->libvlc_media_get_codec_description(t->i_type, t->i_codec);
                info.codec = QString::fromUtf8(codec ? codec : "");
            }
            if (t->i_type == libvlc_track_audio && t->audio) {
                info.channels = int(t->audio->i_channels);
                info.sampleRate = int(t->audio->i_rate);
            } else if (t->i_type == libvlc_track_video && t->video) {
                info.width = int(t->video->i_width);
                info.height = int(t->video->i_height);
                info.sarNum = int(t->video->i_sar_num);
                info.sarDen = int(t->video->i_sar_den);
                info.frameRateNum = int(t->video->i_frame_rate_num);
                info.frameRateDen = int(t->video->i_frame_rate_den);
                // Some streams announce no size; the video output knows it once
                // pictures are shown.
                if ((info.width < 1 || info.height < 1) && m_api->libvlc_video_get_size && m_mediaPlayer) {
                    unsigned w = 0;
                    unsigned h = 0;
                    if (m_api->libvlc_video_get_size(m_mediaPlayer, 0, &w, &h) == 0 && w != 0 && h != 0) {
                        info.width = int(w);
                        info.height = int(h);
                    }
                }
            }
            out.append(info);
        }
    }
    if (tracks)
        m_api->libvlc_media_tracks_release(tracks, count);
    emit trackDetailsChanged(out);
}

VlcController::PictureGeometry VlcController::pictureGeometry() const
{
    PictureGeometry out;
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return out;
    unsigned w = 0;
    unsigned h = 0;
    if (m_api->libvlc_video_get_size && m_api->libvlc_video_get_size(m_mediaPlayer, 0, &w, &h) == 0 &&
        w != 0 && h != 0)
        out.size = QSize(int(w), int(h));
    if (!m_currentMedia || !m_api->libvlc_media_tracks_get || !m_api->libvlc_media_tracks_release)
        return out;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = m_api->libvlc_media_tracks_get(m_currentMedia, &tracks);
    for (unsigned i = 0; i < count && tracks; ++i) {
        const libvlc_media_track_t *t = tracks[i];
        if (t && t->i_type == libvlc_track_video && t->video && t->video->i_sar_num != 0 &&
            t->video->i_sar_den != 0) {
            out.sampleAspect = double(t->video->i_sar_num) / double(t->video->i_sar_den);
            break;
        }
    }
    if (tracks)
        m_api->libvlc_media_tracks_release(tracks, count);
    return out;
}

void VlcController::refreshStats()
{
    if (m_api && m_mediaPlayer && m_currentMedia && !isTearingDown() && m_api->libvlc_media_get_stats) {
        libvlc_media_stats_t stats = {};
        if (m_api->libvlc_media_get_stats(m_currentMedia, &stats)) {
            emit statsChanged(snapshotFrom(stats, m_bufferPercent));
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
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_video_set_aspect_ratio || isTearingDown())
        return;
    const QByteArray utf8 = ratio.toUtf8();
    m_api->libvlc_video_set_aspect_ratio(m_mediaPlayer, ratio.isEmpty() ? nullptr : utf8.constData());
    qCDebug(lcPlayer).noquote() << QStringLiteral("aspect ratio=%1")
                                       .arg(util::logValue(ratio.isEmpty() ? QStringLiteral("default")
                                                                           : ratio));
}

void VlcController::setDeinterlace(int state, const QString &mode)
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_video_set_deinterlace || isTearingDown())
        return;
    if (state == -1) {
        qCDebug(lcPlayer).noquote() << QStringLiteral(
            "deinterlace state=auto (applied via media option, live no-op)");
        return;
    }
    QString sent;
    if (state == 0) {
        m_api->libvlc_video_set_deinterlace(m_mediaPlayer, nullptr);
    } else {
        sent = mode.isEmpty() ? QStringLiteral("x") : mode;
        m_api->libvlc_video_set_deinterlace(m_mediaPlayer, sent.toUtf8().constData());
    }
    qCDebug(lcPlayer).noquote() << QStringLiteral("deinterlace state=%1 mode=%2")
                                       .arg(QString::number(state),
                                            util::logValue(sent.isEmpty() ? QStringLiteral("off") : sent));
}

void VlcController::applySubtitleDelayFromSettings()
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_video_set_spu_delay || isTearingDown())
        return;
    const int ms = TrackDelayStore::instance().subtitleMs(m_currentUrl);
    m_api->libvlc_video_set_spu_delay(m_mediaPlayer, qint64(ms) * 1000);
    qCDebug(lcPlayer).noquote() << QStringLiteral("subtitle delay=%1ms").arg(ms);
}

void VlcController::applyAudioDelayFromSettings()
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_audio_set_delay || isTearingDown())
        return;
    const int ms = TrackDelayStore::instance().audioMs(m_currentUrl);
    m_api->libvlc_audio_set_delay(m_mediaPlayer, qint64(ms) * 1000);
    qCDebug(lcPlayer).noquote() << QStringLiteral("audio delay=%1ms").arg(ms);
}

} // namespace player
