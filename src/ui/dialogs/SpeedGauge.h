#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

namespace xui {

// The speed test's dial: a 270° track open at the bottom, an arc that fills to
// the reading's share of the scale, and the value with its unit in the middle.
// Readings glide to their targets; the done state shows the full arc with a
// check mark. The caller maps values to the fraction of the dial.
class SpeedGauge : public QWidget
{
    Q_OBJECT

public:
    explicit SpeedGauge(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {224, 224}; }

    void setAccent(const QColor &color);
    void reset();
    void setReading(double value, double fraction, const QString &unit);
    void showDone(const QColor &color);

    // The number the dial shows for a value: "—" at 0.05 and below, one
    // decimal below 100 (after rounding to one decimal it may read "100.0"),
    // none from 100 on.
    static QString valueText(double value);

    double shownValue() const { return m_shownValue; }
    double shownFraction() const { return m_shownFraction; }
    double targetValue() const { return m_targetValue; }
    double targetFraction() const { return m_targetFraction; }
    bool isDone() const { return m_done; }
    bool isAnimating() const;
    QString unit() const { return m_unit; }
    QColor accent() const { return m_arcColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void animate();

    double m_targetValue = 0.0;
    double m_shownValue = 0.0;
    double m_targetFraction = 0.0;
    double m_shownFraction = 0.0;
    bool m_done = false;
    QString m_unit;
    QColor m_arcColor;
    QTimer *m_animation = nullptr;
};

} // namespace xui
