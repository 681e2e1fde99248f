// The dashboard's start-up logo cover and its floating add button with the
// guidance that points at it while the list is empty.
#include "ui/pages/dashboard/DashboardPage.h"

#include "ui/kit/KitTheme.h"
#include "ui/kit/widgets/AttentionBeacon.h"
#include "ui/kit/widgets/GuidanceArrow.h"
#include "ui/kit/widgets/Spinner.h"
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

void DashboardPage::buildStartupOverlays()
{
    startupLogo = new QWidget(this);
    startupLogo->setObjectName(QStringLiteral("DashboardStartupLogo"));
    startupLogo->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(startupLogo, [] {
        return QStringLiteral("QWidget#DashboardStartupLogo { background: %1; }")
            .arg(xui::kit::qss(theme::roles()->bgApp));
    });
    auto *logoLayout = new QVBoxLayout(startupLogo);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->addStretch(2);
    startupLogoLabel = new QLabel(startupLogo);
    startupLogoLabel->setAttribute(Qt::WA_TranslucentBackground);
    startupLogoLabel->setAlignment(Qt::AlignCenter);
    logoLayout->addWidget(startupLogoLabel, 0, Qt::AlignHCenter);
    logoLayout->addStretch(3);
    auto renderLogo = [this] {
        startupLogoLabel->setPixmap(svg::renderToHeight(theme::logoAlias(), kLogoHeight));
    };
    renderLogo();
    theme::connectAppearance(startupLogoLabel, renderLogo);
    startupLogo->hide();

    fab = new QPushButton(content);
    fab->setObjectName(QStringLiteral("DashboardFab"));
    fab->setFixedSize(kFabSide, kFabSide);
    fab->setCursor(Qt::PointingHandCursor);
    fab->setIconSize(QSize(24, 24));
    auto makeFabPixmap = [this] {
        fabPixmap = svg::tinted(QStringLiteral(":/icons/plus.svg"),
                                xui::kit::color(theme::roles()->textOnAccent), QSize(24, 24));
        applyFabIcon();
    };
    makeFabPixmap();
    theme::connectAppearance(fab, makeFabPixmap);
    theme::applyThemedStyleSheet(fab, [] {
        return QStringLiteral(
                   "QPushButton#DashboardFab {  background: %1;  border: none;  border-radius: %2px;}"
                   "QPushButton#DashboardFab:hover   { background: %3; }"
                   "QPushButton#DashboardFab:pressed { background: %4; }")
            .arg(xui::kit::qss(xui::kit::accent()))
            .arg(26)
            .arg(xui::kit::qss(xui::kit::accentHover()), xui::kit::qss(xui::kit::accentPressed()));
    });
    fabSpin = new QVariantAnimation(this);
    fabSpin->setDuration(260);
    connect(fabSpin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        fabAngle = value.toDouble();
        applyFabIcon();
    });
    fab->installEventFilter(this);
    fab->hide();

    beacon = new xui::AttentionBeacon(content);
    beacon->setCoreDiameter(kFabSide);
    beacon->hide();
    guidanceArrow = new xui::GuidanceArrow(QString(), content);
    guidanceArrow->hide();
}

bool DashboardPage::isStartupLogoVisible() const
{
    return !startupLogo->isHidden();
}

void DashboardPage::updateStartupLogoGeometry()
{
    startupLogo->setGeometry(QRect(QPoint(0, 0), size()));
}

void DashboardPage::showStartupLogo()
{
    for (QWidget *pane : {listPane, emptyPane, errorPane, loadingPane})
        pane->hide();
    loadingSpinner->stop();
    fab->hide();
    updateStartupLogoGeometry();
    if (!startupLogoEffect) {
        startupLogoEffect = new QGraphicsOpacityEffect(startupLogo);
        startupLogo->setGraphicsEffect(startupLogoEffect);
    }
    startupLogoEffect->setOpacity(1.0);
    startupLogo->show();
    startupLogo->raise();
}

void DashboardPage::fadeOutStartupLogo()
{
    if (startupLogo->isHidden()) {
        showLoading();
        emit startupLogoFadedOut();
        return;
    }
    if (!startupLogoEffect) {
        startupLogoEffect = new QGraphicsOpacityEffect(startupLogo);
        startupLogo->setGraphicsEffect(startupLogoEffect);
    }
    auto *fade = new QPropertyAnimation(startupLogoEffect, "opacity", this);
    fade->setDuration(kLogoFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        hideStartupLogo();
        showLoading();
        emit startupLogoFadedOut();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void DashboardPage::hideStartupLogo()
{
    if (startupLogo->isHidden())
        return;
    // Removing the effect deletes it.
    startupLogo->setGraphicsEffect(nullptr);
    startupLogoEffect = nullptr;
    startupLogo->hide();
    if (!listPane->isHidden() && listPane->layout())
        listPane->layout()->activate();
}

void DashboardPage::positionFab()
{
    if (fab->isHidden())
        return;
    fab->move(content->width() - fab->width() - kFabMargin, content->height() - fab->height() - kFabMargin);
    const QPoint fabCentre(fab->x() + fab->width() / 2, fab->y() + fab->height() / 2);
    if (!beacon->isHidden()) {
        beacon->move(fabCentre - QPoint(beacon->width() / 2, beacon->height() / 2));
        beacon->raise();
    }
    if (!guidanceArrow->isHidden()) {
        guidanceArrow->adjustSize();
        guidanceArrow->move(std::max(16, fabCentre.x() - guidanceArrow->width() - 52),
                            std::max(0, fab->y() - guidanceArrow->height() + 28));
        guidanceArrow->raise();
    }
    fab->raise();
}

void DashboardPage::spinFab(double angle)
{
    if (qFuzzyCompare(fabAngle + 1, angle + 1) && fabSpin->state() != QAbstractAnimation::Running)
        return;
    fabSpin->stop();
    fabSpin->setStartValue(fabAngle);
    fabSpin->setEndValue(angle);
    fabSpin->setEasingCurve(angle > fabAngle ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
    fabSpin->start();
}

void DashboardPage::applyFabIcon()
{
    if (!fab || fabPixmap.isNull())
        return;
    if (std::abs(fabAngle) < 1e-12) {
        fab->setIcon(QIcon(fabPixmap));
        return;
    }
    QPixmap turned(fabPixmap.size());
    turned.setDevicePixelRatio(fabPixmap.devicePixelRatio());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const double ratio = fabPixmap.devicePixelRatio();
    const QPointF centre(fabPixmap.width() / (2 * ratio), fabPixmap.height() / (2 * ratio));
    painter.translate(centre);
    painter.rotate(fabAngle);
    painter.translate(-centre);
    painter.drawPixmap(0, 0, fabPixmap);
    painter.end();
    fab->setIcon(QIcon(turned));
}

void DashboardPage::calmFabGuidance()
{
    beacon->stop();
    beacon->hide();
    guidanceArrow->hide();
}

bool DashboardPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content && event->type() == QEvent::Resize) {
        positionFab();
        updateStartupLogoGeometry();
    } else if (watched == fab && event->type() == QEvent::Enter) {
        spinFab(90);
    } else if (watched == fab && event->type() == QEvent::Leave && !addDialogOpen) {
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
    if (!event->spontaneous())
        carousel->refreshSyncTimes();
}
