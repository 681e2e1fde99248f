#pragma once

#include <QColor>
#include <QComboBox>
#include <QIcon>

namespace xui {

// The kit's drop-down: a combo box whose popup is always a plain list shown
// below the field with an adjustable gap, frameless with rounded corners.
// Items may carry theme-tinted SVG icons that follow theme and accent
// changes. With a themed surface the closed field paints itself in five
// given colours. GUI thread only.
class GappedComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int kTintedIconRole = Qt::UserRole + 100;
    static constexpr int kPlainIconRole = Qt::UserRole + 101;
    static constexpr int kPopupRadius = 8;

    explicit GappedComboBox(QWidget *parent = nullptr);

    // Pixels between the field and the popup list.
    int gap = 0;

    void addIconItem(const QString &iconPath, const QString &text, const QVariant &data = QVariant());
    void addPlainIconItem(const QString &iconPath, const QString &text, const QVariant &data = QVariant());
    void rebuildPopupIcons();
    void setThemedArrow(const QString &fileName, const QColor &color);
    void setThemedSurface(const QColor &background, const QColor &hoverBackground, const QColor &border,
                          const QColor &openBorder, const QColor &text, int radius);
    bool hasThemedSurface() const { return m_themedSurface; }

    // The icon of a path tinted in a colour at a size for Normal, Active and
    // Selected, On and Off; null for an empty path.
    static QIcon tintedIcon(const QString &path, const QColor &color, const QSize &size);
    // Top-left of the popup container for a box at `boxTopLeftGlobal`,
    // `boxHeight` high: below with the gap, or above when the screen's
    // available bottom is too close.
    static QPoint popupPosition(const QPoint &boxTopLeftGlobal, int boxHeight, int gap, int popupHeight,
                                const QRect &available, bool haveScreen);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_arrowIcon;
    QColor m_arrowColor;
    bool m_themedSurface = false;
    QColor m_background;
    QColor m_hoverBackground;
    QColor m_border;
    QColor m_openBorder;
    QColor m_text;
    int m_radius = 0;
};

} // namespace xui
