#pragma once

#include <QString>

namespace xui {

// The style sheet of a dialog's button row: a filled strip with a rule on top
// and the dialog card's rounded bottom corners, for the footer widget with
// the given object name.
QString dialogFooterStyleSheet(const QString &objectName, const QString &background, const QString &border);

} // namespace xui
