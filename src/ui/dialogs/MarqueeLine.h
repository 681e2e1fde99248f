#pragma once

#include <QWidget>

class QTimer;

namespace xui {

// A thin indeterminate progress line (120 x 3): an accent segment sweeping
// over the track while frames are being taken.
class MarqueeLine : public QWidget
{
    Q_OBJECT

public:
    explicit MarqueeLine(QWidget *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const;
    double phase() const { return m_phase; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    double m_phase = 0.0;
};

} // namespace xui
