/*
 * Shows a page with a title and a notice beneath a logo cover that can be raised and faded out.
 * The kind of notice is kept as state and its text derived from it, so a language change redraws
 * the same message. The cover leaves either through the fade, which ends in startupLogoFadedOut,
 * or at once when an error has to be shown.
 */
#include "ui/shell/DashboardPlaceholder.h"

#include "core/i18n/Language.h"
#include "ui/kit/KitTheme.h"
#include "ui/kit/widgets/Text.h"

#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

DashboardPlaceholder::DashboardPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 28);
    layout->setSpacing(12);
    m_title = new xui::Text(QString(), xui::Text::Variant::HeadlineMedium, this);
    m_notice = new xui::Text(QString(), xui::Text::Variant::BodyMedium, xui::Text::Tone::Secondary, this);
    m_notice->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_notice);
    layout->addStretch();

    // The logo cover fills the page and sits above its content.
    m_logoCover = new QWidget(this);
    m_logoCover->setObjectName(QStringLiteral("StartupLogoCover"));
    m_logoCover->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_logoCover, [] {
        return QStringLiteral("QWidget#StartupLogoCover { background: %1; }")
            .arg(xui::kit::qss(theme::roles()->bgApp));
    });
    auto *coverLayout = new QVBoxLayout(m_logoCover);
    m_logo = new QLabel(m_logoCover);
    m_logo->setAlignment(Qt::AlignCenter);
    coverLayout->addWidget(m_logo, 1, Qt::AlignCenter);
    m_logoOpacity = new QGraphicsOpacityEffect(m_logoCover);
    m_logoOpacity->setOpacity(1.0);
    m_logoCover->setGraphicsEffect(m_logoOpacity);
    m_logoFade = new QPropertyAnimation(m_logoOpacity, "opacity", this);
    m_logoFade->setDuration(kLogoFadeMs);
    m_logoFade->setEasingCurve(QEasingCurve::OutCubic);
    m_logoFade->setStartValue(1.0);
    m_logoFade->setEndValue(0.0);
    // Stopping the animation by hand does not emit finished, so this runs only when a fade reaches
    // its end.
    connect(m_logoFade, &QPropertyAnimation::finished, this, [this] {
        m_logoCover->hide();
        emit startupLogoFadedOut();
    });
    m_logoCover->hide();

    applyLogo();
    theme::connectAppearance(this, [this] { applyLogo(); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Runs again on each appearance change, as the logo may differ. The size is in logical pixels: at
// a device ratio of 1.5 it asks for 330 by 84 real ones.
void DashboardPlaceholder::applyLogo()
{
    const QSize size(220, 56);
    m_logo->setPixmap(QIcon(theme::logoAlias()).pixmap(size, devicePixelRatioF()));
}

void DashboardPlaceholder::retranslateUi()
{
    m_title->setText(tr("Playlists"));
    switch (m_noticeKind) {
    case Notice::None:
        m_notice->setText(QString());
        break;
    case Notice::Connection:
        m_notice->setText(tr("Could not reach the Lumivex service. Check your connection and try again."));
        break;
    case Notice::Maintenance:
        m_notice->setText(tr("The Lumivex service is under maintenance. Please try again in a few minutes."));
        break;
    }
}

// A fade still running would go on lowering the opacity and hide the cover at its end, so it is
// stopped first.
void DashboardPlaceholder::showStartupLogo()
{
    m_logoFade->stop();
    m_logoOpacity->setOpacity(1.0);
    m_logoCover->setGeometry(rect());
    m_logoCover->show();
    m_logoCover->raise();
}

void DashboardPlaceholder::fadeOutStartupLogo()
{
    // With no cover there is nothing to fade, but whoever waits for the signal must still get it.
    // isVisibleTo ignores whether the page itself is on screen.
    if (!m_logoCover->isVisibleTo(this)) {
        emit startupLogoFadedOut();
        return;
    }
    m_logoFade->stop();
    m_logoFade->start();
}

bool DashboardPlaceholder::isStartupLogoVisible() const
{
    return m_logoCover->isVisibleTo(this);
}

// The cover would hide the notice, so it goes at once, without startupLogoFadedOut.
void DashboardPlaceholder::showConnectionError()
{
    m_logoFade->stop();
    m_logoCover->hide();
    m_noticeKind = Notice::Connection;
    retranslateUi();
}

void DashboardPlaceholder::showMaintenanceError()
{
    m_logoFade->stop();
    m_logoCover->hide();
    m_noticeKind = Notice::Maintenance;
    retranslateUi();
}

void DashboardPlaceholder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The cover is in no layout and has to follow the page's size by hand.
    m_logoCover->setGeometry(rect());
}
