#pragma once

#include <QColor>
#include <QWidget>

namespace xui {

// An HSV colour editor of fixed size 339 x 268: a saturation/brightness
// square, a vertical hue strip, fields for hue, saturation, brightness, red,
// green and blue, a hexadecimal field and a preview. Every user edit gives an
// opaque colour and colorChanged; the other controls are then rewritten from
// it without echoing signals. No alpha channel. GUI thread only.
//
// Children carry object names for their hosts and tests: "SatBrightPicker",
// "HueSlider", the fields "hue", "saturation", "brightness", "red", "green",
// "blue" and "hex".
class ColorEditor : public QWidget
{
    Q_OBJECT

public:
    class Impl;

    static constexpr int kWidth = 339;
    static constexpr int kHeight = 268;

    explicit ColorEditor(QWidget *parent = nullptr);

    QColor color() const;
    // Opaque copy of a valid colour, white for an invalid one; no signal.
    void setColor(const QColor &color);
    Impl *impl() const { return m_impl; }

signals:
    void colorChanged(const QColor &color);

private:
    Impl *m_impl = nullptr;
};

namespace color_editor {

// Nearest integer, halves away from zero.
int roundHalfAway(double value);
// Channel-wise blend of two colours, each channel rounded; opaque.
QColor lerpColor(const QColor &a, const QColor &b, double t);
// The square's pixel at column x, row y of a square `width` x `height` for a
// hue colour: white at the top-left, the hue at the top-right, black along
// the bottom row.
QColor squarePixel(const QColor &hueColor, int x, int y, int width, int height);
// The hue (0..1) of the strip for a pointer at y on a slider `height` high.
double hueFromY(double y, int height);
// The text the hexadecimal field keeps of what was typed: hexadecimal digits
// only, at most six, letter case unchanged.
QString normalizeHex(const QString &text);
// The number a value field keeps of what was typed: decimal digits up to the
// maximum's digit count, parsed and limited to 0..maximum.
int commitDigits(const QString &text, int maximum);

} // namespace color_editor

} // namespace xui
