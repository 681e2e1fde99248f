// Episodes (pills, picker, auto-next) and casting of the player's chrome.
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/StatusOverlays.h"
#include "player/video/VideoSurface.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace player {

// Keeps the episode controls in step with the playlist and the playback position, and the chrome
// in step with casting. The picker holds the seasons and the current episode, and the pills, the
// auto-next button and auto-advance all ask it for the neighbours, so it has to be filled before
// they are refreshed. Going to a neighbour only emits episodeSelected; the picker's current
// episode moves when setCurrentEpisode is called. For casting, the device list and the connected
// device are stored first, then shown, and a new list may reconnect the last device used.
void PlayerChromeWidgets::applyPillStyle()
{
    const QColor a = tok::accent();
    // Each arg() replaces every occurrence of the lowest marker left, so one red, green and blue
    // value fills both the normal and the hover rule. The colours are baked into the string: a
    // changed accent shows only after this runs again.
    const QString sheet =
        QStringLiteral("QPushButton {  background: rgba(%1,%2,%3,0.320);  border: none;  "
                       "border-radius: %4px;  padding: 0 %5px;  color: %6;}QPushButton:hover { "
                       "background: rgba(%1,%2,%3,0.480); }")
            .arg(a.red())
            .arg(a.green())
            .arg(a.blue())
            .arg(13)
            .arg(12)
            .arg(tok::textPrimary());
    for (QPushButton *pill : {m_previousPill, m_nextPill}) {
        if (pill)
            pill->setStyleSheet(sheet);
    }
}

void PlayerChromeWidgets::setEpisodePlaylist(const QList<PlaylistSeasonGroup> &seasons)
{
    // A season without episodes does not count: a list of three empty seasons is treated like no
    // playlist at all.
    m_episodesRowAllowed = std::any_of(seasons.cbegin(), seasons.cend(),
                                       [](const PlaylistSeasonGroup &s) { return !s.episodes.isEmpty(); });
    if (m_controlBar)
        m_controlBar->setEpisodesAvailable(m_episodesRowAllowed);
    qCInfo(lcPlayer).noquote() << QStringLiteral("episode playlist set seasons=%1 available=%2")
                                      .arg(seasons.size())
                                      .arg(m_episodesRowAllowed ? QStringLiteral("true")
                                                                : QStringLiteral("false"));
    if (m_episodePicker) {
        // The picker gets its seasons before the pills and the auto-next button are refreshed
        // below, since both read the neighbours from it. Without a single episode it gets an empty
        // list, which also keeps toggleEpisodePicker from opening it.
        m_episodePicker->setSeasons(m_episodesRowAllowed ? seasons : QList<PlaylistSeasonGroup>());
        if (!m_episodesRowAllowed)
            m_episodePicker->close();
    }
    if (m_playlistRow) {
        m_playlistRow->setVisible(m_episodesRowAllowed && m_fullscreenLook);
        updateEpisodeNav();
    }
    updateAutoNextButton();
}

void PlayerChromeWidgets::setCurrentEpisode(int episodeId)
{
    if (!m_episodePicker)
        return;
    m_episodePicker->setCurrentEpisode(episodeId);
    updateEpisodeNav();
    updateAutoNextButton();
}

void PlayerChromeWidgets::setPill(QPushButton *pill, const std::optional<PlaylistEpisode> &episode)
{
    pill->setVisible(episode.has_value());
    if (!episode)
        return;
    // An episode number below 1 means there is no usable number, so the title stands in. The text
    // is cut to 150 pixels; the tooltip keeps the full title.
    const QString text =
        episode->number >= 1 ? Player::tr("Episode %1").arg(episode->number) : episode->title;
    pill->setText(text_utils::elidedLine(QFontMetrics(pill->font()), text, Qt::ElideRight, 150));
    pill->setToolTip(xui::plainToolTip(episode->title));
}

void PlayerChromeWidgets::updateEpisodeNav()
{
    if (!m_episodePicker)
        return;
    setPill(m_previousPill, m_episodePicker->neighborItem(-1));
    setPill(m_nextPill, m_episodePicker->neighborItem(+1));
    // The pills are placed after their texts are set, because their widths follow the text.
    layoutPlaylistPills();
}

void PlayerChromeWidgets::layoutPlaylistPills()
{
    if (!m_playlistRow)
        return;
    // The pills sit 8% in from either end and centred vertically. In a row 1000 wide and 40 high,
    // a pill of 120 by 26 goes to x 80 on the left or x 800 on the right, at y 7.
    const int inset = static_cast<int>(m_playlistRow->width() * 0.08);
    m_previousPill->adjustSize();
    m_nextPill->adjustSize();
    m_previousPill->move(inset, (m_playlistRow->height() - m_previousPill->height()) / 2);
    m_nextPill->move(m_playlistRow->width() - inset - m_nextPill->width(),
                     (m_playlistRow->height() - m_nextPill->height()) / 2);
}

void PlayerChromeWidgets::selectNeighbour(int offset)
{
    if (!m_episodePicker)
        return;
    // An id of 0 or less means there is no neighbour on that side, so nothing is emitted at the
    // ends of the playlist.
    const int id = m_episodePicker->neighborEpisode(offset);
    if (id <= 0)
        return;
    const QString line =
        offset < 0 ? QStringLiteral("previous episode id=%1") : QStringLiteral("next episode id=%1");
    qCInfo(lcPlayer).noquote() << line.arg(id);
    emit m_player->episodeSelected(id);
}

void PlayerChromeWidgets::updateAutoNextButton()
{
    if (!m_autoNextButton)
        return;
    const Player::PlaybackState s = m_player->state();
    const double duration = m_player->duration();
    const double remaining = duration - m_player->position();
    const std::optional<PlaylistEpisode> next =
        m_episodePicker ? m_episodePicker->neighborItem(+1) : std::nullopt;
    // The prompt belongs to the last minute of anything longer than two minutes, and only while
    // the chrome is at most half visible. With a duration of 1800 s it can show from position 1740
    // and goes away again at 1800, when nothing remains.
    const bool show = m_episodesRowAllowed && m_fullscreenLook && m_player->chromeOpacity() <= 0.5 &&
                      (s == Player::Playing || s == Player::Paused || s == Player::Buffering) &&
                      duration > 120 && remaining > 0 && remaining <= 60 && next.has_value();
    // Only a change of the wanted state goes further; otherwise each position update would restart
    // the animations.
    if (show == m_autoNextShown)
        return;
    m_autoNextShown = show;
    if (show) {
        m_autoNextButton->setText(next->number >= 1 ? Player::tr("Next episode %1").arg(next->number)
                                                    : Player::tr("Next episode"));
        m_autoNextButton->setToolTip(xui::plainToolTip(next->title));
        qCDebug(lcPlayer).noquote() << QStringLiteral("auto-next prompt shown label=%1")
                                           .arg(util::logValue(m_autoNextButton->text()));
        // The button is laid out first because its resting place is the end of the slide, which
        // starts 12 pixels lower.
        layoutAutoNextButton();
        const QPoint place = m_autoNextButton->pos();
        m_autoNextButton->show();
        m_autoNextButton->raise();
        m_autoNextSlide->stop();
        m_autoNextSlide->setStartValue(place + QPoint(0, 12));
        m_autoNextSlide->setEndValue(place);
        m_autoNextSlide->start();
        m_autoNextFade->stop();
        // Both fades start from the present opacity, so a prompt that turns round in mid-fade does
        // not jump.
        m_autoNextFade->setStartValue(m_autoNextEffect->opacity());
        m_autoNextFade->setEndValue(1.0);
        m_autoNextFade->start();
    } else {
        m_autoNextSlide->stop();
        m_autoNextFade->stop();
        m_autoNextFade->setStartValue(m_autoNextEffect->opacity());
        m_autoNextFade->setEndValue(0.0);
        m_autoNextFade->start();
    }
}

void PlayerChromeWidgets::layoutAutoNextButton()
{
    if (!m_autoNextButton || !m_player->config().bar)
        return;
    m_autoNextButton->adjustSize();
    const int W = m_player->width();
    const int H = m_player->height();
    // Keeps 5% of the width free on the right and 60 pixels below. On a 1280 by 720 player, a
    // button of 180 by 36 lands at x 1036, y 624.
    m_autoNextButton->move(W - m_autoNextButton->width() - static_cast<int>(W * 0.05),
                           H - m_autoNextButton->height() - 60);
    if (m_autoNextButton->isVisible())
        m_autoNextButton->raise();
}

void PlayerChromeWidgets::maybeAutoAdvanceEpisode()
{
    if (!m_autoPlayNext || m_autoAdvanceFired || m_player->state() != Player::Playing || !m_episodePicker ||
        !m_episodesRowAllowed)
        return;
    const double duration = m_player->duration();
    const double remaining = duration - m_player->position();
    // With a lead of 10 s and a duration of 1500 s, this passes from position 1490 until just
    // before the end.
    if (duration <= 120 || remaining <= 0 || remaining > m_autoNextLeadSeconds)
        return;
    const int next = m_episodePicker->neighborEpisode(+1);
    if (next <= 0)
        return;
    // Set before the signal goes out, so a later position update, or a slot that leads back here,
    // does not ask for the episode twice.
    m_autoAdvanceFired = true;
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("auto-advance to next episode id=%1 lead=%2s").arg(next).arg(m_autoNextLeadSeconds);
    emit m_player->episodeSelected(next);
}

void PlayerChromeWidgets::toggleEpisodePicker()
{
    if (!m_episodePicker || m_episodePicker->seasons().isEmpty())
        return;
    if (m_episodePicker->isOpened()) {
        m_episodePicker->close();
        return;
    }
    closeOtherOverlays(m_episodePicker);
    m_episodePicker->showPicker();
    hideChromeForModal();
}

void PlayerChromeWidgets::onRenderersChanged(const QStringList &names)
{
    // Stored first, because maybeAutoResumeCast looks for the last device in this list.
    m_castDevices = names;
    qCDebug(lcPlayer).noquote() << QStringLiteral("cast devices count=%1 names=%2")
                                       .arg(names.size())
                                       .arg(util::logValue(names.join(QStringLiteral(", "))));
    if (m_castOverlay && m_castOverlay->isVisible())
        m_castOverlay->setDevices(names);
    maybeAutoResumeCast();
}

void PlayerChromeWidgets::onCastingChanged(const QString &device)
{
    // An empty name means local playback. It leaves lastDevice as it was; only a real device
    // replaces it.
    m_castDevice = device;
    // Back to local playback: a movie continues where the renderer left it.
    if (device.isEmpty())
        m_player->beginCastTransition(m_player->position());
    else
        CastRegistry::instance()->lastDevice = device;
    if (m_castOverlay)
        m_castOverlay->setConnectedDevice(device);
    if (m_controlBar)
        m_controlBar->setCasting(!device.isEmpty());
    if (m_castStatus) {
        if (device.isEmpty()) {
            m_castStatus->hide();
        } else {
            refreshCastStatusText();
            m_castStatus->setGeometry(m_player->surface()->rect());
            m_castStatus->show();
            m_castStatus->raise();
        }
    }
    if (!device.isEmpty())
        m_idleLogo->hide();
    qCInfo(lcPlayer).noquote() << QStringLiteral("casting target=%1")
                                      .arg(util::logValue(device.isEmpty() ? QStringLiteral("local")
                                                                           : device));
}

void PlayerChromeWidgets::maybeAutoResumeCast()
{
    if (m_player->isShutDown() || !m_player->surface())
        return;
    const QString last = CastRegistry::instance()->lastDevice;
    // The connected device is skipped, or every change of the list would cast to it again. A
    // device that is not in the list yet is tried when a later list contains it.
    if (last.isEmpty() || last == m_castDevice || !m_castDevices.contains(last) || m_player->isStoppedState())
        return;
    qCInfo(lcPlayer).noquote() << QStringLiteral("auto-resuming cast device=%1").arg(util::logValue(last));
    m_player->beginCastTransition();
    m_player->surface()->castToRenderer(last);
}

} // namespace player
