#pragma once

#include "player/ui/OverlayCard.h"

class QLabel;
class QPushButton;
class QTimer;

namespace xui {
class IconButton;
}

namespace player {

// The thin bar of the resume card that shows where the user stopped: a
// translucent track and an accent fill for the watched share.
class ResumeProgress : public QWidget
{
public:
    explicit ResumeProgress(QWidget *parent = nullptr);
    double fraction() const { return m_fraction; }
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0.0;
};

// The card that offers to continue a title where the user left off: the
// position as text and on a progress bar, and a Continue button counting
// down from 10 s. Continue emits continueRequested (the owner then closes the
// card silently); any other close, or the countdown running out, emits
// dismissed. A child of the player; GUI thread only.
class ResumeOverlay : public OverlayCard
{
    Q_OBJECT

public:
    static constexpr int kCountdownSeconds = 10;

    explicit ResumeOverlay(QWidget *parent = nullptr);

    // Shows a new offer: the position and the duration known so far, seconds.
    void showFor(double positionSeconds, double durationSeconds);
    void setDuration(double seconds);
    void fitToContainer(const QSize &area);
    void close() override;

    double position() const { return m_position; }
    double duration() const { return m_duration; }
    int countdown() const { return m_countdown; }
    bool isResolved() const { return m_resolved; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *bodyLabel() const { return m_bodyLabel; }
    ResumeProgress *progressBar() const { return m_progress; }
    QPushButton *continueButton() const { return m_continueButton; }
    xui::IconButton *closeButton() const { return m_closeButton; }
    QTimer *countdownTimer() const { return m_timer; }

    // The card width for an area width at a scale.
    static int widthFor(int areaWidth, double scale);

signals:
    void continueRequested();
    void dismissed();

protected:
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onTick();
    void applyButtonStyles();
    void retranslateUi();
    void refreshProgress();
    void updateCountdown();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_bodyLabel = nullptr;
    ResumeProgress *m_progress = nullptr;
    QPushButton *m_continueButton = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QTimer *m_timer = nullptr;
    double m_position = 0.0;
    double m_duration = 0.0;
    int m_countdown = 0;
    bool m_resolved = false;
};

} // namespace player
