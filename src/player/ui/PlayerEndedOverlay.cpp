/*
 * Builds the end-of-playback card from the shared prompt card helpers and turns input into two
 * signals. The replay button and the Return keys meet in the button's clicked signal, while
 * close() hides the card and reports a dismissal. Texts and styles are set once in the constructor
 * and again on each language, appearance or metrics change.
 */
#include "player/ui/PlayerEndedOverlay.h"

#include "core/i18n/Language.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/PromptCardLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace player {

PlayerEndedOverlay::PlayerEndedOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerEndedOverlay"));
    const PromptCardTop top = buildPromptCardTop(this);
    m_titleLabel = top.titleLabel;
    m_closeButton = top.closeButton;
    m_bodyLabel = top.bodyLabel;
    m_bodyLabel->setWordWrap(true);
    top.layout->addSpacing(8);
    m_replayButton = addPromptCardAction(this, top.layout, Qt::StrongFocus);
    connect(m_replayButton, &QPushButton::clicked, this, &PlayerEndedOverlay::replayRequested);

    applyButtonStyles();
    theme::connectAppearance(this, [this] { applyButtonStyles(); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

int PlayerEndedOverlay::widthFor(int areaWidth, double scale)
{
    return promptCardWidth(areaWidth, scale, 300, 400);
}

void PlayerEndedOverlay::fitToContainer(const QSize &area)
{
    // Only the width is fixed here; the height stays with the layout.
    setFixedWidth(widthFor(area.width(), scale()));
}

void PlayerEndedOverlay::close()
{
    // A card that is already hidden emits nothing, so repeated calls report one dismissal. Hiding
    // comes first, so listeners find the card already gone.
    if (!isVisible())
        return;
    hide();
    emit dismissed();
}

void PlayerEndedOverlay::onShown()
{
    // The card takes the focus itself so that Return reaches keyPressEvent without the button
    // being focused first.
    setFocus(Qt::OtherFocusReason);
}

void PlayerEndedOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Going through click() keeps keyboard and mouse on one path, and a disabled button
        // ignores both.
        m_replayButton->click();
        event->accept();
        return;
    }
    OverlayCard::keyPressEvent(event);
}

void PlayerEndedOverlay::applyButtonStyles()
{
    // A restyle that arrives before the button exists does nothing.
    if (!m_replayButton)
        return;
    stylePromptCardAction(this, m_replayButton);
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
    scalePromptCardFonts(this, m_titleLabel, m_bodyLabel, m_replayButton);
    applyButtonStyles();
}

void PlayerEndedOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
