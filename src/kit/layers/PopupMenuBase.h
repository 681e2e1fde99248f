#pragma once

#include <QFrame>
#include <QPushButton>

class QVBoxLayout;

namespace xui {

// One entry of a popup menu: a 16 px tinted icon and an elided label, with
// hover and press fills. Items take no keyboard focus.
class MenuItemButton : public QPushButton
{
    Q_OBJECT

public:
    enum Kind { Normal = 0, Destructive = 1, Current = 2 };

    MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    const QPixmap &iconPixmap() const { return m_iconPixmap; }
    // The foreground and background colours for the item's state now; the
    // background is transparent where nothing is filled.
    QColor foregroundColor() const;
    QColor backgroundColor() const;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void renderIcon();

    QString m_iconPath;
    Kind m_kind;
    QPixmap m_iconPixmap;
};

// The frame of every popup menu: a frameless popup window with a soft shadow
// and a card holding item buttons, hairline dividers and spacers. Its users
// place and show it; a click outside or Escape closes it. Whether it is
// deleted on close is the owner's choice.
class PopupMenuBase : public QFrame
{
    Q_OBJECT

public:
    // Space around the card for the shadow, on every side.
    static constexpr int kShadowMargin = 8;

    PopupMenuBase(const QString &objectName, int minimumContentWidth, QWidget *parent = nullptr);

    MenuItemButton *addItem(const QString &iconPath, const QString &text, bool destructive = false);
    MenuItemButton *addCurrentItem(const QString &iconPath, const QString &text);
    void addDivider();
    void addSpacer();

    // The card inside the shadow margin.
    QRect cardRect() const;
    // The alpha of the shadow ring n px outside the card (n from 1 to 8).
    static int shadowAlpha(int ring);
    // Whether the menu is a translucent window with a soft shadow; false on a
    // desktop without a compositor, where it is an opaque card cut to its
    // rounded shape instead (a translucent window would show black there).
    bool drawsTranslucent() const { return m_translucent; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    bool m_translucent = true;
};

// A popup menu with nothing of its own, filled by pages as their context menu.
class InlinePopupMenu : public PopupMenuBase
{
    Q_OBJECT

public:
    using PopupMenuBase::PopupMenuBase;
};

} // namespace xui
