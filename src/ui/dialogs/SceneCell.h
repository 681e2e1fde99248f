#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace xui {

// One tile of the scene preview: a frame with its time stamp, waiting (image
// icon) or failed (a cross) until then, clickable once its frame is there.
// The frame is scaled to the tile once and cached, so hover repaints only
// draw pixmaps.
class SceneCell : public QWidget
{
    Q_OBJECT

public:
    explicit SceneCell(QWidget *parent = nullptr);

    void setImage(const QImage &frame, qint64 positionMs);
    void setTimestamp(const QString &text);
    void setFailed();
    void setOnClicked(std::function<void(long long)> callback);

    bool isReady() const { return m_ready; }
    bool isFailed() const { return m_failed; }
    bool isHovered() const { return m_hovered; }
    qint64 positionMs() const { return m_positionMs; }
    QString timestamp() const { return m_timestamp; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QPixmap &scaledFrame();

    QImage m_frame;
    QPixmap m_scaled;
    QString m_timestamp;
    bool m_failed = false;
    qint64 m_positionMs = -1;
    bool m_ready = false;
    bool m_hovered = false;
    std::function<void(long long)> m_onClicked;
};

} // namespace xui
