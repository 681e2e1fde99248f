#pragma once

class QLayout;

namespace qtu {

// Empties a layout for refilling: widgets are deleted later, through the event
// loop (a widget may be the sender of the signal that led here), nested layouts
// are emptied the same way and deleted, spacers and the other items deleted at
// once. The layout itself stays installed. Nothing when no layout is given.
void clearLayout(QLayout *layout);

} // namespace qtu
