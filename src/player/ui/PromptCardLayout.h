#pragma once

#include <Qt>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace xui {
class IconButton;
}

namespace player {

class OverlayCard;

// The small question cards over the video (playback ended, resume offer)
// share one shape: a title with a close button, a body line, and one accent
// action at the bottom right. These helpers build and scale that shape.
struct PromptCardTop
{
    QVBoxLayout *layout = nullptr;
    QLabel *titleLabel = nullptr;
    xui::IconButton *closeButton = nullptr;
    QLabel *bodyLabel = nullptr;
};

// Gives `card` its column layout and adds the header row and the body label.
PromptCardTop buildPromptCardTop(OverlayCard *card);

// Adds the footer row holding the card's accent action button.
QPushButton *addPromptCardAction(OverlayCard *card, QVBoxLayout *layout, Qt::FocusPolicy focusPolicy);

// Height and rounded accent style of the action button at the card's scale.
void stylePromptCardAction(const OverlayCard *card, QPushButton *button);

// Title, body and action fonts at the card's scale.
void scalePromptCardFonts(const OverlayCard *card, QLabel *title, QLabel *body, QPushButton *action);

// Width between the scaled lower and upper bound, keeping 48 px of the area
// free where there is room for it.
int promptCardWidth(int areaWidth, double scale, int lowerPx, int upperPx);

} // namespace player
