#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// The signed-in user as a circle: the account picture when one is set,
// otherwise the initials of a name on the accent. When interactive it zooms
// the picture a little and shows an accent ring under the pointer. Left
// clicks are reported by clicked(). The widget is 6 px larger than the
// circle, room for the ring. GUI thread only.
class Avatar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)

public:
    static constexpr int kRingRoom = 6;

    explicit Avatar(QWidget *parent = nullptr);
    Avatar(int size, QWidget *parent = nullptr);

    void setSize(int size);
    int circleSize() const { return m_size; }
    void setIdentity(const QString &name);
    QString identity() const { return m_identity; }
    void setImage(const QImage &image);
    void clearImage();
    bool hasImage() const { return !m_image.isNull(); }
    QImage image() const { return m_image; }
    void setInteractive(bool interactive);
    bool isInteractive() const { return m_interactive; }
    void setHoverProgress(double progress);
    double hoverProgress() const { return m_progress; }
    bool isHovered() const { return m_hovered; }
    const QPixmap &pixmap() const { return m_pixmap; }
    QPropertyAnimation *hoverAnimation() const { return m_animation; }

    // Up to two upper-case initials of a name ("?" when it has no word).
    static QString initialsOf(const QString &name);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildPixmap();
    void animateHoverTo(double target);

    int m_size = 40;
    QString m_identity;
    QImage m_image;
    QPixmap m_pixmap;
    bool m_hovered = false;
    bool m_interactive = true;
    double m_progress = 0.0;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace xui
