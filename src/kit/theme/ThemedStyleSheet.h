#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace theme {

using StyleSheetBuilder = std::function<QString()>;

// Runs `callback` after every theme or accent change for as long as
// `context` lives; not at once. Null context or empty callback: nothing.
void connectAppearance(QObject *context, std::function<void()> callback);

// Keeps the widget's style sheet built by `builder`: applied at once and
// rebuilt after every appearance change, set only when the text changed.
// Calling it again for a registered widget replaces the builder and
// re-applies at once. Destroyed widgets leave the registry by themselves.
void applyThemedStyleSheet(QWidget *widget, StyleSheetBuilder builder);

// Re-runs the registered builder of `widget` now (for widgets whose sheet
// also depends on their own state); unregistered or null widgets are
// ignored, and an unchanged text is not set again.
void reapplyStyleSheet(QWidget *widget);

// Number of widgets registered with applyThemedStyleSheet.
int themedStyleSheetCount();

} // namespace theme
