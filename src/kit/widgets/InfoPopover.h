#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace xui {

// The help bubble of the settings screens: a rounded bubble in the inverse
// surface with a soft shadow, holding a wrapped, selectable text, opened
// under a small info button and closed by a click elsewhere. Callers hand a
// text to attachToButton(), which makes a fresh bubble on every click.
class InfoPopover : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kShadowMargin = 10;
    static constexpr int kDefaultMaxWidth = 320;

    explicit InfoPopover(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setMaxWidth(int width);
    int maxWidth() const { return m_maxWidth; }
    void showAt(QWidget *anchor);
    QLabel *label() const { return m_label; }

    static void attachToButton(QPushButton *button, const QString &text);
    // Top-left of a bubble `size` (shadow margin included) for an anchor at
    // `anchorGlobal`; kept inside `available` when there is a screen.
    static QPoint placement(const QRect &anchorGlobal, const QSize &size, const QRect &available,
                            bool haveScreen);
    // Alpha of shadow ring n (1..10): round(22 x (1 - n / 10)^2).
    static int shadowAlpha(int ring);
    // Whether the bubble is a translucent window with a soft shadow; false on
    // a desktop without a compositor, where it is an opaque bubble cut to its
    // rounded shape instead (a translucent window would show black there).
    bool drawsTranslucent() const { return m_translucent; }
    // The bubble inside the shadow margin.
    QRect bubbleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitLabel();

    QLabel *m_label = nullptr;
    int m_maxWidth = kDefaultMaxWidth;
    bool m_translucent = true;
};

} // namespace xui
