// The dashboard's start-up logo cover and its floating add button with the
// guidance that points at it while the list is empty.
#include "ui/pages/dashboard/DashboardPage.h"

#include "kit/KitTheme.h"
#include "kit/widgets/AttentionBeacon.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/Spinner.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLogoHeight = 52;
constexpr int kLogoFadeMs = 150;
constexpr int kFabSide = 52;
constexpr int kFabMargin = 32;

} // namespace

// Builds the logo cover, add button, beacon and guidance arrow once, all hidden. The other methods
// here use these pointers mostly without null checks, so this must run before them, and m_content
// must already exist because it is the parent of the last three.
void DashboardPage::buildStartupOverlays()
{
    // The cover has the page's own background; only the logo on it fades,
    // so each frame of the fade redraws the logo, not the whole page.
    m_startupLogo = new QWidget(this);
    m_startupLogo->setObjectName(QStringLiteral("DashboardStartupLogo"));
    m_startupLogo->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_startupLogo, [] {
        return QStringLiteral("QWidget#DashboardStartupLogo { background: %1; }")
            .arg(xui::kit::qss(theme::roles()->bgApp));
    });
    auto *logoLayout = new QVBoxLayout(m_startupLogo);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    // The stretches of 2 above and 3 below put the logo a little over the middle: 500 px of spare
    // height become 200 above and 300 below.
    logoLayout->addStretch(2);
    m_startupLogoLabel = new QLabel(m_startupLogo);
    m_startupLogoLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_startupLogoLabel->setAlignment(Qt::AlignCenter);
    logoLayout->addWidget(m_startupLogoLabel, 0, Qt::AlignHCenter);
    logoLayout->addStretch(3);
    auto renderLogo = [this] {
        m_startupLogoLabel->setPixmap(svg::renderToHeight(theme::logoAlias(), kLogoHeight));
    };
    renderLogo();
    theme::connectAppearance(m_startupLogoLabel, renderLogo);
    m_startupLogo->hide();

    m_fab = new QPushButton(m_content);
    m_fab->setObjectName(QStringLiteral("DashboardFab"));
    m_fab->setFixedSize(kFabSide, kFabSide);
    m_fab->setCursor(Qt::PointingHandCursor);
    m_fab->setIconSize(QSize(24, 24));
    // m_fabPixmap keeps the upright icon in the current theme colour. applyFabIcon turns that copy
    // each time, so rounding and blur do not build up from one animation step to the next.
    auto makeFabPixmap = [this] {
        m_fabPixmap = svg::tinted(QStringLiteral(":/icons/plus.svg"),
                                  xui::kit::color(theme::roles()->textOnAccent), QSize(24, 24));
        applyFabIcon();
    };
    makeFabPixmap();
    theme::connectAppearance(m_fab, makeFabPixmap);
    // A radius of 26 is half of the 52 px side, which makes the button a circle; change it
    // together with kFabSide.
    theme::applyThemedStyleSheet(m_fab, [] {
        return QStringLiteral(
                   "QPushButton#DashboardFab {  background: %1;  border: none;  border-radius: %2px;}"
                   "QPushButton#DashboardFab:hover   { background: %3; }"
                   "QPushButton#DashboardFab:pressed { background: %4; }")
            .arg(xui::kit::qss(xui::kit::accent()))
            .arg(26)
            .arg(xui::kit::qss(xui::kit::accentHover()), xui::kit::qss(xui::kit::accentPressed()));
    });
    m_fabSpin = new QVariantAnimation(this);
    m_fabSpin->setDuration(260);
    // Each step stores the angle it has reached, so a spin stopped halfway leaves spinFab the
    // right place to start from.
    connect(m_fabSpin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fabAngle = value.toDouble();
        applyFabIcon();
    });
    m_fab->installEventFilter(this);
    m_fab->hide();

    m_beacon = new xui::AttentionBeacon(m_content);
    // The beacon's core has the button's own size, so the two coincide once positionFab has
    // centred one on the other.
    m_beacon->setCoreDiameter(kFabSide);
    m_beacon->hide();
    m_guidanceArrow = new xui::GuidanceArrow(QString(), m_content);
    m_guidanceArrow->hide();
}

// isHidden() reads the cover's own flag, so the answer is also true while the page itself is not
// on screen yet.
bool DashboardPage::isStartupLogoVisible() const
{
    return !m_startupLogo->isHidden();
}

void DashboardPage::updateStartupLogoGeometry()
{
    m_startupLogo->setGeometry(QRect(QPoint(0, 0), size()));
}

// Puts the page into its start-up state: panes and button hidden, the cover fitted to the page and
// raised above its siblings. Calling it again while the cover is up reuses the effect and sets the
// logo back to full opacity.
void DashboardPage::showStartupLogo()
{
    for (QWidget *pane : {m_listPane, m_emptyPane, m_errorPane, m_loadingPane})
        pane->hide();
    m_loadingSpinner->stop();
    m_fab->hide();
    updateStartupLogoGeometry();
    if (!m_startupLogoEffect) {
        m_startupLogoEffect = new QGraphicsOpacityEffect(m_startupLogoLabel);
        m_startupLogoLabel->setGraphicsEffect(m_startupLogoEffect);
    }
    m_startupLogoEffect->setOpacity(1.0);
    m_startupLogo->show();
    m_startupLogo->raise();
}

// Both ways out call showLoading() and then emit startupLogoFadedOut(). With the cover already
// hidden this happens before the call returns, so a receiver must be connected beforehand;
// otherwise it happens when the 150 ms fade finishes.
void DashboardPage::fadeOutStartupLogo()
{
    if (m_startupLogo->isHidden()) {
        showLoading();
        emit startupLogoFadedOut();
        return;
    }
    if (!m_startupLogoEffect) {
        m_startupLogoEffect = new QGraphicsOpacityEffect(m_startupLogoLabel);
        m_startupLogoLabel->setGraphicsEffect(m_startupLogoEffect);
    }
    auto *fade = new QPropertyAnimation(m_startupLogoEffect, "opacity", this);
    fade->setDuration(kLogoFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // The cover goes first, then the loading state appears, and the signal comes last so that its
    // receivers find the page already switched over.
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        hideStartupLogo();
        showLoading();
        emit startupLogoFadedOut();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void DashboardPage::hideStartupLogo()
{
    if (m_startupLogo->isHidden())
        return;
    // Removing the effect deletes it.
    m_startupLogoLabel->setGraphicsEffect(nullptr);
    // A null pointer tells the next showStartupLogo or fadeOutStartupLogo to make a new effect
    // instead of using the deleted one.
    m_startupLogoEffect = nullptr;
    m_startupLogo->hide();
    // Activating the layout now settles the list's geometry at once instead of on a later pass of
    // the event loop, after the cover is gone.
    if (!m_listPane->isHidden() && m_listPane->layout())
        m_listPane->layout()->activate();
}

// Does nothing while the button is hidden, so show the button, and the beacon or arrow if wanted,
// before calling it. In a content area of 1000 x 700 the button lands at (916, 616) and its centre
// at (942, 642), which is where the beacon is centred.
void DashboardPage::positionFab()
{
    if (m_fab->isHidden())
        return;
    m_fab->move(m_content->width() - m_fab->width() - kFabMargin,
                m_content->height() - m_fab->height() - kFabMargin);
    const QPoint fabCentre(m_fab->x() + m_fab->width() / 2, m_fab->y() + m_fab->height() / 2);
    if (!m_beacon->isHidden()) {
        m_beacon->move(fabCentre - QPoint(m_beacon->width() / 2, m_beacon->height() / 2));
        m_beacon->raise();
    }
    if (!m_guidanceArrow->isHidden()) {
        // The arrow's width and height enter the position below, so its size must be up to date
        // first. An arrow 200 px wide beside a centre at x 942 starts at 942 - 200 - 52 = 690; in
        // a narrow page it stops at 16.
        m_guidanceArrow->adjustSize();
        m_guidanceArrow->move(std::max(16, fabCentre.x() - m_guidanceArrow->width() - 52),
                              std::max(0, m_fab->y() - m_guidanceArrow->height() + 28));
        m_guidanceArrow->raise();
    }
    // Raised last, the button stays above the beacon and the arrow.
    m_fab->raise();
}

void DashboardPage::spinFab(double angle)
{
    // qFuzzyCompare is relative and useless against 0, hence the 1 added to both sides. A running
    // spin is redirected even if it happens to pass through the wanted angle at this moment.
    if (qFuzzyCompare(m_fabAngle + 1, angle + 1) && m_fabSpin->state() != QAbstractAnimation::Running)
        return;
    m_fabSpin->stop();
    // Starting from the current angle avoids a jump when the pointer leaves early: at 60 degrees
    // the way back runs from 60 to 0.
    m_fabSpin->setStartValue(m_fabAngle);
    m_fabSpin->setEndValue(angle);
    // Turning up overshoots a little and settles; turning back just slows down.
    m_fabSpin->setEasingCurve(angle > m_fabAngle ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
    m_fabSpin->start();
}

void DashboardPage::applyFabIcon()
{
    if (!m_fab || m_fabPixmap.isNull())
        return;
    // At rest the original pixmap is used directly, which spares the resampling and keeps the icon
    // sharp.
    if (std::abs(m_fabAngle) < 1e-12) {
        m_fab->setIcon(QIcon(m_fabPixmap));
        return;
    }
    QPixmap turned(m_fabPixmap.size());
    turned.setDevicePixelRatio(m_fabPixmap.devicePixelRatio());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const double ratio = m_fabPixmap.devicePixelRatio();
    // The painter works in logical pixels while the pixmap's width counts device pixels: 48 at a
    // ratio of 2 gives 48 / 4 = 12, the middle of a 24 px icon.
    const QPointF centre(m_fabPixmap.width() / (2 * ratio), m_fabPixmap.height() / (2 * ratio));
    painter.translate(centre);
    painter.rotate(m_fabAngle);
    painter.translate(-centre);
    painter.drawPixmap(0, 0, m_fabPixmap);
    painter.end();
    m_fab->setIcon(QIcon(turned));
}

// Ends the guidance but leaves the button itself as it is.
void DashboardPage::calmFabGuidance()
{
    m_beacon->stop();
    m_beacon->hide();
    m_guidanceArrow->hide();
}

// Watches without consuming: the events go on to their widgets. While the add dialog is open a
// Leave is ignored, so the icon keeps its turned position.
bool DashboardPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        positionFab();
        updateStartupLogoGeometry();
    } else if (watched == m_fab && event->type() == QEvent::Enter) {
        spinFab(90);
    } else if (watched == m_fab && event->type() == QEvent::Leave && !m_addDialogOpen) {
        spinFab(0);
    }
    return QWidget::eventFilter(watched, event);
}

void DashboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateStartupLogoGeometry();
}

void DashboardPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateStartupLogoGeometry();
    // A spontaneous show comes from the window system, such as a restored window; the sync ages
    // are refreshed just for shows made by the application.
    if (!event->spontaneous())
        m_carousel->refreshSyncTimes();
}
