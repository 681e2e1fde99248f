#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QTimer;

namespace xui {

// Paints one row of a live channel list (62 px): the logo in a circle or a TV
// placeholder, a favourite heart, the name, the programme on air with its
// progress, a direct-source dot, and on the playing channel's row a
// highlighted background, an accent bar and a state indicator. Used by the
// live pane (application colours) and by the channel switcher over the video
// (`onVideo`). Reads everything from the LiveChannelRole roles; the owners say
// which stream plays and in which state. GUI thread only.
//
// While the playing row animates (connecting, playing, buffering) a 33 ms
// timer repaints that row alone, never the whole viewport. While the playing
// channel's pictures come, the owner hands each one to advanceWithPicture and
// the indicator moves with them instead of on the timer.
class LiveChannelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum PlaybackState : int {
        None = 0,
        Connecting = 1,
        Playing = 2,
        Paused = 3,
        Buffering = 4,
        Stopped = 5,
        Error = 6,
    };

    static constexpr int kRowHeight = 62;
    static constexpr int kTickMs = 33;
    // How long the indicator waits for the next picture before its own
    // timer takes over again (a stalled or paused stream).
    static constexpr int kPictureGapMs = 250;

    explicit LiveChannelDelegate(QObject *parent = nullptr);
    ~LiveChannelDelegate() override;

    // List whose viewport is repainted; the owner sets it after construction.
    QAbstractItemView *view = nullptr;
    // Paint with the fixed on-video colours.
    bool onVideo = false;

    void setPressedRow(int row);
    int pressedRow() const { return m_pressedRow; }
    void setActiveChannel(int streamId, PlaybackState state);
    void clearActiveChannel();
    int activeStreamId() const { return m_activeStreamId; }
    PlaybackState activeState() const { return m_activeState; }
    bool isAnimating() const;
    // For checks: whether the repaint tick runs, and the scaled logos cached.
    bool isTickRunning() const;
    int cachedLogoCount() const { return m_logoCache.count(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Elapsed milliseconds of the animation clock (0 before its first start).
    qint64 animationElapsedMs() const;

    // A picture of the playing channel was shown. Every picture repaints its
    // window already, and with OpenGL composition each repaint of a window
    // composes the whole of it: a tick of its own between two pictures would
    // compose the window once more. The indicator is repainted with the
    // picture (at most once a tick) and the timer is held back while
    // pictures keep coming.
    void advanceWithPicture();

private:
    void updateSpinnerTimer();
    void repaintView();
    void repaintActiveRow();
    // Where the state indicator of a row is drawn, in the view's viewport.
    static QRect indicatorRect(const QRect &row, bool rtl);

    int m_pressedRow = -1;
    int m_activeStreamId = -1;
    PlaybackState m_activeState = None;
    QTimer *m_spinnerTimer = nullptr;
    QElapsedTimer m_spinnerClock;
    // Since the indicator was last repainted with a picture.
    QElapsedTimer m_sincePictureRepaint;
    // Where the active row was last found, so a tick does not search the model.
    QPersistentModelIndex m_activeIndex;
    mutable QCache<QString, QPixmap> m_logoCache;
};

} // namespace xui
