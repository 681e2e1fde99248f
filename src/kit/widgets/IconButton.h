#pragma once

#include <QPushButton>

#include <functional>

class QPropertyAnimation;

namespace xui {

// A square push button that paints one theme-tinted SVG icon (or a given
// pixmap) centred, optionally rotating, over one of six chrome looks. The SVG
// is tinted again on every appearance change. GUI thread only.
class IconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(double iconRotation READ iconRotation WRITE setIconRotation)

public:
    enum class Chrome { Plain = 0, Ghost = 1, Outlined = 2, Tonal = 3, Close = 4, Overlay = 5 };
    using ColorFunction = std::function<QColor()>;

    explicit IconButton(QWidget *parent = nullptr);

    void setFixedSide(int side);
    void setChrome(Chrome chrome);
    Chrome chrome() const { return m_chrome; }
    void setSvgIcon(const QString &path, int size, ColorFunction color = {});
    void refreshSvgIcon();
    void setIconPixmap(const QPixmap &pixmap);
    const QPixmap &iconPixmap() const { return m_pixmap; }
    void setIconRotation(double degrees);
    double iconRotation() const { return m_rotation; }
    void startSpinning(int periodMs);
    void stopSpinning();
    bool isSpinning() const;

    // The style sheet of a chrome with the given corner radius, from the
    // tokens in force now; empty for an unknown chrome.
    static QString styleSheetFor(Chrome chrome, int radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyChromeStyle();

    Chrome m_chrome = Chrome::Plain;
    QString m_iconPath;
    int m_iconSize = 0;
    ColorFunction m_color;
    QPixmap m_pixmap;
    double m_rotation = 0.0;
    QPropertyAnimation *m_spin = nullptr;
    bool m_appearanceHooked = false;
};

// An icon button that shows the icon of the next built-in theme and switches
// to it when clicked.
class ThemeToggleButton : public IconButton
{
    Q_OBJECT

public:
    ThemeToggleButton(QWidget *parent, int side, int iconSize);

    void refresh();
    // The index of the theme that follows the active one, wrapping at the end;
    // 1 when the active key is not in the table.
    static int nextThemeIndex();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_iconSize;
};

// A borderless text button with a leading left chevron that leads back.
class BackButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BackButton(const QString &label, QWidget *parent = nullptr);

    void setLabel(const QString &text);
    void rebuildIcon();
    void applyStyle();
};

} // namespace xui
