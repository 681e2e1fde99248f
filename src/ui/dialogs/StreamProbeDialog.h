#pragma once

#include "engine/media/StreamInfoWorker.h"
#include "kit/layers/LayerWidget.h"

#include <QPointer>
#include <QString>

class QPlainTextEdit;

namespace xui {

class Button;
class DialogHeader;
class Text;

// The technical report of one stream (container, streams, codecs), read by
// the FFmpeg stream-information worker on a thread of its own. The dialog
// starts the probe when it is made, shows a waiting line, then the report as
// read-only monospaced text that can be copied. Closing never waits for the
// worker: it is cancelled and ends by itself (a stalled lookup included).
// GUI thread only.
class StreamProbeDialog : public LayerWidget
{
    Q_OBJECT

public:
    StreamProbeDialog(const QString &url, const QString &title, QWidget *parent = nullptr);
    ~StreamProbeDialog() override;

    bool closesOnBackdropClick() const override { return true; }

    QString report() const { return m_report; }
    Text *statusText() const { return m_statusText; }
    QPlainTextEdit *reportView() const { return m_reportView; }
    Button *copyButton() const { return m_copyButton; }
    Button *closeButton() const { return m_closeButton; }
    media::StreamInfoWorker *worker() const { return m_worker; }

    void onReady(const QString &report, bool ok);

private:
    void buildUi();
    void startProbe();
    void teardownWorker();
    void copyReport();

    QString m_url;
    QString m_title;
    QString m_report;
    DialogHeader *m_header = nullptr;
    Text *m_statusText = nullptr;
    QPlainTextEdit *m_reportView = nullptr;
    Button *m_closeButton = nullptr;
    Button *m_copyButton = nullptr;
    QPointer<media::StreamInfoWorker> m_worker;
};

} // namespace xui
