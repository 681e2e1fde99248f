#pragma once

#include <QWidget>

namespace player {

// The vertical slider of one equaliser column, in dB: a thin groove, an
// accent bar from the 0 dB line to the knob, a tick at 0 dB and a round knob.
// A press or drag puts the knob under the pointer; each wheel notch moves it
// by 1 dB. Only those user changes emit valueChanged. GUI thread only.
class EqBandSlider : public QWidget
{
    Q_OBJECT

public:
    explicit EqBandSlider(QWidget *parent = nullptr);

    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    float value() const { return m_value; }
    void setRange(float minimum, float maximum);
    // Shows a value (clamped to the range) without emitting anything.
    void setValue(float value);

    // Wide enough for the knob; the column decides the height.
    QSize sizeHint() const override { return QSize(20, 120); }
    QSize minimumSizeHint() const override { return QSize(20, 40); }

    QRect grooveRect() const;
    int valueToY(float value) const;
    float yToValue(int y) const;

signals:
    void valueChanged(float db);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setFromY(int y);
    float clamped(float value) const;

    float m_minimum = -20.0f;
    float m_maximum = 20.0f;
    float m_value = 0.0f;
};

} // namespace player
