#pragma once

#include <QWidget>

class QLabel;

namespace xui {
class Text;
}

namespace player {

// The rounded panel a page shows in its player's place while the player is in
// the picture-in-picture window: an icon and "Playing in picture-in-picture".
// The main window puts it into the page and removes it when the player
// returns. GUI thread only.
class PipPlaceholder : public QWidget
{
    Q_OBJECT

public:
    explicit PipPlaceholder(QWidget *parent = nullptr);
    ~PipPlaceholder() override;

    void retranslateUi();
    QLabel *iconLabel() const { return m_iconLabel; }
    xui::Text *textLabel() const { return m_textLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyIcon();

    QLabel *m_iconLabel = nullptr;
    xui::Text *m_textLabel = nullptr;
};

} // namespace player
