#pragma once

#include <QPixmap>
#include <QWidget>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;

namespace player {

// The round play or pause symbol the player flashes in the middle of the
// video when the user toggles playback: it appears at 90 % opacity, grows by
// 40 % and fades out within 480 ms, then hides. Transparent for the mouse.
// A child of the player; GUI thread only.
class PlayPauseFlash : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double flashScale READ flashScale WRITE setFlashScale)

public:
    static constexpr int kDurationMs = 480;

    explicit PlayPauseFlash(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void setLarge(bool large);
    bool isLarge() const { return m_large; }
    double flashScale() const { return m_flashScale; }
    void setFlashScale(double scale);
    bool showsPause() const { return m_showPause; }
    // The disc radius at scale 1: 56 for the large variant, else 40.
    int baseRadius() const { return m_large ? 56 : 40; }
    double opacity() const;
    QParallelAnimationGroup *animation() const { return m_flashGroup; }

    // Shows the pause symbol (true) or the play symbol (false) and restarts
    // the flash from its beginning.
    void flash(bool showPause);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_flashScale = 1.0;
    bool m_showPause = true;
    bool m_large = false;
    QPixmap m_playIcon;
    QPixmap m_pauseIcon;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    QParallelAnimationGroup *m_flashGroup = nullptr;
};

} // namespace player
