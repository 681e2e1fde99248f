// When the player's status cards show, and the offer to resume a title.
#include "player/ui/Player.h"

#include "core/log/LogCategories.h"
#include "player/ui/PlayerTokens.h"
#include "player/video/VideoSurface.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

#include <cmath>

namespace player {

// A visible error card overrides every reason to buffer, so the spinner and an error are not
// wanted together. Otherwise one flag of the four is enough.
bool Player::bufferingConditionHolds() const
{
    if (cardVisible(Card::Error))
        return false;
    return m_engineBuffering || m_awaitingFirstFrame || m_openingPhase || m_pictureStalled;
}

// Showing is immediate, hiding is delayed: a true condition brings the card up in this call, while
// a false one only starts m_bufferingHideTimer, or hides at once when there is no timer.
void Player::updateBufferingVisibility()
{
    if (!hasCard(Card::Buffering))
        return;
    if (bufferingConditionHolds()) {
        // A countdown left running would cut the next one short, because an active timer is not
        // restarted below.
        if (m_bufferingHideTimer)
            m_bufferingHideTimer->stop();
        showCard(Card::Buffering);
        return;
    }
    if (!cardVisible(Card::Buffering))
        return;
    // Hidden only once the condition stayed false for a moment, so a
    // buffering that ends and starts again does not blink the spinner.
    if (!m_bufferingHideTimer)
        commitBufferingHide();
    else if (!m_bufferingHideTimer->isActive())
        m_bufferingHideTimer->start(m_timing.bufferingHideMs);
}

void Player::commitBufferingHide()
{
    if (!hasCard(Card::Buffering))
        return;
    // Asked again because a reason to buffer may have come back since the hide was scheduled.
    if (bufferingConditionHolds()) {
        showCard(Card::Buffering);
        return;
    }
    const bool wasVisible = cardVisible(Card::Buffering);
    hideCard(Card::Buffering);
    if (wasVisible && m_surface) {
        // No trace of the spinner may stay on the video.
        m_surface->update();
        if (QWidget *rw = m_surface->renderWidget())
            rw->update();
    }
}

// Uses the position as proof of playback after a resume: if it has moved by more than 0.05 when
// the timer fires, flags that still claim a wait are out of date and are cleared. From 12.00 to
// 12.04 nothing happens; from 12.00 to 13.50 they are cleared. A move backwards counts too.
void Player::resyncBufferingAfterResume()
{
    const double before = m_position;
    QPointer<Player> self(this);
    QTimer::singleShot(m_timing.resyncAfterResumeMs, this, [self, before] {
        if (!self || self->m_shutDown)
            return;
        Player *p = self;
        if (std::abs(p->m_position - before) <= 0.05)
            return;
        const bool wasAwaiting = p->m_awaitingFirstFrame;
        p->m_awaitingFirstFrame = false;
        if (p->m_engineBuffering) {
            p->m_engineBuffering = false;
            p->m_openProgressSeen = true;
        } else if (!p->m_openProgressSeen) {
            p->m_openProgressSeen = true;
        } else if (!wasAwaiting) {
            // Nothing was changed above: the engine was not buffering, progress was already noted
            // and no first frame was awaited. The opening and the spinner need no second look.
            return;
        }
        p->maybeFinishOpening();
        p->updateBufferingVisibility();
    });
}

void Player::updateIdleLogo()
{
    if (!m_chrome)
        return;
    const bool show = (m_state == Idle || m_state == Stopped || m_state == Ended) && m_config.idleLogo &&
                      (!hasCard(Card::Poster) || !cardVisible(Card::Poster)) && m_castDevice.isEmpty();
    m_chrome->setCardVisible(Card::IdleLogo, show);
    if (show)
        m_chrome->layoutChildren();
}

// Builds the texts again through tr() on each call, so they follow the current language;
// m_errorDetail is passed on as stored. A kind other than 1, 2 or 3 leaves the card as it is.
void Player::refreshPlayerErrorOverlay()
{
    switch (m_errorKind) {
    case 1:
        m_chrome->showError(tr("Could not play stream"), m_errorDetail);
        break;
    case 2:
        m_chrome->showError(tr("Stream did not start"), tr("Timed out waiting for the stream"));
        break;
    case 3:
        m_chrome->showError(tr("Playback interrupted"), m_errorDetail);
        break;
    default:
        break;
    }
}

// Compares what should show with what does show and acts only on a difference, so repeated calls
// are harmless.
void Player::syncEndedOverlay()
{
    if (!hasCard(Card::Ended))
        return;
    const bool should = m_state == Ended && !isLiveStream() && !m_endedOverlaySuppressed &&
                        !m_endedOverlayDismissed && m_displayMode != Hidden;
    const bool visible = cardVisible(Card::Ended);
    if (should && !visible) {
        qCInfo(lcPlayer) << "vod/series ended, showing replay overlay";
        m_chrome->closeOtherCards(Card::Ended);
        m_chrome->placeCard(Card::Ended);
        showCard(Card::Ended);
        // The hide timer and the fade stop before the opacity is set, or a running fade could
        // write its own value over the 0.
        m_chromeHideTimer->stop();
        m_chromeFade->stop();
        setChromeOpacity(0.0);
    } else if (!should && visible) {
        hideCard(Card::Ended);
    }
}

void Player::setEndedOverlaySuppressed(bool suppressed)
{
    if (suppressed == m_endedOverlaySuppressed)
        return;
    m_endedOverlaySuppressed = suppressed;
    syncEndedOverlay();
}

void Player::onEndedReplay()
{
    qCInfo(lcPlayer) << "replay requested from ended overlay";
    hideCard(Card::Ended);
    emit restartRequested();
}

void Player::onEndedDismissed()
{
    // Keeps syncEndedOverlay from bringing the card back for as long as the flag is set.
    m_endedOverlayDismissed = true;
    hideCard(Card::Ended);
    showChrome();
}

void Player::offerResume()
{
    if (m_castTransition || !m_resumeOfferPending || !hasCard(Card::Resume))
        return;
    // The offer is used up before the picker is checked, so one skipped for an open picker is not
    // made later unless the flag is set again. The returns above leave it pending.
    m_resumeOfferPending = false;
    if (cardVisible(Card::EpisodePicker)) {
        qCInfo(lcPlayer) << "resume prompt skipped while episode picker open";
        return;
    }
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("resume offering position seconds=%1").arg(m_context.resumeSeconds);
    m_chrome->closeOtherCards(Card::Resume);
    m_chrome->placeCard(Card::Resume);
    m_chrome->showResumeOffer(m_context.resumeSeconds, m_duration);
    showCard(Card::Resume);
    showChrome();
}

void Player::onResumeContinue()
{
    double target = m_context.resumeSeconds;
    // Stops one second short of the end: resuming at 3599.5 of 3600 seeks to 3599. A duration of 1
    // or less, such as one not known yet, sets no limit.
    if (m_duration > 1.0)
        target = std::min(target, m_duration - 1.0);
    if (target > 0) {
        if (m_engineSeekable) {
            qCInfo(lcPlayer).noquote() << QStringLiteral("resume seeking to seconds=%1").arg(target);
            if (!m_shutDown)
                m_surface->setPosition(target);
            m_chrome->setSeekPosition(target);
        } else {
            qCInfo(lcPlayer).noquote()
                << QStringLiteral("resume deferred until seekable seconds=%1").arg(target);
            // Kept for later, since the engine cannot seek yet.
            m_pendingSeekSeconds = target;
        }
    }
    hideCard(Card::Resume);
    showChrome();
    scheduleChromeHide();
}

void Player::onResumeDismissed()
{
    if (!isStoppedState())
        emit resumeDeclined();
    showChrome();
    scheduleChromeHide();
}

void Player::beginCastTransition(double continueAtSeconds)
{
    // Only a position above zero in a stream that is not live is kept; otherwise an earlier
    // pending seek stays untouched.
    if (continueAtSeconds >= 0 && !isLiveStream() && continueAtSeconds > 0)
        m_pendingSeekSeconds = continueAtSeconds;
    // While this is set, offerResume returns early and the stall watch is not armed.
    m_castTransition = true;
    m_castTransitionTimer->start(10000);
}

void Player::endCastTransition()
{
    m_castTransition = false;
    m_castTransitionTimer->stop();
}

void Player::onCastTransitionTimeout()
{
    if (!m_castTransition)
        return;
    qCWarning(lcPlayer).noquote() << QStringLiteral("cast transition timed out; reverting to local");
    // The flag is cleared first, so whatever stopCasting sets off no longer finds a transition
    // under way.
    endCastTransition();
    if (!m_shutDown)
        m_surface->stopCasting();
    // showNotice lays the children out and takes the chrome away at once.
    showNotice(QStringLiteral(":/icons/cast.svg"), tr("Casting failed"),
               tr("Couldn't reach the device. Back to local playback."), tok::accent());
}

} // namespace player
