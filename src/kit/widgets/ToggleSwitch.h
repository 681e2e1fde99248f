#pragma once

#include <QWidget>

class QVariantAnimation;

namespace xui {

// The kit's on/off switch: a 36 x 20 pill whose knob slides between the ends
// while the track blends from grey to the accent. Only user clicks and
// setChecked emit toggled; setCheckedSilent shows a stored value without a
// signal. GUI thread only.
class ToggleSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    void setChecked(bool checked);
    void setCheckedSilent(bool checked);
    bool isChecked() const { return m_checked; }
    double progress() const { return m_progress; }
    bool isAnimating() const;

    // The track colour at a knob position: each channel linear from the off
    // colour to the on colour, fully opaque.
    static QColor trackColorAt(const QColor &off, const QColor &on, double progress);

    QSize sizeHint() const override;

signals:
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_checked = false;
    double m_progress = 0.0;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace xui
