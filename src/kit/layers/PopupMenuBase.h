#pragma once

#include <QFrame>
#include <QPushButton>

class QVBoxLayout;

namespace xui {

// One entry of a popup menu: a 16 px tinted icon and its label, with hover
// and press fills. Items take no keyboard focus. An item asks for the width
// its whole label needs, up to kMaximumWidth; only a longer label is elided.
class MenuItemButton : public QPushButton
{
    Q_OBJECT

public:
    enum Kind { Normal = 0, Destructive = 1, Current = 2 };

    // The widest an item asks to be: a menu stays a menu, not a page's width.
    static constexpr int kMaximumWidth = 420;

    MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The label as painted at the item's width now (elided when it is short).
    QString shownText() const;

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
// open it under a button (popUpUnder) or at the pointer (popUpAt), which size
// it to its rows and place it by menu_place; whatever shows it, it is kept
// inside the work area of its screen when it shows. A click outside or
// Escape closes it. Whether it is deleted on close is the owner's choice.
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

    // Sizes the menu to its rows and shows it hung `gap` px under `anchor`,
    // toward the window's middle (see menu_place::underAnchor).
    void popUpUnder(const QWidget *anchor, int gap = 0);
    // Sizes the menu to its rows and shows it at `globalPos` (the pointer of
    // a context menu, see menu_place::atPoint).
    void popUpAt(const QPoint &globalPos);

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
    void showEvent(QShowEvent *event) override;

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
