#pragma once

#include <QLinearGradient>
#include <QWidget>

namespace xui {

// The small badge just above the inline player's top-right corner: the
// buffering percentage while connecting or buffering, the measured open
// latency once known, each over a thin bar. Lets the mouse through.
class LatencyBadge : public QWidget
{
public:
    static constexpr int kWidth = 90;

    LatencyBadge(QWidget *parent, QWidget *watchedPlayer);
    ~LatencyBadge() override;

    // Reactions to the player, in the order the pane connects them.
    void onStateChanged(int playerState);
    void onBufferingPercent(float percent);
    void onLatencyMeasured(qint64 ms);

    bool showingPercent() const { return m_showingPercent; }
    float percent() const { return m_percent; }
    qint64 latencyMs() const { return m_latencyMs; }
    // The text painted now: "%1%" or "%1 ms".
    QString text() const;
    void relayout();

    // A gradient fading in from the left over [x, x + w] for a colour.
    static QLinearGradient fadeInGradient(const QColor &color, double x, double w);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void present();

    QWidget *m_player = nullptr;
    bool m_showingPercent = false;
    float m_percent = 0;
    qint64 m_latencyMs = -1;
};

} // namespace xui
