#pragma once

class QWidget;

namespace xui {

// Replaces the platform's context menu of every line edit, text edit and
// plain-text edit (and of widgets inside one, such as a text edit's viewport)
// with the themed text-input menu. Installs one application-wide filter, also
// on a second call, and arms every text input that exists; inputs created
// later are armed as they are added or polished. Nothing without an
// application object.
void installTextInputMenus();

// Arms the widget, when it is a text input, and every text input inside it.
void installTextMenu(QWidget *widget);

} // namespace xui
