#pragma once

#include <QWidget>

class QLabel;

namespace xui {

class IconButton;

// The title bar at the top of a dialog card: a round accent badge with an
// icon, the title and a close button, over a hairline. Dialogs connect
// closeRequested to their own close and may make the header their drag handle.
class DialogHeader : public QWidget
{
    Q_OBJECT

public:
    explicit DialogHeader(QWidget *parent = nullptr);

    void setIcon(const QString &path);
    void setTitle(const QString &title);
    void setCloseVisible(bool visible);
    void retranslateUi();
    void repaintIcon();

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    IconButton *closeButton() const { return m_closeButton; }

signals:
    void closeRequested();

private:
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    IconButton *m_closeButton = nullptr;
    QString m_iconPath;
};

} // namespace xui
