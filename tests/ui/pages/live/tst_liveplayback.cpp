/*
 * Plays a clip through the live pane with the real engine, from a double click in the channel list
 * to the released player. A local HTTP server delivers the clip, and a lambda stands in for the
 * page: it turns the chosen row into a request and hands it back to the pane. One long test walks
 * through playing, pausing, stopping, switching channel and adding a favorite, and compares the
 * player's state with the row and the context menu at each stage. The steps build on each other,
 * so their order matters. The private helpers open the menu, read it or click an item in it.
 */
#include "LiveTestDb.h"

#include "engine/config/VlcEngineConfig.h"
#include "kit/layers/PopupMenuBase.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LivePane.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using livetest::LiveDb;
using player::Player;
using RowState = xui::LiveChannelDelegate::PlaybackState;

namespace {

// A copy of what a menu entry showed. The copy outlives the menu, whose buttons may already be
// deleted when the test compares them.
struct MenuItem
{
    QString text;
    bool enabled;
};

// "Text" for an enabled item, "Text (off)" for a disabled one.
QStringList described(const QList<MenuItem> &items)
{
    QStringList out;
    for (const MenuItem &item : items)
        out << (item.enabled ? item.text : item.text + QStringLiteral(" (off)"));
    return out;
}

} // namespace

// The live pane on the real engine: a channel chosen in the list is turned
// into a playback request (as the playlist page does) and plays a clip from a
// loopback server in the pane's own player.
class tst_LivePlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        // Without a clip there is nothing to play, so a missing one fails the whole class at the
        // start.
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
        // Sends the sound to VLC's dummy audio output, so the test does not depend on an audio
        // device. The parameter is added to the defaults, not put in their place, and is set
        // before any pane exists.
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    }

    void chosenChannelPlaysInTheColumn()
    {
        QFile clip(testsupport::TestMedia::mpegTs());
        QVERIFY(clip.open(QIODevice::ReadOnly));
        testsupport::HttpServer server;
        testsupport::HttpResponse live;
        live.body = clip.readAll();
        // A live channel does not end by itself. If the clip ran out, the player could leave
        // Playing while the menus are being checked.
        live.endless = true;
        live.header("Content-Type", "video/mp2t");
        // Channels 1 and 2 share the clip but have separate paths, so the request count shows
        // which channel was fetched.
        server.route(QStringLiteral("/live/1.ts"), live);
        server.route(QStringLiteral("/live/2.ts"), live);

        LiveDb data;
        const int cat = data.addCategory(10, QStringLiteral("News"));
        QVERIFY(data.addChannels(10, 1, 3));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Only channel 1 gets a programme, which is what makes "Program guide" appear in its menu
        // and not in the menu of channel 2.
        QVERIFY(data.addProgrammes(
            {{QStringLiteral("ch1"), now - 60, now + 3600, QStringLiteral("Bulletin"), {}}}));

        // Declared after the server and the database, so it is destroyed before them. The lambda
        // connected below holds references to the server and the pane and goes with the pane.
        LivePane pane(data.db.get());
        pane.resize(1200, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane, testsupport::kWindowWaitMs));
        pane.renderCategory(data.category(cat));
        // The page's part: build the request from the row and hand it back.
        connect(&pane, &LivePane::contentSelected, &pane, [&](const storage::ContentRow &row) {
            player::PlaybackContext ctx;
            ctx.url = server.url(QStringLiteral("/live/%1.ts").arg(row.id)).toString();
            ctx.title = row.name;
            ctx.kind = 0;
            pane.playInlinePreview(ctx, row);
        });

        // Installed before the channel is chosen, so the latency line checked further down cannot
        // slip past it.
        testsupport::LogCapture log;
        const QRect first = pane.channelList()->visualItemRect(pane.channelList()->item(0));
        doubleClick(pane.channelList()->viewport(), first.center());
        QTRY_COMPARE_WITH_TIMEOUT(pane.inlinePlayer()->state(), Player::Playing, 20000);
        QCOMPARE(pane.channelDelegate()->activeStreamId(), 1);
        QCOMPARE(pane.channelDelegate()->activeState(), RowState::Playing);
        // At least one request is asked for, not exactly one, since the engine may open the
        // address more than once.
        QVERIFY(server.requestCount(QStringLiteral("/live/1.ts")) >= 1);
        // The measured time may arrive after the state has become Playing, so the unit at the end
        // of the text is polled. The number itself varies from run to run and is not checked.
        QTRY_VERIFY_WITH_TIMEOUT(pane.latencyBadge()->text().endsWith(QStringLiteral(" ms")), 10000);
        QVERIFY(pane.latencyBadge()->isVisible());
        QVERIFY(log.contains(QStringLiteral("open latency name=\"Channel 1\"")));

        // The menu on the playing row, on the paused row and on another row.
        QCOMPARE(described(menuOn(pane, 0)),
                 QStringList({"Restart", "Pause", "Stop", "Play in Multi Screen", "Stream info",
                              "Program guide", "Add to favorites"}));
        // Another row; channel 2 has no guide, so no "Program guide".
        QCOMPARE(described(menuOn(pane, 1)),
                 QStringList({"Play", "Pause (off)", "Stop (off)", "Play in Multi Screen", "Stream info",
                              "Add to favorites"}));
        pane.inlinePlayer()->togglePause();
        QTRY_COMPARE_WITH_TIMEOUT(pane.inlinePlayer()->state(), Player::Paused, 10000);
        // The row is compared without waiting: it must already be Paused when the player reports
        // that state.
        QCOMPARE(pane.channelDelegate()->activeState(), RowState::Paused);
        // In a paused channel's menu the second entry turns from "Pause" into "Resume", while the
        // first stays "Restart".
        const QList<MenuItem> paused = menuOn(pane, 0);
        QCOMPARE(paused.at(0).text, QStringLiteral("Restart"));
        QCOMPARE(paused.at(1).text, QStringLiteral("Resume"));
        QVERIFY(paused.at(1).enabled);

        // "Stop" from the menu: the row follows the player to Stopped.
        clickMenuItem(pane, 0, QStringLiteral("Stop"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.inlinePlayer()->state(), Player::Stopped, 10000);
        QCOMPARE(pane.channelDelegate()->activeState(), RowState::Stopped);
        // Stopping from the menu leaves the pane's stopped flag unset, unlike stopInlinePreview().
        // The row is Stopped here because it follows the player.
        QVERIFY(!pane.isPreviewStopped());
        const QList<MenuItem> stopped = menuOn(pane, 0);
        // The first three entries are play, pause and stop. For a stopped channel just the first
        // can be used, and it reads "Play" again instead of "Restart".
        QCOMPARE(stopped.at(0).text, QStringLiteral("Play"));
        QVERIFY(stopped.at(0).enabled);
        QVERIFY(!stopped.at(1).enabled);
        QVERIFY(!stopped.at(2).enabled);
        QVERIFY(pane.latencyBadge()->isHidden());

        // Another channel: the old row loses its state, the new one connects.
        const QRect second = pane.channelList()->visualItemRect(pane.channelList()->item(1));
        doubleClick(pane.channelList()->viewport(), second.center());
        // The row changes to channel 2 as soon as the choice has gone through the lambda, well
        // before the new stream plays, so it is checked first and with the shorter default
        // timeout.
        QTRY_COMPARE(pane.channelDelegate()->activeStreamId(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(pane.inlinePlayer()->state(), Player::Playing, 20000);

        // "Add to favorites" from the menu stores it.
        QSignalSpy favorites(&pane, &LivePane::favoritesChanged);
        clickMenuItem(pane, 1, QStringLiteral("Add to favorites"));
        QCOMPARE(favorites.count(), 1);
        QVERIFY(data.db->isFavorite(QStringLiteral("live"), 2));
        // The favorites entry is the last one in the menu, and its text follows the state just
        // stored.
        QCOMPARE(menuOn(pane, 1).last().text, QStringLiteral("Remove from favorites"));

        // The stream has no end of its own, so it is released explicitly. The engine is shut down
        // after the player has reached Idle, while the pane and the server still exist.
        pane.releasePlayback();
        QTRY_COMPARE_WITH_TIMEOUT(pane.inlinePlayer()->state(), Player::Idle, 10000);
        QCOMPARE(pane.channelDelegate()->activeStreamId(), -1);
        pane.inlinePlayer()->shutdownEngine();
    }

private:
    // A double click as the window system delivers it: a press and release,
    // then the second press as a double click and its release.
    static void doubleClick(QWidget *widget, const QPoint &pos)
    {
        // The position is in viewport coordinates, so callers pass the list's viewport and not the
        // list itself, which would shift the click by the frame.
        QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    }

    // Opens the menu through the list's context menu signal and finds it by its object name. An
    // earlier menu may still be a child of the list, so the last match is taken as the newest.
    // Returns null if no menu appeared; the caller does not own the result.
    static InlinePopupMenu *openMenu(LivePane &pane, int row)
    {
        const QRect rect = pane.channelList()->visualItemRect(pane.channelList()->item(row));
        emit pane.channelList()->customContextMenuRequested(rect.center());
        const auto menus =
            pane.channelList()->findChildren<InlinePopupMenu *>(QStringLiteral("LiveChannelMenu"));
        return menus.isEmpty() ? nullptr : menus.last();
    }

    // Reads the entries of a row's menu in the order of its buttons and closes it again. An empty
    // list means that no menu opened.
    static QList<MenuItem> menuOn(LivePane &pane, int row)
    {
        QList<MenuItem> items;
        InlinePopupMenu *menu = openMenu(pane, row);
        if (!menu)
            return items;
        for (MenuItemButton *button : menu->findChildren<MenuItemButton *>())
            items.append({button->text(), button->isEnabled()});
        menu->close();
        // Carries out deletions that are still pending. Otherwise a closed menu could remain among
        // the list's children and be found again by the next openMenu().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return items;
    }

    // Clicks the entry with exactly this text. A failed check in here returns from the helper
    // alone; the calling test is marked as failed but runs on.
    static void clickMenuItem(LivePane &pane, int row, const QString &text)
    {
        InlinePopupMenu *menu = openMenu(pane, row);
        QVERIFY(menu);
        for (MenuItemButton *button : menu->findChildren<MenuItemButton *>()) {
            if (button->text() == text) {
                // The click may delete the menu, so it is watched through a QPointer: either it is
                // gone or it must at least be hidden. The return follows at once, because the
                // remaining button pointers may have gone with it.
                QPointer<InlinePopupMenu> guard(menu);
                button->click();
                QVERIFY(!guard || !guard->isVisible());
                return;
            }
        }
        QFAIL("menu item not found");
    }
};

// The class is declared in this source file, so its moc output is included below, after the full
// declaration.
QTEST_MAIN(tst_LivePlayback)
#include "tst_liveplayback.moc"
