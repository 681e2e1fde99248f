#pragma once

#include "kit/layers/ToastGeometry.h"

#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

namespace xui {

// A short notification that slides up at the bottom centre of a widget, stays
// for the given time and fades away, deleting itself. A click dismisses it
// early. Callers use the static show() and forget it. The text is plain text.
class Toast : public QWidget
{
    Q_OBJECT

public:
    enum Variant { Info = 0, Success = 1, Warning = 2, Error = 3 };

    // Creates a toast on the host when there is one and the trimmed text is
    // not empty; returns it (or null) so callers may watch it.
    static Toast *show(QWidget *host, const QString &text, Variant variant = Info, int durationMs = 3000);

    Toast(QWidget *host, const QString &text, Variant variant, int durationMs);
    ~Toast() override;

    void rebuildIcon();
    void updateLayout();
    void slideIn();
    void slideOutAndDelete();
    void positionInHost();

    QString text() const { return m_text; }
    bool isLeaving() const { return m_leaving; }
    bool isSliding() const;
    const toast_geometry::Layout &layout() const { return m_layout; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setCloseHovered(bool hovered);
    void followHost();

    QString m_text;
    Variant m_variant;
    QWidget *m_host;
    QTimer *m_timer = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    QPropertyAnimation *m_fade = nullptr;
    QPixmap m_iconPixmap;
    QPixmap m_closePixmap;
    toast_geometry::Layout m_layout;
    bool m_leaving = false;
    bool m_closeHovered = false;
};

} // namespace xui
