/*
 * Runs a timed offer to resume playback and reports how it ended. showFor stores the position and
 * duration, fills the countdown and shows the card; a one-second timer then drives onTick until
 * the count reaches zero and the card closes. All endings meet in close(), which emits dismissed
 * unless the Continue button has set m_resolved first. The progress bar is a passive child that is
 * shown only while position and duration make a usable fraction.
 */
#include "player/ui/ResumeOverlay.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/Format.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/PromptCardLayout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Equal when the difference, times 10^12, does not exceed the smaller magnitude.
bool fuzzySame(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

ResumeProgress::ResumeProgress(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(4);
    // Clicks on the bar fall through to the card beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ResumeProgress::setFraction(double fraction)
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    // Adding 1 to both sides keeps the relative comparison usable near zero, where the tolerance
    // would otherwise shrink to nothing.
    if (fuzzySame(f + 1.0, m_fraction + 1.0))
        return;
    m_fraction = f;
    update();
}

void ResumeProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double r = height() / 2.0;
    QColor track = tok::c(tok::textPrimary());
    track.setAlpha(38);
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(rect()), r, r);
    const double filled = m_fraction * width();
    // A fill of one pixel or less is left out: at a width of 300, a fraction of 0.003 gives 0.9
    // and only the track is drawn.
    if (filled > 1.0) {
        p.setBrush(tok::accent());
        p.drawRoundedRect(QRectF(0, 0, filled, height()), r, r);
    }
}

ResumeOverlay::ResumeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("ResumeOverlay"));
    const PromptCardTop top = buildPromptCardTop(this);
    m_titleLabel = top.titleLabel;
    m_closeButton = top.closeButton;
    m_bodyLabel = top.bodyLabel;

    top.layout->addSpacing(4);
    m_progress = new ResumeProgress(this);
    // Stays hidden until refreshProgress has a position and a longer duration.
    m_progress->hide();
    top.layout->addWidget(m_progress);
    top.layout->addSpacing(4);

    m_continueButton = addPromptCardAction(this, top.layout, Qt::NoFocus);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ResumeOverlay::onTick);
    connect(m_continueButton, &QPushButton::clicked, this, [this] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("resume continue");
        // Must be set before the signal, so that a close() called from a connected slot does not
        // also emit dismissed.
        m_resolved = true;
        m_timer->stop();
        emit continueRequested();
    });
    // makeCloseButton already connected close(); this runs after it.
    connect(m_closeButton, &xui::IconButton::clicked, this, [this] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("resume dismissed");
        m_timer->stop();
    });

    applyButtonStyles();
    theme::connectAppearance(this, [this] {
        // The button's style sheet is a finished string with its colours already resolved, so it
        // has to be built again when the appearance changes.
        applyButtonStyles();
        m_progress->update();
    });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

int ResumeOverlay::widthFor(int areaWidth, double scale)
{
    return promptCardWidth(areaWidth, scale, 320, 420);
}

void ResumeOverlay::showFor(double positionSeconds, double durationSeconds)
{
    m_resolved = false;
    m_position = positionSeconds;
    m_duration = durationSeconds;
    refreshProgress();
    // Filled before show(), because onShown starts the timer only for a count above zero. A new
    // offer on a visible card starts again from 10.
    m_countdown = kCountdownSeconds;
    updateCountdown();
    show();
    raise();
    // A timer that already runs keeps its phase.
    if (isVisible() && !m_timer->isActive())
        m_timer->start();
}

void ResumeOverlay::setDuration(double seconds)
{
    // Durations of up to one second count as unknown, so they do not overwrite a usable one.
    if (seconds <= 1.0 || fuzzySame(seconds, m_duration))
        return;
    m_duration = seconds;
    refreshProgress();
}

void ResumeOverlay::fitToContainer(const QSize &area)
{
    setFixedWidth(widthFor(area.width(), scale()));
}

void ResumeOverlay::close()
{
    // A card that is already hidden emits no dismissed, so closing twice reports only once.
    if (!isVisible()) {
        OverlayCard::close();
        return;
    }
    // Read before the base class closes the card, so that the decision rests on the state at the
    // time of the call even if the flag changes during the close.
    const bool resolved = m_resolved;
    OverlayCard::close();
    if (!resolved)
        emit dismissed();
}

void ResumeOverlay::onTick()
{
    // Starting from 10, nine ticks show 9 down to 1 and the tenth closes the card, so a tick never
    // puts 0 on the button.
    --m_countdown;
    if (m_countdown > 0) {
        updateCountdown();
        return;
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("resume offer expired, dismissing");
    m_timer->stop();
    close();
}

void ResumeOverlay::refreshProgress()
{
    m_bodyLabel->setText(tr("You left off at %1.").arg(fmt::formatClock(static_cast<qint64>(m_position))));
    // A position of 600 in a duration of 2400 fills a quarter of the bar. A position at or beyond
    // the duration hides the bar and leaves only the text.
    if (m_duration > 1.0 && m_position > 0.0 && m_duration > m_position) {
        m_progress->setFraction(std::min(m_position / m_duration, 1.0));
        m_progress->show();
    } else {
        m_progress->hide();
    }
}

void ResumeOverlay::updateCountdown()
{
    m_continueButton->setText(tr("Continue · %1").arg(m_countdown));
}

void ResumeOverlay::applyButtonStyles()
{
    stylePromptCardAction(this, m_continueButton);
}

void ResumeOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Continue watching?"));
    // Before the first offer the position is 0 and the body label stays empty.
    if (m_position > 0.0)
        refreshProgress();
    updateCountdown();
}

void ResumeOverlay::onShown()
{
    // Also covers a card that is hidden and shown again without showFor: the count goes on from
    // where it stopped. After an expiry it is 0 and the timer stays off.
    if (m_countdown > 0 && !m_timer->isActive())
        m_timer->start();
}

void ResumeOverlay::onHidden()
{
    // Keeps an offer from running out while nobody can see it.
    m_timer->stop();
}

void ResumeOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    scalePromptCardFonts(this, m_titleLabel, m_bodyLabel, m_continueButton);
    // The button's height and corner radius depend on the scale as well, not just its font.
    applyButtonStyles();
}

void ResumeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
