#pragma once

#include <QWidget>

namespace xui {
class Text;
}

// The page that holds the application while a required update is pending,
// until the update gate of the service dialogs takes its place. It blocks
// everything behind it; the update dialog does the rest. GUI thread only.
class UpdateGatePlaceholder : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateGatePlaceholder(QWidget *parent = nullptr);

private:
    void retranslateUi();

    xui::Text *m_title = nullptr;
    xui::Text *m_body = nullptr;
};
