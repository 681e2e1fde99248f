#pragma once

#include <QWidget>

class QLabel;

namespace xui {
class Text;
}

// The full-window page that blocks the application while a forced update is
// pending: a round accent badge with the download icon, a title and one
// sentence. It has no controls; the main window makes it its only page and
// runs the update dialog above it. GUI thread only.
class UpdateGatePage : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateGatePage(QWidget *parent = nullptr);

    QLabel *badge() const { return m_badge; }
    xui::Text *title() const { return m_title; }
    xui::Text *body() const { return m_body; }

    void rebuildIcon();
    void retranslateUi();

private:
    QLabel *m_badge = nullptr;
    xui::Text *m_title = nullptr;
    xui::Text *m_body = nullptr;
};
