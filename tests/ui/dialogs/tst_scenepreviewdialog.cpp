// The scene preview: the grid's numbers, time stamps, tiles that wait or
// failed, a real capture with FFmpeg and choosing a scene, the count menu,
// and closing during a stall.
#include "DialogTestWindow.h"
#include "engine/media/WorkerThreads.h"
#include "kit/widgets/Text.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "ui/dialogs/MarqueeLine.h"
#include "ui/dialogs/SceneCell.h"
#include "ui/dialogs/SceneCountMenu.h"
#include "ui/dialogs/SceneGrid.h"
#include "ui/dialogs/ScenePreviewDialog.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

using namespace xui;
using testsupport::HttpResponse;

// Tests that need a running dialog queue their actions with a zero timer before exec(), because
// exec() blocks until the dialog closes. The lambda then runs inside that event loop, and exec()
// returns 1 after a scene was picked or 0 after reject(). The chosen position is read before the
// dialog is deleted.
class tst_ScenePreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test; the member keeps the home alive until the test object is
    // destroyed.
    void initTestCase() { m_home = std::make_unique<testsupport::TestHome>(); }

    // The sizes follow from 8 pixel gaps and 40 pixels of extra dialog width. For 16 scenes, 4
    // rows of 117 plus 3 gaps make 492 high, and 4 columns of 208 plus 3 gaps plus 40 make 896
    // wide. For 36 scenes, 6 rows of 83 plus 5 gaps make 538.
    void grid_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("dialog");
        QTest::newRow("8") << 8 << QSize(208, 117) << 4 << 242 << 896;
        QTest::newRow("16") << 16 << QSize(208, 117) << 4 << 492 << 896;
        QTest::newRow("24") << 24 << QSize(148, 83) << 6 << 356 << 968;
        QTest::newRow("36") << 36 << QSize(148, 83) << 6 << 538 << 968;
        QTest::newRow("0 shows one") << 0 << QSize(208, 117) << 4 << 117 << 896;
    }
    void grid()
    {
        QFETCH(int, count);
        QFETCH(QSize, tile);
        QFETCH(int, columns);
        QFETCH(int, area);
        QFETCH(int, dialog);
        QCOMPARE(scene_grid::tileSize(count), tile);
        QCOMPARE(scene_grid::columns(count), columns);
        QCOMPARE(scene_grid::areaMinimumHeight(count), area);
        QCOMPARE(scene_grid::dialogWidth(count), dialog);

        DialogTestWindow window;
        // Only the layout is examined, so the address need not lead to a stream and the dialog is
        // never run with exec().
        ScenePreviewDialog d(QStringLiteral("http://127.0.0.1:1/none.ts"), QStringLiteral("T"), count,
                             &window.top);
        // A count of 0 still builds one cell, as the last data row expects.
        QCOMPARE(d.cells().size(), std::max(count, 1));
        QCOMPARE(d.cells().first()->size(), tile);
        QCOMPARE(d.minimumWidth(), dialog);
        QCOMPARE(d.scrollArea()->width(), dialog - 40);
        QCOMPARE(d.scrollArea()->minimumHeight(), area);
        d.reject();
    }

    // Hours, minutes and seconds have two digits each, and part seconds are dropped, not rounded:
    // 61500 ms is 61 whole seconds, shown as 00:01:01.
    void timestamps_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("1:02:05") << 3725000ll << "01:02:05";
        QTest::newRow("ten hours") << 36000000ll << "10:00:00";
        QTest::newRow("61.5 s") << 61500ll << "00:01:01";
        QTest::newRow("zero") << 0ll << "00:00:00";
    }
    void timestamps()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(scene_grid::timestamp(ms), text);
    }

    void waitingAndFailedTilesCannotBeClicked()
    {
        DialogTestWindow window;
        // The stream never answers, so the only frames and failures are the
        // ones given below (a refused address failed every tile on its own,
        // sometimes before they were given, on a busy machine).
        testsupport::HttpServer server;
        HttpResponse silent = HttpResponse::ok("never sent", "video/mp2t");
        silent.hold = true;
        server.route(QStringLiteral("/silent.ts"), silent);
        auto *d = new ScenePreviewDialog(server.url(QStringLiteral("/silent.ts")).toString(),
                                         QStringLiteral("T"), 8, &window.top);
        QTimer::singleShot(0, d, [d] {
            auto closeOnFailure = qScopeGuard([d] { d->reject(); });
            // Tile 1 fails at 30000 ms and still shows its time, 00:00:30.
            d->onFrameFailed(1, 30000);
            QTest::mouseClick(d->cells().at(0), Qt::LeftButton); // waiting
            QTest::mouseClick(d->cells().at(1), Qt::LeftButton); // failed
            QVERIFY(d->isVisible());
            QCOMPARE(d->cells().at(1)->timestamp(), QStringLiteral("00:00:30"));
            QImage frame(480, 270, QImage::Format_RGB32);
            frame.fill(Qt::darkCyan);
            d->onFrameReady(2, 61500, frame);
            QCOMPARE(d->cells().at(2)->toolTip(), QStringLiteral("Play from 00:01:01"));
            // Failed tiles count as progress too: one failure and one frame make 2 of 8.
            QCOMPARE(d->statusText()->text(), QStringLiteral("Capturing 2 / 8"));
            // From here the click has to end exec() by itself; a guard still armed would call
            // reject() as the lambda returns.
            closeOnFailure.dismiss();
            QTest::mouseClick(d->cells().at(2), Qt::LeftButton);
        });
        QCOMPARE(d->exec(), 1);
        // The full 61500 ms must come back, not the 61 seconds shown in the tooltip.
        QCOMPARE(d->selectedPositionMs(), 61500ll);
        delete d;
        // Workers may end a little after the dialog is deleted, so their count is polled; waiting
        // here also keeps them out of the next test.
        QTRY_COMPARE_WITH_TIMEOUT(media::workerThreadCount(), 0, 10000);
    }

    void capturesAClipAndPicksAScene()
    {
        DialogTestWindow window;
        testsupport::HttpServer server;
        server.route(QStringLiteral("/clip.mp4"),
                     HttpResponse::file(testsupport::TestMedia::mp4(), "video/mp4"));
        auto *d = new ScenePreviewDialog(server.url(QStringLiteral("/clip.mp4")).toString(),
                                         QStringLiteral("Clip"), 8, &window.top);
        QVERIFY(d->marquee()->isRunning());
        QTimer::singleShot(0, d, [d] {
            // A failed check leaves the lambda early: close, so exec() ends.
            auto closeOnFailure = qScopeGuard([d] { d->reject(); });
            // The marquee runs from construction and hides when loading is over; only then does
            // the status show the title and is it time to look for a ready cell.
            QTRY_VERIFY_WITH_TIMEOUT(d->marquee()->isHidden(), 30000);
            QCOMPARE(d->statusText()->text(), QStringLiteral("Clip"));
            SceneCell *ready = nullptr;
            for (SceneCell *c : d->cells())
                if (c->isReady() && !ready)
                    ready = c;
            QVERIFY(ready);
            QVERIFY(!ready->timestamp().isEmpty());
            closeOnFailure.dismiss();
            QTest::mouseClick(ready, Qt::LeftButton);
        });
        QCOMPARE(d->exec(), 1);
        // Any position from 0 up is a real choice, since -1 means that nothing was picked.
        QVERIFY(d->selectedPositionMs() >= 0);
        delete d;
        QTRY_COMPARE_WITH_TIMEOUT(media::workerThreadCount(), 0, 10000);
    }

    void unreadableStreamSaysSo()
    {
        DialogTestWindow window;
        testsupport::HttpServer server;
        // The 404 reply makes opening fail, which must end in a message and leave the dialog open
        // until it is rejected.
        server.route(QStringLiteral("/bad.mp4"), HttpResponse::withStatus(404));
        auto *d = new ScenePreviewDialog(server.url(QStringLiteral("/bad.mp4")).toString(),
                                         QStringLiteral("Bad"), 8, &window.top);
        QTimer::singleShot(0, d, [d] {
            QTRY_COMPARE_WITH_TIMEOUT(d->statusText()->text(),
                                      QStringLiteral("Could not load a preview for this title."), 15000);
            QVERIFY(d->marquee()->isHidden());
            d->reject();
        });
        QCOMPARE(d->exec(), 0);
        QCOMPARE(d->selectedPositionMs(), -1ll);
        delete d;
    }

    void closingDuringAStallReturnsPromptly()
    {
        DialogTestWindow window;
        testsupport::HttpServer server;
        HttpResponse silent;
        silent.neverAnswer = true;
        server.route(QStringLiteral("/stall.mp4"), silent);
        auto *d = new ScenePreviewDialog(server.url(QStringLiteral("/stall.mp4")).toString(),
                                         QStringLiteral("S"), 16, &window.top);
        QElapsedTimer closing;
        QTimer::singleShot(0, d, [&] {
            // Closing waits until the request has reached the server, so that the reader is really
            // stalled and not merely about to start.
            QVERIFY(server.waitForRequests(1, 10000));
            closing.start();
            d->reject();
        });
        QCOMPARE(d->exec(), 0);
        delete d;
        // The time covers reject(), the return from exec() and the destructor, which together must
        // not wait for the blocked reader. The reader itself gets up to ten seconds to end.
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(media::workerThreadCount(), 0, 10000);
        // Connections are closed only after the thread count reached 0, so the server cannot be
        // what freed the reader.
        server.closeAllConnections();
    }

    void countMenu()
    {
        QCOMPARE(SceneCountMenu::counts(), (QList<int>{8, 16, 24, 36}));
        // At the left edge the menu stays inside the available area.
        QCOMPARE(SceneCountMenu::placeAbove({10, 500}, {216, 200}, QRect(0, 0, 1920, 1080)), QPoint(0, 296));
        // The menu sits 4 pixels above the point, 500 - 200 - 4 = 296 in the case before. Here
        // that gives a negative y, raised to 0, and x stops at 1919 - 216 = 1703, as
        // QRect::right() is one less than the width.
        QCOMPARE(SceneCountMenu::placeAbove({1910, 100}, {216, 200}, QRect(0, 0, 1920, 1080)),
                 QPoint(1703, 0));
        DialogTestWindow window;
        auto *anchor = new QPushButton(QStringLiteral("scenes"), &window.top);
        anchor->setGeometry(500, 600, 36, 36);
        anchor->show();
        int chosen = 0;
        // QPointer turns null when the menu is deleted, which is how the test sees below that a
        // choice closes it for good.
        QPointer<SceneCountMenu> menu = SceneCountMenu::popupAbove(anchor, [&](int c) { chosen = c; });
        QVERIFY(menu);
        QVERIFY(menu->minimumWidth() >= 216);
        QList<MenuItemButton *> items = menu->findChildren<MenuItemButton *>();
        QCOMPARE(items.size(), 4);
        // Each entry carries its count as a property; index 2 matches the third of the counts, 24.
        QCOMPARE(items.at(2)->property("sceneCount").toInt(), 24);
        items.at(2)->click();
        QTRY_VERIFY(menu.isNull());
        QTRY_COMPARE(chosen, 24);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_ScenePreviewDialog)
#include "tst_scenepreviewdialog.moc"
