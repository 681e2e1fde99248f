/*
 * Fills a style sheet template whose selector matches only a QWidget with the given object name.
 */
#include "kit/layers/DialogFooter.h"

namespace xui {
namespace {

// Matches the dialog card's corner radius.
constexpr int kFooterRadius = 12;

} // namespace

QString dialogFooterStyleSheet(const QString &objectName, const QString &background, const QString &border)
{
    // One arg() call fills all places in a single pass, so a percent sign inside a value is not
    // taken for another place.
    return QStringLiteral("QWidget#%1 {  background: %2;  border-top: 1px solid %3;  "
                          "border-bottom-left-radius: %4px;  border-bottom-right-radius: %4px;}")
        .arg(objectName, background, border, QString::number(kFooterRadius));
}

} // namespace xui
