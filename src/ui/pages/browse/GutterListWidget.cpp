/*
 * Reserves the strip once, at construction, as a right viewport margin of kGutter pixels.
 */
#include "ui/pages/browse/GutterListWidget.h"

namespace xui::pane_chrome {

GutterListWidget::GutterListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setViewportMargins(0, 0, kGutter, 0);
}

GutterListWidget::~GutterListWidget() = default;

} // namespace xui::pane_chrome
