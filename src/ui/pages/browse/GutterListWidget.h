#pragma once

#include <QListWidget>

namespace xui::pane_chrome {

// A list widget that keeps an 8 px strip free on the right of its viewport,
// so the thin overlay scroll bar never covers the row highlights. Used by the
// category list of the browser and by the live pane's channel list.
class GutterListWidget : public QListWidget
{
public:
    static constexpr int kGutter = 8;

    explicit GutterListWidget(QWidget *parent = nullptr);
    ~GutterListWidget() override;
};

} // namespace xui::pane_chrome
