#pragma once

#include <QColor>
#include <QWidget>

namespace player {

// One 40 px row of the player's action menu: an optional leading icon, a
// label, an optional trailing text and an optional chevron. The active row
// is drawn in the accent colour; a disabled row is dimmed, shows the arrow
// cursor and ignores clicks. Heights follow the overlay scale. GUI thread only.
class ActionRow : public QWidget
{
    Q_OBJECT

public:
    ActionRow(const QString &iconPath, const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString trailingText() const { return m_trailingText; }
    void setTrailingText(const QString &text);
    bool hasChevron() const { return m_chevron; }
    void setChevron(bool chevron);
    void setIconTint(const QColor &color);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    double scale() const { return m_scale; }
    void setScale(double scale);
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }

    // Where the row draws its texts at `width`: the trailing text whole at the
    // right, the label at the left up to a gap before it, broken onto a
    // second line (or shortened with "…" where a word fits no line) only when
    // the row is too narrow for both (the menu widens first); the sides swap
    // in a right-to-left layout.
    struct TextPlaces
    {
        QRect label;
        QRect trailing; // empty without a trailing text
        QString shownLabel;
    };
    TextPlaces textPlaces(int width) const;
    // The narrowest width that shows the label and the trailing text whole;
    // the second with `trailing` in place of the trailing text of now.
    int wholeWidth() const { return wholeWidth(m_trailingText); }
    int wholeWidth(const QString &trailing) const;
    // The space kept between the label and the trailing text.
    int textGap() const;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;
    // The room the icon takes at the left and the chevron at the right.
    int textLeft() const;
    int textRightMargin() const;
    // The label as drawn in `width` x `height`: whole on one line, or broken
    // between words onto the lines the height holds.
    QString fittedLabel(const QFontMetrics &metrics, int width, int height) const;
    // A place worked out left to right in a row `width` wide, where the
    // row's layout direction puts it.
    QRect visualPlace(const QRect &leftToRight, int width) const;

    QString m_iconPath;
    QString m_text;
    QString m_trailingText;
    double m_scale = 1.0;
    bool m_chevron = false;
    bool m_active = false;
    bool m_hasIconTint = false;
    QColor m_iconTint;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace player
