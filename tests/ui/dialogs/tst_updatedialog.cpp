/*
 * Takes the update dialog from the offer through download, failure and saved file, using a
 * loopback HTTP server and catching the URLs it would open. The tests start from offer() and
 * change what they need, often the URL and digest, then click the dialog's buttons or emit the
 * downloader's signals. Phases are compared as numbers: 0 is the notes page, 1 the download, 2 the
 * error, and a finished download is UpdateDialog::Saved. A held response keeps a download in
 * progress until the server releases it. URL handlers, the theme and the updating property belong
 * to the whole application, so they are put back after use.
 */
#include "DialogTestWindow.h"

#include "backend/UpdateDownloader.h"
#include "core/system/UrlOpener.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Text.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "ui/dialogs/UpdateDialog.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <cstdlib>
#include <ctime>

using namespace xui;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// A fixed pattern, so the size and digest are the same on every run: the bytes go 3, 60, 117, 174,
// 231, then 288 wraps to 32.
QByteArray payload(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 57 + 3) & 0xff);
    return bytes;
}

// Gives 64 lower-case hex digits, the form in which the offer carries its digest.
QString sha(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// An offer whose size matches payload(1000). Tests that need a verified file replace the URL and
// digest with those of the body they serve.
ApiClient::AppUpdate offer(bool force)
{
    ApiClient::AppUpdate update;
    update.latest = QStringLiteral("4.3.0");
    update.force = force;
    update.sizeBytes = 1000;
    update.sha256 = QString(64, QLatin1Char('0'));
    update.url = QStringLiteral("https://downloads.example/LumivexPlayer-4.3.0.dmg");
    update.notes = QStringLiteral("## What's new\n\n- Faster guide\n");
    return update;
}

// Catches what the dialog hands to the desktop, per scheme: what it opens
// itself and what the downloader opens through the application's URL opener.
class DesktopCatcher : public QObject
{
    Q_OBJECT
public:
    // Two routes are caught because QDesktopServices and the application's own opener are
    // separate. Both are global, so a catcher must exist before the dialog can open something.
    DesktopCatcher()
    {
        for (const char *scheme : {"file", "https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
        // Installing an opener hands back the one before it, which the destructor needs. Returning
        // true reports the URL as opened.
        m_previousOpener = desktop::setUrlOpener([this](const QUrl &url) {
            openUrl(url);
            return true;
        });
    }
    // Both registrations point at this object and must be gone before it is.
    ~DesktopCatcher() override
    {
        for (const char *scheme : {"file", "https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        desktop::setUrlOpener(std::move(m_previousOpener));
    }
    // Filled in the order of opening by both routes. Tests compare the whole list, so one open too
    // many fails as well.
    QList<QUrl> urls;

private:
    desktop::UrlOpener m_previousOpener;
public Q_SLOTS:
    // Has to be a slot: QDesktopServices calls it by the name given to setUrlHandler().
    void openUrl(const QUrl &url) { urls.append(url); }
};

// Names come in a fixed order, website to quit and then close, and the expected lists must follow
// it. isHidden() reads each button's own flag, so the answer does not depend on whether the dialog
// is on screen.
QStringList visibleButtons(UpdateDialog &dialog)
{
    QStringList names;
    const QList<QPair<Button *, QString>> buttons = {
        {dialog.websiteButton(), "website"},  {dialog.laterButton(), "later"},
        {dialog.cancelButton(), "cancel"},    {dialog.retryButton(), "retry"},
        {dialog.updateNowButton(), "update"}, {dialog.showFolderButton(), "folder"},
        {dialog.quitButton(), "quit"}};
    for (const auto &[button, name] : buttons)
        if (!button->isHidden())
            names.append(name);
    if (!dialog.header()->closeButton()->isHidden())
        names.append(QStringLiteral("close"));
    return names;
}

} // namespace

// The home is a plain member, created with the test object in main() and shared by all tests.
class tst_UpdateDialog : public QObject
{
    Q_OBJECT

    testsupport::TestHome m_home;

private slots:
    // Quitting to install sets this property on the application, which outlives each dialog. An
    // invalid QVariant removes it, so that later tests again start from "not updating".
    void cleanup() { qApp->setProperty(UpdateDialog::kUpdatingProperty, QVariant()); }

    void phases_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("escapeCloses");
        // The phase number is also the index of the page expected to be current.
        QTest::newRow("optional notes") << false << 0 << QStringList{"later", "update", "close"} << true;
        QTest::newRow("optional download") << false << 1 << QStringList{"cancel"} << false;
        QTest::newRow("optional error") << false << 2 << QStringList{"website", "retry", "close"} << true;
        QTest::newRow("forced notes") << true << 0 << QStringList{"update"} << false;
        QTest::newRow("forced download") << true << 1 << QStringList{"cancel"} << false;
        QTest::newRow("forced error") << true << 2 << QStringList{"website", "retry"} << false;
    }

    // Buttons and the close button per phase; Escape closes only an
    // optional dialog outside the download. Phases are reached the way a
    // user does: a held download, then a 404.
    void phases()
    {
        QFETCH(bool, force);
        QFETCH(int, phase);
        QFETCH(QStringList, buttons);
        QFETCH(bool, escapeCloses);
        HttpServer server;
        HttpResponse held = HttpResponse::ok(payload(1000));
        // Keeps the download unfinished, so the dialog stays in phase 1 while the checks run.
        held.hold = true;
        server.route("/held.dmg", held);
        DialogTestWindow window;
        ApiClient::AppUpdate update = offer(force);
        // /missing.dmg has no route on this server, which leads to the error page.
        update.url = server.url(phase == 2 ? "/missing.dmg" : "/held.dmg").toString();
        UpdateDialog dialog(update, &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QCOMPARE(dialog.header()->titleLabel()->text(),
                 force ? QStringLiteral("Update Required") : QStringLiteral("Update Available"));
        if (phase >= 1)
            QTest::mouseClick(dialog.updateNowButton(), Qt::LeftButton);
        // The error arrives over the network and needs waiting for; the step from notes to
        // download happens within the click and is compared directly.
        if (phase == 2)
            QTRY_COMPARE(int(dialog.phase()), 2);
        QCOMPARE(int(dialog.phase()), phase);
        QCOMPARE(dialog.pages()->currentIndex(), phase);
        QCOMPARE(visibleButtons(dialog), buttons);

        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Gives a close that comes late time to show before the count is checked.
        QTest::qWait(20);
        QCOMPARE(finished.size(), escapeCloses ? 1 : 0);
        // Where Escape must not close, it must not cancel the download or change the page either.
        if (!escapeCloses)
            QCOMPARE(int(dialog.phase()), phase);
        server.release();
    }

    // Cancel stops the download; a forced dialog goes back to the notes, an
    // optional one closes.
    void cancel_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("forced") << true;
        QTest::newRow("optional") << false;
    }

    void cancel()
    {
        QFETCH(bool, force);
        HttpServer server;
        HttpResponse held = HttpResponse::ok(payload(1000));
        held.hold = true;
        server.route("/held.dmg", held);
        DialogTestWindow window;
        ApiClient::AppUpdate update = offer(force);
        update.url = server.url("/held.dmg").toString();
        UpdateDialog dialog(update, &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        // Cancelling is the person's choice and must not be reported as a failure.
        QSignalSpy failed(dialog.downloader(), &app::UpdateDownloader::failed);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.updateNowButton(), Qt::LeftButton);
        // Checked right after the click, with no event loop in between: the downloader must be
        // active before the click returns, and inactive again as soon as Cancel has been clicked.
        QVERIFY(dialog.downloader()->isActive());
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.downloader()->isActive());
        QCOMPARE(finished.size(), force ? 0 : 1);
        if (force) {
            QCOMPARE(int(dialog.phase()), 0);
            QCOMPARE(visibleButtons(dialog), QStringList{"update"});
        }
        // The held response is let go only after the cancel, and 50 ms are left for a late answer
        // to be taken for a failure.
        server.release();
        QTest::qWait(50);
        QCOMPARE(failed.size(), 0);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<double>("bar");
        // With no usable total the line keeps its starting figures, where 1000 B is the size from
        // the offer.
        QTest::newRow("zero total ignored") << qint64(500) << qint64(0) << "0 B / 1000 B  \u00B7  0%" << 0.0;
        QTest::newRow("unknown total ignored")
            << qint64(500) << qint64(-1) << "0 B / 1000 B  \u00B7  0%" << 0.0;
        // The percentage is cut, not rounded: 99.9 gives 99%, while the bar shows the exact 0.999.
        QTest::newRow("999 of 1000") << qint64(999) << qint64(1000) << "999 B / 1000 B  \u00B7  99%" << 0.999;
        // Sizes count in steps of 1024: 1048576 bytes are 1.0 MB.
        QTest::newRow("half of 2 MB")
            << qint64(1048576) << qint64(2097152) << "1.0 MB / 2.0 MB  \u00B7  50%" << 0.5;
    }

    // What the downloader reports shows on the download page; a total
    // below 1 changes nothing, and 999 of 1000 is 99%, never 100.
    void progress()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, detail);
        QFETCH(double, bar);
        HttpServer server;
        HttpResponse held = HttpResponse::ok(payload(1000));
        // The real download is held so that its own progress cannot overwrite the figures emitted
        // below.
        held.hold = true;
        server.route("/held.dmg", held);
        ApiClient::AppUpdate update = offer(false);
        update.url = server.url("/held.dmg").toString();
        UpdateDialog dialog(update, nullptr);
        dialog.startDownload();
        // Emitted on the dialog's own downloader; the labels are compared at once, so the dialog
        // must update them within the signal.
        emit dialog.downloader()->progress(received, total);
        QCOMPARE(dialog.detailLine()->text(), detail);
        QCOMPARE(dialog.progressBar()->progress(), bar);
        // Verifying fills the bar whatever the last progress was, even in the rows where it had
        // stayed at 0.
        emit dialog.downloader()->verifying();
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Verifying download..."));
        QCOMPARE(dialog.progressBar()->progress(), 1.0);
        // Cancelled before the release, so the held body is not taken up as a finished download.
        dialog.downloader()->cancel();
        server.release();
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("served");
        QTest::addColumn<bool>("goodDigest");
        QTest::addColumn<QString>("message");
        // For a status other than 200 the served size is not used; the row fails on the status
        // alone.
        QTest::newRow("404") << 404 << 1000 << true << "The download server responded with HTTP 404.";
        // The digest is that of the full body, but the message expected is the one about length,
        // counted against the offer's 1000 bytes.
        QTest::newRow("short body") << 200 << 600 << true
                                    << "The downloaded file is incomplete (600 of 1000 bytes).";
        // All 1000 bytes arrive, so the length is right and only the digest can fail.
        QTest::newRow("wrong SHA-256")
            << 200 << 1000 << false << "The downloaded file failed its integrity check.";
    }

    // Against a loopback download server: each failure shows the
    // downloader's sentence on the error page and is logged once.
    void failures()
    {
        QFETCH(int, status);
        QFETCH(int, served);
        QFETCH(bool, goodDigest);
        QFETCH(QString, message);
        const QByteArray body = payload(1000);
        HttpServer server;
        server.route("/LumivexPlayer.dmg", status == 200 ? HttpResponse::ok(body.left(served))
                                                         : HttpResponse::withStatus(status, "gone"));
        // Listens before the dialog exists, so the count covers the whole run.
        testsupport::LogCapture log;
        ApiClient::AppUpdate update = offer(false);
        update.url = server.url("/LumivexPlayer.dmg").toString();
        // The wrong digest is a well-formed one of other bytes, so the mismatch comes from the
        // comparison and not from its format.
        update.sha256 = goodDigest ? sha(body) : sha("something else");
        UpdateDialog dialog(update, nullptr);
        QTest::mouseClick(dialog.updateNowButton(), Qt::LeftButton);
        QTRY_COMPARE(int(dialog.phase()), 2);
        QCOMPARE(dialog.errorMessage()->text(), message);
        const QString line = QStringLiteral("install failed message=\"%1\"").arg(message);
        QCOMPARE(log.count(line), 1);
        QVERIFY(log.contains(QStringLiteral("update"), logger::Severity::Error, line));

        // Retry runs the same offer again.
        QTest::mouseClick(dialog.retryButton(), Qt::LeftButton);
        // The request count is awaited first because phase 2 alone would not tell the second
        // failure from the one already shown.
        QTRY_COMPARE(server.requestCount(QStringLiteral("/LumivexPlayer.dmg")), 2);
        QTRY_COMPARE(int(dialog.phase()), 2);
        QCOMPARE(log.count(line), 2);
    }

    // A verified download goes to the desktop; the dialog then says where
    // the file was saved and stays until the person acts: the folder opens
    // on request, and only "Quit to install" marks the application as
    // updating and quits. An optional offer may be closed instead.
    void savedFileWaitsForThePerson_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("forced") << true;
        QTest::newRow("optional") << false;
    }
    void savedFileWaitsForThePerson()
    {
        QFETCH(bool, force);
        const QByteArray body = payload(1000);
        HttpServer server;
        server.route("/LumivexPlayer-4.3.0.dmg", HttpResponse::ok(body));
        // Declared before the dialog, so it is in place when the file is opened and is destroyed
        // after the dialog.
        DesktopCatcher desktop;
        DialogTestWindow window;
        ApiClient::AppUpdate update = offer(force);
        update.url = server.url("/LumivexPlayer-4.3.0.dmg").toString();
        update.sha256 = sha(body);
        UpdateDialog dialog(update, &window.top);
        int quits = 0;
        // Counts instead of quitting, so the test process goes on.
        dialog.setQuitFunction([&quits] { ++quits; });
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.updateNowButton(), Qt::LeftButton);
        QTRY_COMPARE(int(dialog.phase()), int(UpdateDialog::Saved));
        const QString saved = dialog.downloader()->targetPath();
        // Exactly one URL was opened: the saved local file, not the address it came from.
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(saved)});
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Update downloaded"));
        QCOMPARE(
            dialog.detailLine()->text(),
            QStringLiteral("The update was saved as %1 and opened.").arg(QDir::toNativeSeparators(saved)));
        // The forced dialog has no close button here either; quitting is its only way on, while
        // the optional one may be closed.
        QCOMPARE(
            visibleButtons(dialog),
            force ? QStringList({QStringLiteral("folder"), QStringLiteral("quit")})
                  : QStringList({QStringLiteral("folder"), QStringLiteral("quit"), QStringLiteral("close")}));
        // Long after the old 0.4 s the dialog and the window are still there.
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        // wait() runs the event loop for up to 1.5 s and returns false if the signal did not come,
        // so a dialog closing on a timer would be caught.
        QVERIFY(!finished.wait(1500));
        QCOMPARE(quits, 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(window.top.isVisible());
        QVERIFY(!qApp->property(UpdateDialog::kUpdatingProperty).toBool());

        QTest::mouseClick(dialog.showFolderButton(), Qt::LeftButton);
        // Only the last entry is compared, since the list already starts with the opened file.
        QCOMPARE(desktop.urls.last(), QUrl::fromLocalFile(QFileInfo(saved).absolutePath()));
        QCOMPARE(quits, 0);

        QTest::mouseClick(dialog.quitButton(), Qt::LeftButton);
        QCOMPARE(quits, 1);
        // The property changes only with this click; cleanup() removes it again.
        QVERIFY(qApp->property(UpdateDialog::kUpdatingProperty).toBool());
        // The quit function is a mere counter here, so the dialog itself must have taken the
        // window down.
        QVERIFY(!window.top.isVisible());
    }

    // Closing the saved page is not quitting: the quit function is not called, the window stays
    // and the application is not marked as updating.
    void optionalSavedDialogCloses()
    {
        const QByteArray body = payload(1000);
        HttpServer server;
        server.route("/LumivexPlayer-4.3.0.dmg", HttpResponse::ok(body));
        DesktopCatcher desktop;
        DialogTestWindow window;
        ApiClient::AppUpdate update = offer(false);
        update.url = server.url("/LumivexPlayer-4.3.0.dmg").toString();
        update.sha256 = sha(body);
        UpdateDialog dialog(update, &window.top);
        int quits = 0;
        dialog.setQuitFunction([&quits] { ++quits; });
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.updateNowButton(), Qt::LeftButton);
        QTRY_COMPARE(int(dialog.phase()), int(UpdateDialog::Saved));
        QTest::mouseClick(dialog.header()->closeButton(), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(quits, 0);
        QVERIFY(window.top.isVisible());
        QVERIFY(!qApp->property(UpdateDialog::kUpdatingProperty).toBool());
    }

    void browserDownload_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("forced stays") << true;
        QTest::newRow("optional closes") << false;
    }

    void browserDownload()
    {
        QFETCH(bool, force);
        DesktopCatcher desktop;
        DialogTestWindow window;
        ApiClient::AppUpdate update = offer(force);
        // With this flag the offer's URL goes to the desktop and the downloader stays idle, so no
        // server is needed.
        update.browserDownload = true;
        UpdateDialog dialog(update, &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.updateNowButton(), Qt::LeftButton);
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl(update.url)});
        // A forced dialog stays on its notes after handing over the link, as the update is still
        // required; an optional one is finished by the click.
        QCOMPARE(finished.size(), force ? 0 : 1);
        QCOMPARE(int(dialog.phase()), 0);
        QVERIFY(!dialog.downloader()->isActive());
    }

    void notes()
    {
        DesktopCatcher desktop;
        ApiClient::AppUpdate update = offer(false);
        // A level 1 heading, a paragraph with one https and one http link, and a level 6 heading
        // as the last block, which the checks below reach through lastBlock().
        update.notes = QStringLiteral("# Big\n\nText with [a page](https://lumivex.app/notes) and "
                                      "[plain](http://lumivex.app/x) links.\n\n###### Small\n");
        UpdateDialog dialog(update, nullptr);
        QTextDocument *document = dialog.notesBrowser()->document();
        const QTextBlock small = document->lastBlock();
        QCOMPARE(small.blockFormat().headingLevel(), 6);
        QCOMPARE(small.blockFormat().topMargin(), 8.0);
        QCOMPARE(small.blockFormat().bottomMargin(), 4.0);
        QCOMPARE(small.blockFormat().lineHeight(), 140.0);
        const QTextCharFormat chars = small.begin().fragment().charFormat();
        QCOMPARE(chars.fontWeight(), 600);
        QCOMPARE(chars.fontPointSize(),
                 UpdateDialog::headingPointSize(6, dialog.notesBrowser()->logicalDpiY()));
        // Heading sizes are pixels turned into points by 72 / dpi: 13 px at 96 dpi are 9.75 pt.
        QCOMPARE(UpdateDialog::headingPointSize(6, 96), 13 * 72.0 / 96);
        // A dpi of 0 is treated as 96, which avoids a division by zero: 24 px become 18 pt.
        QCOMPARE(UpdateDialog::headingPointSize(1, 0), 24 * 72.0 / 96);
        QCOMPARE(document->firstBlock().blockFormat().topMargin(), 12.0);

        // Runs of text take their colours from the theme, and again after a
        // theme change (the document is rebuilt from the notes).
        const auto colours = [document] {
            QColor link;
            QColor body;
            // Walks each run of text in each block. The link colour is that of the last anchor
            // found, the body colour that of the first run that is neither a link nor part of a
            // heading.
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (format.isAnchor())
                        link = format.foreground().color();
                    else if (block.blockFormat().headingLevel() == 0 && !body.isValid())
                        body = format.foreground().color();
                }
            return qMakePair(link, body);
        };
        QCOMPARE(colours().first, kit::color(kit::accent()));
        QCOMPARE(colours().second, kit::color(theme::roles()->textSecondary));
        theme::previewThemeSelection(QStringLiteral("dark"));
        // Lets a queued rebuild run before the colours are read again. The lambda reads through
        // the pointer taken earlier, so the rebuild must keep the same document object.
        QCoreApplication::processEvents();
        QCOMPARE(colours().first, kit::color(kit::accent()));
        QCOMPARE(colours().second, kit::color(theme::roles()->textSecondary));
        // The theme is shared by the whole application, so the light one is selected again for the
        // tests that follow.
        theme::previewThemeSelection(QStringLiteral("light"));

        // Only https links may leave the dialog. The catcher also handles http and file, so a link
        // that was passed on by mistake would show up in the list; the https one comes last to
        // prove that links still work after the two refusals.
        emit dialog.notesBrowser()->anchorClicked(QUrl(QStringLiteral("http://lumivex.app/x")));
        emit dialog.notesBrowser()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        emit dialog.notesBrowser()->anchorClicked(QUrl(QStringLiteral("https://lumivex.app/notes")));
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QStringLiteral("https://lumivex.app/notes"))});
    }

    void metaLine_data()
    {
        // The line is built from the parts that are known: a size of 0 or a date that cannot be
        // parsed is left out together with its separator. In the first row 52428800 / 1024 / 1024
        // gives 50.0 MB, and 22:30 UTC is 07:30 on 2 March in Tokyo.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("meta");
        // The test runs in Tokyo (UTC+9): late evening in UTC is the next day.
        QTest::newRow("all parts") << qint64(52428800) << "2026-03-01T22:30:00Z"
                                   << "Version 4.3.0  \u00B7  50.0 MB  \u00B7  2 March 2026";
        // 10:00 UTC is 19:00 in Tokyo, so the day stays the same.
        QTest::newRow("no size") << qint64(0) << "2026-03-01T10:00:00Z"
                                 << "Version 4.3.0  \u00B7  1 March 2026";
        QTest::newRow("no date") << qint64(2048) << "soon"
                                 << "Version 4.3.0  \u00B7  2.0 KB";
    }

    void metaLine()
    {
        QFETCH(qint64, size);
        QFETCH(QString, released);
        QFETCH(QString, meta);
        ApiClient::AppUpdate update = offer(false);
        update.sizeBytes = size;
        update.releasedAt = released;
        UpdateDialog dialog(update, nullptr);
        QCOMPARE(dialog.formatMetaLine(), meta);
        QCOMPARE(dialog.metaLine()->text(), meta);
        // The size is fixed before the dialog is ever shown and does not depend on which parts the
        // line has.
        QCOMPARE(dialog.size(), QSize(580, 610));
    }
};

// Written out instead of QTEST_MAIN because the time zone has to be set before Qt starts; the
// dates expected in metaLine_data() depend on it.
int main(int argc, char *argv[])
{
    qputenv("TZ", "Asia/Tokyo");
    // Makes the C library read TZ again after the change.
    tzset();
    QApplication app(argc, argv);
    // Created after the application object, which its dialogs need.
    tst_UpdateDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updatedialog.moc"
