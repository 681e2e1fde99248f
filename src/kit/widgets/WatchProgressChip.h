#pragma once

#include <QWidget>

class QVariantAnimation;

namespace xui {

// An outlined pill that shows how far a title has been watched: an eye icon,
// the watched time and an accent fill that grows to the watched fraction.
// Transparent for the mouse. GUI thread only.
class WatchProgressChip : public QWidget
{
    Q_OBJECT

public:
    explicit WatchProgressChip(QWidget *parent = nullptr);

    // Position and duration in seconds, as the watch-progress records hold
    // them. The fill slides to the new fraction when it changed.
    void setWatch(long long position, long long duration);

    QString label() const { return m_label; }
    double targetProgress() const { return m_target; }
    double shownProgress() const { return m_shown; }
    QVariantAnimation *animation() const { return m_animation; }

    // The watched fraction: 0 for a duration below 1, else clamped to 0..1.
    static double fractionFor(long long position, long long duration);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    double m_target = 0.0;
    double m_shown = 0.0;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace xui
