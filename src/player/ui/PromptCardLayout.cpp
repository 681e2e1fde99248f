/*
 * Builds the common parts of a prompt card and resizes them for the card's scale.
 * buildPromptCardTop comes first, because it creates the column layout that addPromptCardAction
 * later extends with the footer. The styling and font functions keep no state, so a card can call
 * them again with the same widgets whenever its scale changes.
 */
#include "player/ui/PromptCardLayout.h"

#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/OverlayCard.h"
#include "player/ui/OverlayStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

PromptCardTop buildPromptCardTop(OverlayCard *card)
{
    PromptCardTop top;
    // Constructing the layout with the card as parent installs it there, so the card must not have
    // a layout yet.
    top.layout = new QVBoxLayout(card);
    top.layout->setContentsMargins(16, 14, 16, 14);
    top.layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    top.titleLabel = new QLabel(card);
    top.titleLabel->setFont(ui::type::titleMedium());
    theme::applyThemedStyleSheet(top.titleLabel, [] { return overlay::titleLabelQss(); });
    // The stretch of 1 gives the title the spare width and pushes the close button to the right
    // edge.
    header->addWidget(top.titleLabel, 1, Qt::AlignVCenter);
    top.closeButton = card->makeCloseButton(24);
    header->addWidget(top.closeButton, 0, Qt::AlignTop);
    top.layout->addLayout(header);

    top.bodyLabel = new QLabel(card);
    top.bodyLabel->setFont(ui::type::bodyMedium());
    theme::applyThemedStyleSheet(top.bodyLabel, [] { return overlay::bodyLabelQss(); });
    top.layout->addWidget(top.bodyLabel);
    return top;
}

QPushButton *addPromptCardAction(OverlayCard *card, QVBoxLayout *layout, Qt::FocusPolicy focusPolicy)
{
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(8);
    // Takes up the free width so that the button ends up at the right.
    footer->addStretch(1);
    auto *button = new QPushButton(card);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(focusPolicy);
    button->setFont(ui::type::labelLarge());
    footer->addWidget(button);
    layout->addLayout(footer);
    return button;
}

void stylePromptCardAction(const OverlayCard *card, QPushButton *button)
{
    const int h = roundPx(30 * card->scale());
    // The radius is half the height, which gives round ends: at scale 1 the height is 30 and the
    // radius 15.
    button->setFixedHeight(h);
    button->setStyleSheet(overlay::accentButtonQss(h / 2));
}

void scalePromptCardFonts(const OverlayCard *card, QLabel *title, QLabel *body, QPushButton *action)
{
    title->setFont(card->scaledFont(ui::type::titleMedium()));
    body->setFont(card->scaledFont(ui::type::bodyMedium()));
    action->setFont(card->scaledFont(ui::type::labelLarge()));
}

int promptCardWidth(int areaWidth, double scale, int lowerPx, int upperPx)
{
    // With bounds 320 and 420 at scale 1, an area of 400 gives 352, which leaves 48 free. An area
    // of 340 gives 320, as the lower bound wins over the margin, and an area of 300 is filled
    // completely.
    const int lower = std::min(areaWidth, roundPx(lowerPx * scale));
    const int upper = std::min(areaWidth, roundPx(upperPx * scale));
    return std::max(lower, std::min(areaWidth - 48, upper));
}

} // namespace player
