#pragma once

#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

namespace player {

// What the multi-screen window shows while it closes with streams playing:
// the logo over the theme's scrim, shrinking into place and fading out. The
// window animates the two values; the overlay only paints them.
class StandbyOverlay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(double logoScale READ logoScale WRITE setLogoScale)

public:
    explicit StandbyOverlay(QWidget *parent = nullptr);
    ~StandbyOverlay() override;

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    double logoScale() const { return m_logoScale; }
    void setLogoScale(double scale);
    // The logo's rectangle at this size and scale (empty without a logo).
    QRectF logoRect() const;
    // Draws the logo once, at its largest for an overlay of `size`, so that
    // the paints of the close only scale a picture. The window calls it
    // while it is open; a paint at another size prepares it then.
    void prepare(const QSize &size);
    // True when the logo is ready for an overlay of `size`.
    bool isPreparedFor(const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The logo's rectangle in an overlay of `size` at `scale`.
    QRectF logoRectFor(const QSizeF &size, double scale) const;

    QSvgRenderer *m_logo = nullptr;
    QPixmap m_logoPicture;
    QSize m_preparedSize;
    qreal m_preparedRatio = 0.0;
    double m_opacity = 0.0;
    double m_logoScale = 1.0;
};

} // namespace player
