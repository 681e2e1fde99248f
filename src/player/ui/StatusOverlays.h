#pragma once

#include "player/ui/OverlayCard.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QSvgRenderer;
class QTimer;
class QVBoxLayout;

namespace player {

// The comet arc shown while a stream connects or buffers. Its animation runs
// only while shown (paused while hidden, so the arc continues where it
// stopped). Transparent for the mouse; GUI thread only.
class BufferingOverlay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double spinAngle READ spinAngle WRITE setSpinAngle)

public:
    explicit BufferingOverlay(QWidget *parent = nullptr);
    double spinAngle() const { return m_spinAngle; }
    void setSpinAngle(double degrees);
    void resetSpin();
    // The dark-theme accent at alpha 220, so the arc looks the same over any theme.
    QColor primaryColor() const;
    QSize sizeHint() const override { return {50, 50}; }
    QPropertyAnimation *spinAnimation() const { return m_spinAnimation; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_spinAngle = 0.0;
    QPropertyAnimation *m_spinAnimation = nullptr;
};

// A backdrop with a round play button, shown before playback starts. Takes
// every press itself so that none reaches the player beneath.
class PlayerPosterOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerPosterOverlay(QWidget *parent = nullptr);
    void setBackdrop(const QImage &image);
    void setActivated(bool activated);
    bool isActivated() const { return m_activated; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    // Source rectangle of an image that covers a widget of `target` size,
    // centre-cropped.
    static QRectF coverSource(const QSize &image, const QSize &target);

signals:
    void playClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QImage m_backdrop;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_activated = false;
};

// The application logo while nothing plays.
class PlayerIdleLogo : public QWidget
{
public:
    explicit PlayerIdleLogo(QWidget *parent = nullptr);
    // Where the logo of default size `logo` goes in a widget of `area` size.
    static QRectF logoRect(const QSizeF &logo, const QSizeF &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_logoRenderer = nullptr;
};

// Width of the error and notice cards for an area width and a scale:
// 45 % of the area, between 280 and 460 (scaled), never wider than the area
// (an area narrower than 160 counts as 160).
int statusCardWidth(int areaWidth, double scale);
// A text cut to `limit` characters in all, the last three being "...".
QString cutText(const QString &text, int limit);

// A centred card with an icon, a title and a detail text when playback fails.
// Takes no mouse input and never closes by itself.
class PlayerErrorOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerErrorOverlay(QWidget *parent = nullptr);
    void showError(const QString &title, const QString &detail);
    void clear();
    void fitToContainer(const QSize &area);
    void applyMetrics(const OverlayMetrics &metrics);
    double scale() const { return m_scale; }
    int cardWidth() const { return m_cardWidth; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    // The card's width and the height its wrapped texts take at that width.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyStyles();
    void applyIcon();
    void relayoutForScale();

    double m_scale = 1.0;
    bool m_scalePending = false;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_cardWidth = 280;
};

// A transient card with an icon, a title and a body; closes after 10 s
// without activity, on Escape, on a press beside it or by its close button.
class PlayerNoticeOverlay : public OverlayCard
{
    Q_OBJECT

public:
    explicit PlayerNoticeOverlay(QWidget *parent = nullptr);
    void showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent);
    void clearNotice();
    void restartIdleTimer();
    void fitToContainer(const QSize &area);
    void close() override;
    int cardWidth() const { return m_cardWidth; }
    QTimer *idleTimer() const { return m_idleTimer; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *bodyLabel() const { return m_bodyLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    xui::IconButton *closeButton() const { return m_closeButton; }
    // The colour the icon is drawn in: the accent given, else the info colour.
    QColor iconColor() const;
    // The card's width and the height its wrapped texts take at that width.
    QSize sizeHint() const override;

protected:
    void onShown() override;
    void onHidden() override;
    void onParentActivityInside() override;
    void onMetricsChanged() override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyStyles();
    void applyIcon();

    QString m_iconPath;
    QColor m_accent;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_bodyLabel = nullptr;
    QVBoxLayout *m_layout = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QTimer *m_idleTimer = nullptr;
    int m_cardWidth = 320;
};

} // namespace player
