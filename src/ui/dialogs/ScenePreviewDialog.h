#pragma once

#include "engine/media/SceneSheetWorker.h"
#include "kit/layers/LayerWidget.h"

#include <QList>
#include <QPointer>

class QScrollArea;

namespace xui {

class DialogHeader;
class MarqueeLine;
class SceneCell;
class Text;

// A grid of pictures taken from across a movie, filled in while the FFmpeg
// scene-sheet worker decodes them on a thread of its own; a click on a
// picture closes the dialog with result 1 and its position. Closing never
// waits for the worker: it is cancelled and ends by itself. GUI thread only.
class ScenePreviewDialog : public LayerWidget
{
    Q_OBJECT

public:
    ScenePreviewDialog(const QString &url, const QString &title, int count, QWidget *parent = nullptr);
    ~ScenePreviewDialog() override;

    bool closesOnBackdropClick() const override { return true; }
    qint64 selectedPositionMs() const { return m_selectedPositionMs; }

    int count() const { return m_count; }
    const QList<SceneCell *> &cells() const { return m_cells; }
    Text *statusText() const { return m_statusText; }
    MarqueeLine *marquee() const { return m_marquee; }
    QScrollArea *scrollArea() const { return m_scroll; }
    media::SceneSheetWorker *worker() const { return m_worker; }

    void onFrameReady(int index, qint64 positionMs, const QImage &frame);
    void onFrameFailed(int index, qint64 positionMs);
    void onFinished(int okCount, int total);

private:
    void buildUi();
    void startCapture();
    void updateProgress();
    void teardownWorker();

    QString m_url;
    QString m_title;
    int m_count = 1;
    int m_done = 0;
    int m_ok = 0;
    qint64 m_selectedPositionMs = -1;
    DialogHeader *m_header = nullptr;
    Text *m_statusText = nullptr;
    MarqueeLine *m_marquee = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<SceneCell *> m_cells;
    QPointer<media::SceneSheetWorker> m_worker;
};

} // namespace xui
