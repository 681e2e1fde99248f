#pragma once

#include <QString>

#include <optional>

class QWidget;

// A modal prompt for a password over `parent`: a warning dialog whose message
// is markup written by the caller (outside text in it must be escaped), a
// password field and a confirm button. The typed text, or nothing when the
// user cancelled. GUI thread only.
namespace dashboard_prompt {

std::optional<QString> password(QWidget *parent, const QString &title, const QString &richMessage,
                                const QString &fieldLabel, const QString &confirmLabel);

} // namespace dashboard_prompt
