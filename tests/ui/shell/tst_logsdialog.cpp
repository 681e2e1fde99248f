// The log viewer window over the real log service: snapshot and live entries
// from several threads without duplicates or gaps, the new-rows pill counting
// only rows that pass the filters, copying, saving a copy of the run's log
// file, clearing, and one window at a time.
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/shell/logs/LogFilterProxy.h"
#include "ui/shell/logs/LogModel.h"
#include "ui/shell/logs/LogsDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <thread>

using logger::Severity;
using xui::LogsDialog;

namespace {

// Runs the viewer's flush until no entry is pending any more.
void drain(LogsDialog *viewer)
{
    // Each round lets queued events run first, so that entries they deliver are taken in by the
    // flush that follows.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        viewer->flushPending();
    }
}

// A file that cannot be opened gives the same empty array as an empty file, so callers have to
// check the content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share one logger and the single viewer instance, both global to the process; cleanup()
// puts them back between tests.
class tst_LogsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test home is in place before the logger is installed. A missing log file path fails
        // here and stops the whole run, since the save test reads that file.
        m_home = std::make_unique<testsupport::TestHome>();
        logger::install();
        QVERIFY(!logger::logFilePath().isEmpty());
    }
    void cleanup()
    {
        // Closing may take effect only once events have run, so the wait makes sure that the next
        // test opens a new viewer instead of getting this one, with its chips and search, back.
        if (LogsDialog *viewer = LogsDialog::openInstance()) {
            viewer->close();
            QTRY_VERIFY(!LogsDialog::openInstance());
        }
        // The save test's chooser refers to local variables of that test, so it must not stay
        // installed after the test returns.
        LogsDialog::setSavePathChooser({});
        logger::clear();
    }
    // Runs before m_home is destroyed along with the test object, so the logger shuts down while
    // the test home still exists.
    void cleanupTestCase() { logger::shutdown(); }

    void threadsLoggingWhileTheViewerOpensGiveEachLineOnce()
    {
        // 4 threads with 400 lines each make 1600 entries, well below the model's cap of 5000, so
        // a missing line cannot be blamed on old rows being dropped.
        constexpr int kThreads = 4;
        constexpr int kLines = 400;
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is captured by value, because the loop variable changes while the
            // threads run.
            writers.emplace_back([t] {
                for (int n = 0; n < kLines; ++n)
                    qCInfo(lcNetwork).noquote() << QStringLiteral("writer t%1 n%2").arg(t).arg(n);
            });
        }
        // The viewer opens while the writers may still be logging, so a line can reach it through
        // the snapshot or as a live entry. The handover between the two is where a line could be
        // lost or doubled.
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        QVERIFY(viewer);
        // All writers must have finished before the drain; otherwise lines could still arrive
        // after the rows are counted.
        for (auto &writer : writers)
            writer.join();
        drain(viewer);

        // Each message text is unique by thread and line number, so the map's size shows gaps and
        // its values show duplicates.
        QHash<QString, int> seen;
        for (int row = 0; row < viewer->model()->rowCount(); ++row) {
            const QString message = viewer->model()->entryAt(row).message;
            // Other code may log during the test too; the prefix keeps such lines out of the
            // count.
            if (message.startsWith(QLatin1String("writer ")))
                ++seen[message];
        }
        QCOMPARE(seen.size(), kThreads * kLines); // no gap
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key())); // no duplicate
    }

    void pillCountsOnlyRowsThatPassTheFilters()
    {
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        QVERIFY(QTest::qWaitForWindowExposed(viewer, testsupport::kWindowWaitMs));
        // Enough rows to make the list taller than its window, without which there would be no
        // scrolling away from the end.
        for (int i = 0; i < 300; ++i)
            qCInfo(lcPlaylists).noquote() << QStringLiteral("filler %1").arg(i);
        drain(viewer);
        // The scroll bar's range follows the list's layout, which may come later than the new
        // rows, hence the wait.
        QTRY_VERIFY(viewer->logList()->verticalScrollBar()->maximum() > 0);
        // Leaving the bottom stops the viewer from following new rows, and the unseen count is
        // checked in that state.
        viewer->logList()->verticalScrollBar()->setValue(0);
        QVERIFY(!viewer->followsTail());

        // The click switches Debug off. The count is taken as a starting value, because debug
        // lines may already be in the model.
        viewer->chip(Severity::Debug)->click();
        const quint32 debugBefore = viewer->model()->countFor(Severity::Debug);
        for (int i = 0; i < 3; ++i)
            qCDebug(lcPlaylists).noquote() << QStringLiteral("hidden debug %1").arg(i);
        qCWarning(lcPlaylists).noquote() << QStringLiteral("shown warning 1");
        qCWarning(lcPlaylists).noquote() << QStringLiteral("shown warning 2");
        drain(viewer);
        // Five entries arrived, but the three debug lines are filtered out, so the pill counts the
        // two warnings.
        QCOMPARE(viewer->unseenCount(), 2);
        QVERIFY(viewer->newLogsPill()->isVisible());
        QCOMPARE(viewer->newLogsPill()->text(), QStringLiteral("2 new logs"));
        // The chip's number comes from the model, not from the filtered list, so it grows by three
        // although none of those rows is shown.
        QCOMPARE(viewer->model()->countFor(Severity::Debug), debugBefore + 3);
        QVERIFY(viewer->chip(Severity::Debug)->text().endsWith(QString::number(debugBefore + 3)));
        // The list stayed where the person put it.
        QCOMPARE(viewer->logList()->verticalScrollBar()->value(), 0);

        // Back at the bottom (within 4 px), the pill goes.
        QScrollBar *bar = viewer->logList()->verticalScrollBar();
        // Three pixels short of the end is inside the tolerance, so the viewer counts as being at
        // the bottom again.
        bar->setValue(bar->maximum() - 3);
        QVERIFY(viewer->followsTail());
        QVERIFY(!viewer->newLogsPill()->isVisible());
    }

    void searchFiltersAfterAPauseAndShowsItsClearIcon()
    {
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        qCInfo(lcEpg).noquote() << QStringLiteral("guide import finished");
        qCInfo(lcEpg).noquote() << QStringLiteral("unrelated");
        drain(viewer);
        QVERIFY(!viewer->clearSearchAction()->isVisible());
        // The blanks and capitals check that the text is trimmed before it reaches the proxy and
        // that case does not matter in matching.
        QTest::keyClicks(viewer->searchEdit(), QStringLiteral(" IMPORT "));
        QVERIFY(viewer->clearSearchAction()->isVisible());
        // The icon reacts to typing at once, but the proxy gets the text only after the pause, so
        // this has to wait.
        QTRY_COMPARE(viewer->proxy()->searchText(), QStringLiteral("IMPORT"));
        QCOMPARE(viewer->proxy()->rowCount(), 1);
        viewer->clearSearchAction()->trigger();
        QVERIFY(!viewer->clearSearchAction()->isVisible());
        // Clearing the field also reaches the proxy late; more than one row shows that the filter
        // is off again.
        QTRY_VERIFY(viewer->proxy()->rowCount() > 1);
    }

    void copyTakesTheSelectedRowsInListOrder()
    {
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        qCInfo(lcPlayer).noquote() << QStringLiteral("first");
        qCWarning(lcPlayer).noquote() << QStringLiteral("second");
        qCInfo(lcPlayer).noquote() << QStringLiteral("third");
        drain(viewer);
        // The three lines were logged last, so they are the final rows: rows - 3 is "first" and
        // rows - 1 is "third".
        const int rows = viewer->proxy()->rowCount();
        QItemSelectionModel *selection = viewer->logList()->selectionModel();
        // The later row is selected first, so a copy in order of selection would come out reversed
        // and fail below.
        selection->select(viewer->proxy()->index(rows - 1, 0), QItemSelectionModel::Select);
        selection->select(viewer->proxy()->index(rows - 3, 0), QItemSelectionModel::Select);
        viewer->copyButton()->click();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // One copied line is the time with milliseconds, the level padded to five characters, the
        // category in capitals padded to a fixed width, and the message. WARN is allowed by the
        // pattern although both selected rows are INFO.
        const QRegularExpression form(
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  (INFO |WARN )  PLAYER    (\\w+)$"));
        QVERIFY2(form.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QCOMPARE(form.match(lines.at(0)).captured(2), QStringLiteral("first"));
        QCOMPARE(form.match(lines.at(1)).captured(2), QStringLiteral("third"));

        // With nothing selected, the button copies every row the filter shows. The messages are
        // single lines, so line breaks plus one equals the row count.
        selection->clearSelection();
        viewer->copyButton()->click();
        QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')) + 1, rows);
    }

    void saveCopiesTheRunsLogFileAndNeverOntoItself()
    {
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        viewer->chip(Severity::Info)->click(); // hidden rows are saved all the same
        qCInfo(lcApp).noquote() << QStringLiteral("a line to save");
        QString suggested;
        const QString target = QDir(m_home->path()).filePath(QStringLiteral("saved.log"));
        // The chooser supplies the destination path, so no file dialog needs answering; it also
        // records the proposed name for the check below.
        LogsDialog::setSavePathChooser([&](QWidget *, const QString &proposal) {
            suggested = proposal;
            return target;
        });
        viewer->saveButton()->click();
        // The proposed name ends in eight digits, a hyphen and six digits before the extension.
        QVERIFY(QRegularExpression(QStringLiteral("/lumivexplayer-\\d{8}-\\d{6}\\.log$"))
                    .match(suggested)
                    .hasMatch());
        const QByteArray saved = readAll(target);
        QVERIFY(saved.contains("a line to save"));
        // Masking with the group and other bits must leave nothing: the saved copy can be read and
        // written by its owner only.
        QCOMPARE(QFileInfo(target).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // The copy must match the log file from its first byte; the last 200 bytes of the copy are
        // left out of the comparison.
        QVERIFY(readAll(logger::logFilePath()).startsWith(saved.left(saved.size() - 200)));

        // The live log file as destination is refused and left whole.
        const QByteArray before = readAll(logger::logFilePath());
        // This chooser answers with the path of the live log, the one destination that would make
        // the save overwrite its own source.
        LogsDialog::setSavePathChooser([](QWidget *, const QString &) { return logger::logFilePath(); });
        viewer->saveButton()->click();
        // Compares only the beginning, because the logger may have added lines since the earlier
        // read.
        QVERIFY(readAll(logger::logFilePath()).startsWith(before));
    }

    void clearEmptiesTheListAndTheCounts()
    {
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        qCWarning(lcApp).noquote() << QStringLiteral("before clear");
        drain(viewer);
        QVERIFY(viewer->model()->rowCount() > 0);
        viewer->clearButton()->click();
        QCOMPARE(viewer->model()->rowCount(), 0);
        for (Severity severity : {Severity::Debug, Severity::Info, Severity::Warning, Severity::Error})
            QCOMPARE(viewer->model()->countFor(severity), 0u);
        // The new line has to be row 0, which shows that the viewer still receives entries after
        // clearing and that no older ones come back.
        qCWarning(lcApp).noquote() << QStringLiteral("after clear");
        drain(viewer);
        QCOMPARE(viewer->model()->entryAt(0).message, QStringLiteral("after clear"));
    }

    // A picture for people to look at: a mix of levels, a long line cut with
    // an ellipsis, the Debug chip off and the pill over a scrolled-up list.
    void picture()
    {
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        viewer->resize(960, 640);
        QVERIFY(QTest::qWaitForWindowExposed(viewer, testsupport::kWindowWaitMs));
        // 40 rounds give 40 info and 40 debug lines, 5 warnings (i = 0, 9, 18, 27, 36) and 4
        // errors (i = 0, 13, 26, 39).
        for (int i = 0; i < 40; ++i) {
            qCInfo(lcPlaylists).noquote() << QStringLiteral("playlist opened name=\"Demo %1\"").arg(i);
            qCDebug(lcNetwork).noquote() << QStringLiteral("request ok status=200 duration=%1ms").arg(i * 7);
            if (i % 9 == 0)
                qCWarning(lcEpg).noquote()
                    << QStringLiteral("guide fetch failed error=\"Host not found\" ") +
                           QStringLiteral("while checking the programme guide ").repeated(4);
            if (i % 13 == 0)
                qCCritical(lcPlayer).noquote() << QStringLiteral("playback error title=\"Stream ended\"");
        }
        drain(viewer);
        viewer->chip(Severity::Debug)->click();
        // Scrolling up has to come before the next warning; at the bottom the list would follow it
        // and no pill would appear.
        viewer->logList()->verticalScrollBar()->setValue(0);
        qCWarning(lcApp).noquote() << QStringLiteral("a new warning below");
        drain(viewer);
        QTest::qWait(100);
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(viewer->grab().save(QDir(folder).filePath(QStringLiteral("log-viewer.png"))));
    }

    void oneViewerAtATimeSizedOnTheWindow()
    {
        QWidget main;
        main.resize(1200, 800);
        main.show();
        // The viewer takes its size from the application's window, so that window has to be shown
        // and active before the viewer opens.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main, testsupport::kWindowWaitMs));
        LogsDialog::showSingleton();
        LogsDialog *viewer = LogsDialog::openInstance();
        // Nine tenths of the outer frame, title bar included: a frame of exactly 1200 by 800 would
        // give 1080 by 720.
        QCOMPARE(viewer->size(), QSize(qRound(main.frameGeometry().width() * 0.9),
                                       qRound(main.frameGeometry().height() * 0.9)));
        viewer->showMinimized();
        // A second call must bring the minimized viewer back and keep the same instance instead of
        // building another.
        LogsDialog::showSingleton();
        QCOMPARE(LogsDialog::openInstance(), viewer);
        QVERIFY(!viewer->isMinimized());
        QCOMPARE(QApplication::topLevelWidgets().count(viewer), 1);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_LogsDialog)
#include "tst_logsdialog.moc"
