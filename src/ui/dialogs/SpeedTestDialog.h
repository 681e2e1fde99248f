#pragma once

#include "backend/SpeedTest.h"
#include "kit/layers/LayerWidget.h"

class QPushButton;
class QWidget;

namespace xui {

class Button;
class DialogHeader;
class SpeedGauge;
class Text;

// The speed test as an in-window layer: a dial with the live value, a status
// line, the server line and four result tiles, with a start and a stop
// button. The main window keeps one and runs it again on every request; any
// close cancels a running test and resets the dialog, so each opening starts
// ready.
class SpeedTestDialog : public LayerWidget
{
    Q_OBJECT

public:
    explicit SpeedTestDialog(QWidget *parent = nullptr);

    void startTest();
    void cancelTest();

    // The server line when nothing went wrong: the service's host, or empty
    // when the endpoint names none.
    static QString serverText();

    net::SpeedTest *test() const { return m_test; }
    SpeedGauge *gauge() const { return m_gauge; }
    DialogHeader *header() const { return m_header; }
    Text *statusLine() const { return m_status; }
    Text *serverLine() const { return m_server; }
    Button *startButton() const { return m_startButton; }
    QPushButton *stopButton() const { return m_stopButton; }
    Text *downloadValue() const { return m_downloadValue; }
    Text *uploadValue() const { return m_uploadValue; }
    Text *pingValue() const { return m_pingValue; }
    Text *jitterValue() const { return m_jitterValue; }
    Text *downloadUnit() const { return m_downloadUnit; }
    Text *uploadUnit() const { return m_uploadUnit; }
    Text *pingUnit() const { return m_pingUnit; }
    Text *jitterUnit() const { return m_jitterUnit; }

private:
    void buildUi();
    QWidget *makeResultTile(Text **caption, Text **value, Text **unit);
    // Every text for the language in force, for the state the dialog is in.
    void retranslateUi();
    void resetUi();
    void setRunning(bool running);
    void showServerLine(const QString &text, bool failure);

    void onPhaseChanged(net::SpeedTest::Phase phase);
    void onReading(double value);
    void onPhaseCompleted(net::SpeedTest::Phase phase, const net::SpeedTest::Result &result);
    void onFinished(const net::SpeedTest::Result &result);
    void onFailed(const QString &reason);

    net::SpeedTest *m_test = nullptr;
    net::SpeedTest::Phase m_phase = net::SpeedTest::Idle;
    // What the status line and the start button say.
    enum class Outcome { Ready, Running, Done, Failed };
    Outcome m_outcome = Outcome::Ready;
    DialogHeader *m_header = nullptr;
    SpeedGauge *m_gauge = nullptr;
    Text *m_status = nullptr;
    Text *m_server = nullptr;
    Text *m_downloadCaption = nullptr;
    Text *m_uploadCaption = nullptr;
    Text *m_pingCaption = nullptr;
    Text *m_jitterCaption = nullptr;
    Text *m_downloadValue = nullptr;
    Text *m_downloadUnit = nullptr;
    Text *m_uploadValue = nullptr;
    Text *m_uploadUnit = nullptr;
    Text *m_pingValue = nullptr;
    Text *m_pingUnit = nullptr;
    Text *m_jitterValue = nullptr;
    Text *m_jitterUnit = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
};

} // namespace xui
