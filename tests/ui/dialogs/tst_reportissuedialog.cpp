#include "DialogTestWindow.h"

#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/TextField.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "ui/dialogs/ReportIssueDialog.h"
#include "ui/dialogs/ReportLog.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using testsupport::AccountAnswer;

namespace {

const QString kReportPath = QStringLiteral("/v1/support/report");

// Parses the newest recorded report. last() needs at least one request, so call this only after
// the dialog has finished. A body that is not JSON comes back as an empty object, and the field
// checks then fail.
QJsonObject lastReportBody(testsupport::AccountStandIn &standIn)
{
    return QJsonDocument::fromJson(standIn.requests(kReportPath).last().body).object();
}

// Both texts clear the minimum lengths: 14 characters against 10 for the subject, 50 against 30
// for the message. Call it before clicking Send, which is disabled on an empty form.
void fillValidForm(ReportIssueDialog &dialog)
{
    dialog.subjectField()->setText(QStringLiteral("Guide is empty"));
    dialog.messageEdit()->setPlainText(QStringLiteral("The guide shows nothing after the refresh at noon."));
}

// A fixed time with one-digit parts and 89 milliseconds makes missing zero padding visible: it
// must print as 05:06:07.089.
logger::Entry entry(logger::Severity severity, const QString &category, const QString &message)
{
    return {QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)), severity, category, message};
}

} // namespace

// The home is a member, so it exists before initTestCase() installs the logger and is still there
// when cleanupTestCase() shuts it down.
class tst_ReportIssueDialog : public QObject
{
    Q_OBJECT

    testsupport::TestHome m_home;

private slots:
    // The log of this process, in a home of its own, as the program has it.
    void initTestCase() { logger::install(); }
    void cleanupTestCase() { logger::shutdown(); }

    // Each row gives the two inputs and the full state expected from them. Below the minimum a
    // counter shows the hint in place of a count.
    void sendGating_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("subjectCounter");
        QTest::addColumn<QString>("messageCounter");
        QTest::addColumn<bool>("enabled");
        // Exactly the minimum message length, so in the first two rows the subject alone decides
        // whether Send is enabled.
        const QString message30 = QString(30, QLatin1Char('m'));
        QTest::newRow("nine letters padded to twelve")
            << "  abcdefghi " << message30 << "Minimum 10 characters"
            << "30 / 2000" << false;
        QTest::newRow("ten letters and two blanks") << "abcdefghij  " << message30 << "12 / 150"
                                                    << "30 / 2000" << true;
        // The message is 35 characters long with its blanks but 29 once trimmed, so the hint stays
        // and Send remains disabled.
        QTest::newRow("message of 29 padded")
            << "abcdefghij" << ("   " + QString(29, QLatin1Char('m')) + "   ") << "10 / 150"
            << "Minimum 30 characters" << false;
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Minimum 10 characters"
                                    << "Minimum 30 characters" << false;
    }

    // Send is enabled exactly at trimmed lengths 10 and 30; the counters
    // count the untrimmed text once the minimum is reached.
    void sendGating()
    {
        QFETCH(QString, subject);
        QFETCH(QString, message);
        QFETCH(QString, subjectCounter);
        QFETCH(QString, messageCounter);
        QFETCH(bool, enabled);
        testsupport::AccountTestFixture f;
        ReportIssueDialog dialog(f.client.get(), nullptr);
        // The subject is typed key by key into the inner line edit, as a user would do it, so the
        // dialog's own change handling updates the counter.
        QTest::keyClicks(dialog.subjectField()->edit(), subject);
        dialog.messageEdit()->setPlainText(message);
        QCOMPARE(dialog.subjectCounter()->text(), subjectCounter);
        QCOMPARE(dialog.messageCounter()->text(), messageCounter);
        QCOMPARE(dialog.sendButton()->isEnabled(), enabled);
    }

    void messageIsCutAt2000AndSubjectAt150()
    {
        testsupport::AccountTestFixture f;
        ReportIssueDialog dialog(f.client.get(), nullptr);
        // QPlainTextEdit has no maximum length of its own, so the dialog has to shorten the text
        // after it arrives. Inserting 2500 characters at once acts like a paste.
        dialog.messageEdit()->insertPlainText(QString(2500, QLatin1Char('x')));
        QCOMPARE(dialog.messageEdit()->toPlainText().size(), 2000);
        // The cursor stood after the inserted text and must not point past the shortened one; 2000
        // is the position behind the last character.
        QVERIFY(dialog.messageEdit()->textCursor().position() <= 2000);
        QCOMPARE(dialog.messageCounter()->text(), QStringLiteral("2000 / 2000"));

        // One keystroke more than the field takes; the last one has to be dropped.
        QTest::keyClicks(dialog.subjectField()->edit(), QString(151, QLatin1Char('s')));
        QCOMPARE(dialog.subjectField()->text().size(), 150);
    }

    void logLines()
    {
        const QString text = report_log::format(
            {entry(logger::Severity::Warning, "network", "request failed"),
             entry(logger::Severity(7), "default", "odd severity"),
             entry(logger::Severity::Debug, "player",
                   "open url=http://provider.example:8080/live/alice/s3cret/17.ts?token=abc")});
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Three entries give four pieces, because each line ends with a newline and the split
        // leaves an empty string after the last.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("2026-03-04 05:06:07.089 [WARN] network: request failed"));
        // The severity cast from 7 is printed as INFO, so an odd value still yields a complete
        // line.
        QCOMPARE(lines.at(1), QStringLiteral("2026-03-04 05:06:07.089 [INFO] default: odd severity"));
        // Only the beginning is compared, since the address after it is masked and the checks
        // below look for what must be gone.
        QVERIFY(lines.at(2).startsWith(QStringLiteral("2026-03-04 05:06:07.089 [DEBUG] player: open url=")));
        // Masked again on the way out.
        QVERIFY(!lines.at(2).contains(QStringLiteral("s3cret")));
        QVERIFY(!lines.at(2).contains(QStringLiteral("alice")));
        QVERIFY(!lines.at(2).contains(QStringLiteral("abc")));
        QCOMPARE(lines.at(3), QString());
    }

    // The limit counts UTF-8 bytes, not characters: the accented row has 6 characters but 8 bytes
    // and is cut at 6. The marker line comes on top of the limit. Text that just fits, 10 bytes at
    // a limit of 10, stays unchanged and gets no marker.
    void logCap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits exactly") << "aaaa\nbbbb\n" << 10 << "aaaa\nbbbb\n";
        // Of 15 bytes the last 12 are kept, which begin with the final "a" of the first line; that
        // remnant is dropped up to its newline.
        QTest::newRow("cut inside a line") << "aaaa\nbbbb\ncccc\n"
                                           << 12 << "[log truncated to last 3 MB]\nbbbb\ncccc\n";
        // The last 10 bytes begin exactly at "bbbb", yet that line is dropped too: the cut always
        // gives up the line it lands on, even a whole one.
        QTest::newRow("cut at a line start") << "aaaa\nbbbb\ncccc\n"
                                             << 10 << "[log truncated to last 3 MB]\ncccc\n";
        // A character of two UTF-8 bytes cut in half never reaches the text.
        QTest::newRow("cut inside a character")
            << QString::fromUtf8("\xc3\xa9\xc3\xa9\nab\n") << 6 << "[log truncated to last 3 MB]\nab\n";
    }

    void logCap()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QCOMPARE(report_log::capToLimit(text, limit), expected);
    }

    // The log of the process goes out masked and, above 3 MB, cut to the
    // newest whole lines after the marker.
    void sendsTheMaskedLogCutTo3MB()
    {
        testsupport::AccountTestFixture f;
        DialogTestWindow window;
        const QString filler = QString(700, QLatin1Char('f'));
        // As many lines as the ring holds push out whatever earlier tests logged. noquote() keeps
        // quotation marks out of the lines, which the pattern further down relies on.
        for (int i = 0; i < logger::kRingCapacity; ++i)
            qCInfo(lcUi).noquote() << QStringLiteral("line %1 %2").arg(i).arg(filler);
        // Logged last, so it is among the newest lines and survives the cut.
        qCInfo(lcUi).noquote() << "fetch http://h.example/get.php?username=bob&password=hunter2";
        ReportIssueDialog dialog(f.client.get(), &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        fillValidForm(dialog);
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 1);
        const QJsonObject body = lastReportBody(f.standIn);
        QCOMPARE(body.value("subject").toString(), QStringLiteral("Guide is empty"));
        // Without an attached picture the key is left out altogether, not sent empty.
        QVERIFY(!body.contains("screenshot"));
        const QString log = body.value("log").toString();
        QVERIFY(log.toUtf8().size() <= report_log::kLimitBytes);
        // The cut may lose up to one filler line, about 745 bytes with its timestamp and prefix,
        // so 800 bytes of slack are allowed. A log much shorter than that would mean newer lines
        // were lost.
        QVERIFY(log.toUtf8().size() > report_log::kLimitBytes - 800);
        const QStringList lines = log.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("[log truncated to last 3 MB]"));
        // The pattern is anchored at both ends, so the line after the marker must be whole, from
        // its timestamp to the last filler letter.
        QVERIFY(QRegularExpression(
                    QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[INFO\\] "
                                   "ui: line \\d+ f+$"))
                    .match(lines.at(1))
                    .hasMatch());
        // The parameter name proves that the line itself was sent; without this the two checks
        // below would also pass on a log that lacks it.
        QVERIFY(log.contains(QStringLiteral("get.php?username=")));
        QVERIFY(!log.contains(QStringLiteral("hunter2")));
        QVERIFY(!log.contains(QStringLiteral("bob")));
        // The toast is looked for under the window, because it has to remain after the dialog has
        // closed.
        QCOMPARE(window.top.findChildren<Toast *>().size(), 1);
    }

    // A failed send says why and keeps the form; the resend ends the dialog
    // once, and the old result connections fire nothing more.
    void failureThenResendFiresOnce()
    {
        testsupport::AccountTestFixture f;
        testsupport::LogCapture log;
        DialogTestWindow window;
        // Started before the failing send, because the error message waits for an answer; the
        // watcher's timer closes it from within the event loop.
        window.answerMessages();
        f.standIn.answer("POST", kReportPath, AccountAnswer::error(500, "server_error"));
        ReportIssueDialog dialog(f.client.get(), &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        fillValidForm(dialog);
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        // The busy state is checked right after the click, with no waiting, as the server's answer
        // would end it.
        QVERIFY(dialog.isBusy());
        QCOMPARE(dialog.sendButton()->text(), QStringLiteral("Sending…"));
        QVERIFY(!dialog.subjectField()->edit()->isEnabled());
        QVERIFY(dialog.messageEdit()->isReadOnly());
        QVERIFY(!dialog.cancelButton()->isEnabled());
        QTRY_COMPARE(window.messages.size(), 1);
        // The watcher joins title and text with a bar, so one comparison covers both.
        QCOMPARE(window.messages.first(),
                 QStringLiteral("Could not send report|The server ran into a problem. Please try again in a "
                                "moment."));
        // The watcher notes the message before it rejects it, so the dialog may still be busy for
        // a moment here.
        QTRY_VERIFY(!dialog.isBusy());
        QCOMPARE(dialog.sendButton()->text(), QStringLiteral("Send"));
        QVERIFY(dialog.sendButton()->isEnabled());
        QVERIFY(dialog.subjectField()->edit()->isEnabled());
        QVERIFY(!dialog.messageEdit()->isReadOnly());
        QCOMPARE(finished.size(), 0);

        // The second answer succeeds on the same path, so the resend follows the success route
        // with the form as it was left.
        f.standIn.answer("POST", kReportPath, AccountAnswer::data(QJsonObject{}));
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        // Leaves time for a second finished signal or message to turn up before the counts are
        // taken.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(window.messages.size(), 1);
        // One failed request and one resend: the dialog does not retry by itself.
        QCOMPARE(f.standIn.requestCount(kReportPath), 2);
        QCOMPARE(log.messages(QStringLiteral("ui")).count(QStringLiteral("report sent")), 1);
        QCOMPARE(log.messages(QStringLiteral("ui")).count(QStringLiteral("report failed")), 1);
        QCOMPARE(window.top.findChildren<Toast *>().size(), 1);
    }

    // The screenshot shows the window without the dialog and its scrim; it
    // goes out as JPEG; removing it brings the attach button back.
    void screenshotAttachPreviewAndRemove()
    {
        testsupport::AccountTestFixture f;
        DialogTestWindow window;
        // A flat, known colour makes the window's own background recognisable in the picture.
        window.top.setStyleSheet(QStringLiteral("background: #12ab34;"));
        ReportIssueDialog dialog(f.client.get(), &window.top);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QVERIFY(dialog.attachButton()->isVisible());
        QVERIFY(!dialog.thumbnailButton()->isVisible());
        QTest::mouseClick(dialog.attachButton(), Qt::LeftButton);
        QVERIFY(!dialog.screenshot().isNull());
        QVERIFY(dialog.isVisible());
        QVERIFY(window.host->isVisible());
        QVERIFY(!dialog.attachButton()->isVisible());
        QVERIFY(dialog.thumbnailButton()->isVisible());
        QVERIFY(dialog.removeButton()->isVisible());
        const QImage shot = dialog.screenshot().toImage();
        const QPoint centre = dialog.geometry().center();
        // The dialog's centre is read, where its own colours would appear had it been caught in
        // the picture. Widget coordinates are scaled to picture pixels: at a ratio of 2, point
        // (550, 380) is read at (1100, 760).
        QCOMPARE(shot.pixelColor(centre * shot.devicePixelRatio()).rgb(), QColor("#12ab34").rgb());

        // The preview rides above the dialog and a backdrop click closes it.
        QTimer::singleShot(50, &dialog, [&window] {
            // The timer is armed before the click that opens the preview, so these checks run even
            // if that click does not return until the preview is closed.
            QCOMPARE(window.host->layers().size(), 2);
            LayerWidget *preview = window.host->layers().last();
            QCOMPARE(preview->objectName(), QStringLiteral("ScreenshotPreview"));
            QVERIFY(preview->width() <= 760 + 32 && preview->height() <= 480 + 32);
            // Three pixels in from the host's corner lies outside the preview, so the click lands
            // on the backdrop.
            QTest::mouseClick(window.host, Qt::LeftButton, {}, QPoint(3, 3));
        });
        QTest::mouseClick(dialog.thumbnailButton(), Qt::LeftButton);
        QTRY_COMPARE(window.host->layers().size(), 1);
        QTest::mouseClick(window.host, Qt::LeftButton, {}, QPoint(3, 3));
        // Gives an unwanted close time to happen before the dialog is checked.
        QTest::qWait(50);
        QVERIFY(dialog.isVisible()); // the report keeps its backdrop rule

        fillValidForm(dialog);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        QTest::mouseClick(dialog.sendButton(), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        QJsonObject body = lastReportBody(f.standIn);
        QCOMPARE(body.value("screenshot_format").toString(), QStringLiteral("jpeg"));
        const QImage sent =
            QImage::fromData(QByteArray::fromBase64(body.value("screenshot").toString().toLatin1()), "JPEG");
        // JPEG does not keep exact pixels, so only the size is compared. Data that cannot be
        // decoded gives a null image of size 0 by 0 and fails here.
        QCOMPARE(sent.size(), shot.size());

        ReportIssueDialog again(f.client.get(), &window.top);
        again.show();
        QTRY_VERIFY(again.isVisible());
        QTest::mouseClick(again.attachButton(), Qt::LeftButton);
        QTest::mouseClick(again.removeButton(), Qt::LeftButton);
        // Removing has to drop the picture itself, not just hide its thumbnail.
        QVERIFY(again.screenshot().isNull());
        QVERIFY(again.attachButton()->isVisible());
        QVERIFY(!again.thumbnailButton()->isVisible());
    }

    void warningNamesTheSupportAddressAndFitsItsWidth()
    {
        testsupport::AccountTestFixture f;
        DialogTestWindow window;
        ReportIssueDialog dialog(f.client.get(), &window.top);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QVERIFY(dialog.warningText()->text().contains(QStringLiteral("mailto:support@lumivex.app")));
        // The wrapped text gets exactly the height it needs at 418 pixels, so no line is cut off
        // and no gap remains.
        QCOMPARE(dialog.warningText()->height(), dialog.warningText()->heightForWidth(418));
        QCOMPARE(dialog.width(), 520);
        // At least 32 pixels of the host's height stay free; a host 760 high allows a dialog of
        // 728.
        QVERIFY(dialog.height() <= window.host->height() - 32);
        // The subject has the keyboard focus on opening, so typing can start without a click.
        QCOMPARE(dialog.subjectField()->edit(), QApplication::focusWidget());
    }
};

QTEST_MAIN(tst_ReportIssueDialog)
#include "tst_reportissuedialog.moc"
