#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace xui {

// A pill-shaped tag with a short label and an optional leading icon, in one of
// eight colour variants read from the theme at paint time. The static
// functions measure and paint a badge without a widget, for item delegates.
// GUI thread only.
class Badge : public QWidget
{
    Q_OBJECT

public:
    enum class Variant {
        Neutral = 0,
        Accent = 1,
        AccentSoft = 2,
        Success = 3,
        Warning = 4,
        Danger = 5,
        Info = 6,
        Contrast = 7,
    };

    // Fill, border and text colours of a variant in the theme in force now;
    // an unknown variant has the neutral colours.
    struct Colors
    {
        QColor fill;
        QColor border;
        QColor text;
    };
    static Colors colorsFor(Variant variant);

    Badge(const QString &text, Variant variant, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Variant variant() const { return m_variant; }
    void setVariant(Variant variant);
    QString iconPath() const { return m_iconPath; }
    void setIcon(const QString &iconPath);
    const QPixmap &iconPixmap() const { return m_icon; }

    // The size a badge needs for a text in a font, with or without an icon.
    static QSizeF contentSize(const QString &text, Variant variant, const QFont &font, bool withIcon);
    // Paints a badge into the rectangle; nothing for a null painter.
    static void paintContent(QPainter *painter, const QRectF &rect, const QString &text, Variant variant,
                             const QFont &font, const QPixmap *icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retintIcon();

    QString m_text;
    Variant m_variant;
    QString m_iconPath;
    QPixmap m_icon;
};

// A gold pill with a star and a rating with one decimal; hidden while no
// rating above 0 is set.
class RatingBadge : public Badge
{
    Q_OBJECT

public:
    explicit RatingBadge(QWidget *parent = nullptr);

    static bool shouldShow(double rating);
    // "★ 6.8": the rating in fixed notation with one decimal.
    static QString format(double rating);
    // Shows the first of the two values that is above 0, else hides.
    void setRating(double rating, double fallback = 0.0);
    // The pill size for a rating in a font; (-1, -1) for a rating not above 0.
    static QSizeF sizeFor(double rating, const QFont &font);
    // Paints a rating pill with its top-left corner at the point.
    static void paintAt(QPainter *painter, const QPointF &topLeft, double rating);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void paintPill(QPainter *painter, const QRectF &rect, const QString &text, const QFont &font);
};

} // namespace xui
