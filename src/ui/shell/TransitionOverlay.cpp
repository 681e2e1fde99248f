/*
 * Showing raises the cover at full opacity and takes two things from outside the widget, the
 * window's dimmed state and an override cursor; finishFade gives both back. Both hide calls end in
 * fadeOut, one after a delay and one directly. The animation writes m_opacity and paintEvent
 * scales the scrim with it.
 */
#include "ui/shell/TransitionOverlay.h"

#include "kit/KitTheme.h"
#include "kit/platform/WindowChrome.h"
#include "kit/widgets/Spinner.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace xui {

TransitionOverlay::TransitionOverlay(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TransitionOverlay"));
    // Qt fills no background here, so the translucent scrim blends with the widgets beneath.
    setAttribute(Qt::WA_NoSystemBackground);

    m_spinner = new Spinner(this, 40);
    m_spinner->setStrokeWidth(3);
    applySpinnerColor();
    theme::connectAppearance(m_spinner, [this] { applySpinnerColor(); });

    // The caption under the spinner ("Switching"); empty text shows nothing.
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("TransitionOverlayText"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(ui::type::titleSmall());
    theme::applyThemedStyleSheet(m_label, [] {
        // Light text reads on the scrim of every theme.
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(kit::qss(theme::roles()->textOnAccent));
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    layout->addStretch();
    setOverlayText(text);

    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(kFadeMs);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toDouble();
        update();
    });

    // An explicitly hidden child stays hidden when its parent is shown, so the cover waits for
    // showOverlay.
    hide();
}

TransitionOverlay::~TransitionOverlay()
{
    // Override cursors form an application-wide stack; a cover destroyed before its fade ended
    // must still pop its own entry.
    if (m_cursorOverridden)
        QGuiApplication::restoreOverrideCursor();
}

void TransitionOverlay::applySpinnerColor()
{
    m_spinner->setArcColor(kit::color(kit::accent()));
}

void TransitionOverlay::setOverlayText(const QString &text)
{
    m_label->setText(text);
    // Tying the caption to the spinner keeps a text set during the fade, or before the first show,
    // from appearing without it.
    m_label->setVisible(!text.isEmpty() && m_spinner->isSpinning());
}

void TransitionOverlay::showOverlay()
{
    m_fade->stop();
    // A fade cut short here must not lead to finishFade, which would hide the cover again.
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    // A delayed hide still waiting would fade the cover while the next page
    // loads: cancel it.
    m_hidePending = false;
    // If the waiting hide holds number 1, this makes the latest 2, and its timer returns without
    // fading.
    ++m_hideGeneration;
    m_opacity = 1.0;
    if (!m_windowDimmed) {
        win_chrome::setOverlayDimmed(this, true);
        m_windowDimmed = true;
    }
    // Repeated shows push one cursor only, matching the single restore in finishFade.
    if (!m_cursorOverridden) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        m_cursorOverridden = true;
    }
    m_spinner->show();
    m_spinner->start();
    m_label->setVisible(!m_label->text().isEmpty());
    show();
    raise();
    update();
}

void TransitionOverlay::hideOverlay()
{
    // A second request while one waits keeps the first timer, so repeated calls do not lengthen
    // the delay.
    if (isHidden() || m_hidePending)
        return;
    m_hidePending = true;
    const quint64 generation = ++m_hideGeneration;
    QTimer::singleShot(kHideDelayMs, this, [this, generation] {
        if (generation != m_hideGeneration)
            return;
        m_hidePending = false;
        fadeOut();
    });
}

void TransitionOverlay::hideImmediately()
{
    if (isHidden())
        return;
    m_hidePending = false;
    fadeOut();
}

void TransitionOverlay::fadeOut()
{
    // hideImmediately leaves an armed timer running, so that timer can arrive here after the cover
    // has gone.
    if (isHidden())
        return;
    m_spinner->stop();
    m_spinner->hide();
    m_label->hide();
    m_fade->stop();
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    // Starting from the current opacity lets a fade restarted at 0.4 go on from there instead of
    // jumping back to 1.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QVariantAnimation::finished, this, &TransitionOverlay::finishFade);
    m_fade->start();
}

void TransitionOverlay::finishFade()
{
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    m_opacity = 0.0;
    hide();
    if (m_windowDimmed) {
        win_chrome::setOverlayDimmed(this, false);
        m_windowDimmed = false;
    }
    if (m_cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

void TransitionOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    QColor scrim = theme::toColor(theme::roles()->scrim);
    // The theme's own alpha is scaled, not replaced: a scrim of alpha 0.6 at opacity 0.5 is
    // painted with 0.3.
    scrim.setAlphaF(scrim.alphaF() * m_opacity);
    painter.fillRect(rect(), scrim);
}

} // namespace xui
