#pragma once

#include <QStackedWidget>

namespace xui {

// A stacked widget as large as its largest page, so that a dialog around it
// keeps its size whichever page is shown.
class StableStackedWidget : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace xui
