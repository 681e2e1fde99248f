// The stream information dialog with real FFmpeg: a report of a served clip,
// copying it, a stream that cannot be read, and closing during a stall.
#include "DialogTestWindow.h"
#include "engine/media/WorkerThreads.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "ui/dialogs/StreamProbeDialog.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace xui;
using testsupport::HttpResponse;

// exec() blocks in an event loop of its own, so each test puts its checks in a zero timer queued
// beforehand, which fires once that loop runs. The reject() at the end of the callback lets exec()
// return.
class tst_StreamProbeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        // Runs once before the tests. Qt Test skips them all if this fails, so none runs without a
        // clip.
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
    }

    void reportAndCopy()
    {
        DialogTestWindow window;
        testsupport::HttpServer server;
        server.route(QStringLiteral("/movie/user/pass/7.ts"),
                     HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
        const QString url = server.url(QStringLiteral("/movie/user/pass/7.ts")).toString();
        // Created before the dialog so that the probe's first log line is caught.
        testsupport::LogCapture log;
        auto *dialog = new StreamProbeDialog(url, QStringLiteral("Clip \"One\""), &window.top);
        // The quotes inside the title show that the name goes into the sentence as it is, without
        // escaping.
        QCOMPARE(dialog->statusText()->text(),
                 QStringLiteral("Reading stream information for \"Clip \"One\"\"…"));
        QVERIFY(!dialog->copyButton()->isEnabled());
        // The dialog is the timer's context object: the callback is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, dialog, [dialog] {
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->report().isEmpty(), 15000);
            QCOMPARE(dialog->reportView()->toPlainText(), dialog->report());
            QCOMPARE(dialog->statusText()->text(), QStringLiteral("Clip \"One\""));
            QVERIFY(dialog->copyButton()->isEnabled());
            QCOMPARE(dialog->reportView()->lineWrapMode(), QPlainTextEdit::NoWrap);
            QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), dialog->report());
            // The toast may hang below the dialog or below its top-level window, so both are
            // searched.
            QVERIFY(!dialog->findChildren<Toast *>().isEmpty() ||
                    !dialog->window()->findChildren<Toast *>().isEmpty());
            dialog->reject();
        });
        QCOMPARE(dialog->exec(), 0);
        // The report and the log show the masked URL, never the password.
        QVERIFY(!dialog->report().contains(QStringLiteral("/user/pass/")));
        // Proves that the capture received the probe's lines; with an empty log the loop below
        // would pass without checking a thing.
        QVERIFY(log.contains(QStringLiteral("stream info probe start")));
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QStringLiteral("/user/pass/")), qPrintable(line));
        delete dialog;
        // The worker may end a little after the dialog is deleted, so the count is polled.
        QTRY_COMPARE(media::workerThreadCount(), 0);
    }

    void unreadableStreamSaysSo()
    {
        DialogTestWindow window;
        testsupport::HttpServer server;
        server.route(QStringLiteral("/bad.ts"), HttpResponse::withStatus(404));
        auto *dialog = new StreamProbeDialog(server.url(QStringLiteral("/bad.ts")).toString(),
                                             QStringLiteral("Bad"), &window.top);
        QTimer::singleShot(0, dialog, [dialog] {
            QTRY_COMPARE_WITH_TIMEOUT(dialog->statusText()->text(),
                                      QStringLiteral("Could not read stream information for this channel."),
                                      15000);
            QCOMPARE(dialog->statusText()->tone(), Text::Tone::Danger);
            QVERIFY(!dialog->copyButton()->isEnabled());
            QVERIFY(dialog->reportView()->toPlainText().isEmpty());
            dialog->reject();
        });
        dialog->exec();
        delete dialog;
        QTRY_COMPARE(media::workerThreadCount(), 0);
    }

    void closingDuringAStallReturnsPromptly()
    {
        DialogTestWindow window;
        testsupport::HttpServer server;
        HttpResponse silent;
        silent.neverAnswer = true;
        server.route(QStringLiteral("/stall.ts"), silent);
        auto *dialog = new StreamProbeDialog(server.url(QStringLiteral("/stall.ts")).toString(),
                                             QStringLiteral("Stall"), &window.top);
        QElapsedTimer closing;
        QTimer::singleShot(0, dialog, [&server, dialog, &closing] {
            // Waits until the request has reached the server, so that the dialog is closed while
            // the probe is waiting for data.
            QVERIFY(server.waitForRequests(1, 10000));
            closing.start();
            dialog->reject();
        });
        QCOMPARE(dialog->exec(), 0);
        delete dialog;
        // The time runs from just before reject() until after the delete, so a destructor that
        // waited for the stalled worker would be caught as well.
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
        // The worker itself may outlive the dialog and gets up to 10 s to end.
        QTRY_COMPARE_WITH_TIMEOUT(media::workerThreadCount(), 0, 10000);
        // Closed last: dropping the connection earlier would end the stall from the server's side.
        server.closeAllConnections();
    }

private:
    // Created once in initTestCase() and shared by all tests until the test object is destroyed.
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_StreamProbeDialog)
#include "tst_streamprobedialog.moc"
