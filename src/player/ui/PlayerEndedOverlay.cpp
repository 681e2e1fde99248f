#include "player/ui/PlayerEndedOverlay.h"

#include "core/i18n/Language.h"
#include "player/ui/OverlayStyle.h"
#include "ui/kit/fonts/TypeScale.h"
#include "ui/kit/theme/ThemedStyleSheet.h"
#include "ui/kit/widgets/IconButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

PlayerEndedOverlay::PlayerEndedOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerEndedOverlay"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(ui::type::titleMedium());
    theme::applyThemedStyleSheet(m_titleLabel, [] { return overlay::titleLabelQss(); });
    header->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(24);
    header->addWidget(m_closeButton, 0, Qt::AlignTop);
    layout->addLayout(header);

    m_bodyLabel = new QLabel(this);
    m_bodyLabel->setFont(ui::type::bodyMedium());
    m_bodyLabel->setWordWrap(true);
    theme::applyThemedStyleSheet(m_bodyLabel, [] { return overlay::bodyLabelQss(); });
    layout->addWidget(m_bodyLabel);
    layout->addSpacing(8);

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(8);
    footer->addStretch(1);
    m_replayButton = new QPushButton(this);
    m_replayButton->setCursor(Qt::PointingHandCursor);
    m_replayButton->setFocusPolicy(Qt::StrongFocus);
    m_replayButton->setFont(ui::type::labelLarge());
    footer->addWidget(m_replayButton);
    layout->addLayout(footer);
    connect(m_replayButton, &QPushButton::clicked, this, &PlayerEndedOverlay::replayRequested);

    applyButtonStyles();
    theme::connectAppearance(this, [this] { applyButtonStyles(); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

int PlayerEndedOverlay::widthFor(int areaWidth, double scale)
{
    const int lower = std::min(areaWidth, roundPx(300 * scale));
    const int upper = std::min(areaWidth, roundPx(400 * scale));
    return std::max(lower, std::min(areaWidth - 48, upper));
}

void PlayerEndedOverlay::fitToContainer(const QSize &area)
{
    setFixedWidth(widthFor(area.width(), scale()));
}

void PlayerEndedOverlay::close()
{
    if (!isVisible())
        return;
    hide();
    emit dismissed();
}

void PlayerEndedOverlay::onShown()
{
    setFocus(Qt::OtherFocusReason);
}

void PlayerEndedOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_replayButton->click();
        event->accept();
        return;
    }
    OverlayCard::keyPressEvent(event);
}

void PlayerEndedOverlay::applyButtonStyles()
{
    if (!m_replayButton)
        return;
    const int h = roundPx(30 * scale());
    m_replayButton->setFixedHeight(h);
    m_replayButton->setStyleSheet(overlay::accentButtonQss(h / 2));
}

void PlayerEndedOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Finished"));
    m_bodyLabel->setText(tr("Would you like to watch it again?"));
    m_replayButton->setText(tr("Replay"));
}

void PlayerEndedOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(ui::type::titleMedium()));
    m_bodyLabel->setFont(scaledFont(ui::type::bodyMedium()));
    m_replayButton->setFont(scaledFont(ui::type::labelLarge()));
    applyButtonStyles();
}

void PlayerEndedOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
