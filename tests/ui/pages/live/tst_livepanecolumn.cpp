/*
 * Drives the live pane and its helper widgets from outside and checks sizes, the playback state on
 * the channel row, the latency badge, the now/next strip, favorites, the guide button and the
 * channel switcher. Tests that need a pane build a fresh Fixture, which fills a database, shows
 * the pane and renders one category. Its play() binds a channel and its report() emits the
 * player's state signal by hand, so no stream has to run. Effects that happen inside a signal are
 * compared at once, while layout, animation and deferred signals are polled with the QTRY macros
 * or awaited with a spy. In the switcher tests a channel is played first, because the switcher
 * picks its category from that channel.
 */
#include "LiveTestDb.h"
#include "LiveTestUtil.h"

#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LiveChannelOverlay.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LivePane.h"
#include "ui/pages/live/LiveSizing.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using namespace xui::LiveChannelRole;
using livetest::LiveDb;
using player::Player;
using RowState = xui::LiveChannelDelegate::PlaybackState;

namespace {

// A filled database and a shown pane, built anew by each test that declares one, so favorites,
// guide data and playback state do not leak between tests.
struct Fixture
{
    // Declared before the pane, so it is destroyed after it: the pane holds a plain pointer to
    // this database and must go first.
    LiveDb data;
    // Category ids as returned by addCategory(), which data.category() takes. They are not the
    // numbers 10 and 20 that addChannels() uses to name the same categories.
    int news = 0;
    int sport = 0;
    std::unique_ptr<LivePane> pane;
    bool exposed = false;

    Fixture()
    {
        // News gets channels 1 to 5 and Sport & Racing gets 101 to 103. The counts and stream ids
        // in the tests below rest on these numbers.
        news = data.addCategory(10, QStringLiteral("News"), 0);
        sport = data.addCategory(20, QStringLiteral("Sport & Racing"), 1);
        data.addChannels(10, 1, 5);
        data.addChannels(20, 101, 3, QStringLiteral("Sport"));
        pane = std::make_unique<LivePane>(data.db.get());
        pane->resize(1200, 800);
        pane->show();
        // The pane is exposed before the category is rendered, so visibility and geometry checks
        // run against a window that is really on screen.
        exposed = QTest::qWaitForWindowExposed(pane.get(), testsupport::kWindowWaitMs);
        pane->renderCategory(data.category(news));
    }

    // Takes a position in the rendered category, counted from 0, while channel ids in News start
    // at 1: row(2) is channel 3. The index must lie inside the rendered rows.
    storage::ContentRow row(int index) const { return pane->appendedRows().at(index); }

    // Starts a preview the way the pane's owner would, with a loopback URL. The pane binds the row
    // and shows it as Connecting straight away, before any state is reported.
    void play(int index)
    {
        player::PlaybackContext ctx;
        ctx.url = QStringLiteral("http://127.0.0.1:9/none.ts");
        ctx.title = row(index).name;
        pane->playInlinePreview(ctx, row(index));
    }

    // Emits the player's own signal instead of changing the player, so what is tested is how the
    // pane reacts to a state. The player's state() is not set by this.
    void report(Player::PlaybackState state) { emit pane->inlinePlayer()->playbackStateChanged(state); }
};

} // namespace

// Qt Test runs the private slots. A slot ending in _data supplies the rows for the slot of the
// same name, which then runs once per row and reads the columns back with QFETCH by name and type.
class tst_LivePaneColumn : public QObject
{
    Q_OBJECT

private slots:
    // A skip here skips every test in the class, so the pane is not built on a platform other than
    // xcb.
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
    }

    // Width 800 gives 800 * 9 / 16 = 450, which fits above the reserved 250. Width 1200 would give
    // 675, but a 700 px column leaves less than that, so the height is cut to 426 and the width
    // stays 1200. A 300 px column still yields a player 320 wide and 280 high, and a column
    // without a height yields 640 instead of the 900 that 16:9 would ask for.
    void playerSizes_data()
    {
        QTest::addColumn<QSize>("column");
        QTest::addColumn<int>("reserved");
        QTest::addColumn<QSize>("player");
        QTest::newRow("16:9 within the limit") << QSize(800, 900) << 250 << QSize(800, 450);
        QTest::newRow("capped by the height") << QSize(1200, 700) << 250 << QSize(1200, 426);
        QTest::newRow("narrow column") << QSize(300, 900) << 250 << QSize(320, 280);
        QTest::newRow("no height yet") << QSize(1600, 0) << 250 << QSize(1600, 640);
    }
    void playerSizes()
    {
        QFETCH(QSize, column);
        QFETCH(int, reserved);
        QFETCH(QSize, player);
        QCOMPARE(live_sizing::inlinePlayerSize(column, reserved), player);
    }

    // The left column grows more slowly than the pane: 308 of 880 is 35%, 320 of 1000 is 32% and
    // 358 of 1500 is just under 24%.
    void leftColumnWidths_data()
    {
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("left");
        QTest::newRow("880") << 880 << 308;
        QTest::newRow("1000") << 1000 << 320;
        QTest::newRow("1500") << 1500 << 358;
    }
    void leftColumnWidths()
    {
        QFETCH(int, pane);
        QFETCH(int, left);
        Fixture f;
        f.pane->resize(pane, 800);
        // The new width reaches the columns through the layout, so it is polled. It has to settle
        // first, because the expected player size below is computed once from the player column as
        // it is at that moment.
        QTRY_COMPARE(f.pane->leftColumn()->width(), left);
        // The player fills its column 16:9.
        const QSize expected =
            live_sizing::inlinePlayerSize(f.pane->playerColumn()->size(), f.pane->reservedInfoHeight());
        QTRY_COMPARE(f.pane->inlinePlayer()->size(), expected);
    }

    // Stopped and Ended both map to a Stopped row, and Idle maps to no row state at all. The pane
    // counts as active while connecting, playing, paused or buffering, and as inactive for the
    // other four states.
    void stateMap_data()
    {
        QTest::addColumn<Player::PlaybackState>("player");
        // The row state travels as an int and is cast back for the comparison, so its enum needs
        // no meta type of its own in the data table.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("active");
        QTest::newRow("connecting") << Player::Connecting << int(RowState::Connecting) << "connecting"
                                    << true;
        QTest::newRow("playing") << Player::Playing << int(RowState::Playing) << "playing" << true;
        QTest::newRow("paused") << Player::Paused << int(RowState::Paused) << "paused" << true;
        QTest::newRow("buffering") << Player::Buffering << int(RowState::Buffering) << "buffering" << true;
        QTest::newRow("stopped") << Player::Stopped << int(RowState::Stopped) << "stopped" << false;
        QTest::newRow("ended") << Player::Ended << int(RowState::Stopped) << "stopped" << false;
        QTest::newRow("error") << Player::Error << int(RowState::Error) << "error" << false;
        QTest::newRow("idle") << Player::Idle << int(RowState::None) << "none" << false;
    }
    void stateMap()
    {
        QFETCH(Player::PlaybackState, player);
        QFETCH(int, row);
        QFETCH(QString, log);
        QFETCH(bool, active);
        Fixture f;
        f.play(2);
        // play(2) takes the third row, which is channel 3. The state is Connecting although
        // nothing has been reported yet.
        QCOMPARE(f.pane->channelDelegate()->activeStreamId(), 3);
        QCOMPARE(f.pane->channelDelegate()->activeState(), RowState::Connecting);
        // Attached after play(), so the count below covers the reported state alone.
        QSignalSpy activeSpy(f.pane.get(), &LivePane::playbackActiveChanged);
        // The row state line is a debug message of the player category. The rule has to be in
        // place before the report, or the line could be filtered out before the capture sees it.
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
        testsupport::LogCapture capture;
        f.report(player);
        // Exactly one signal per report, even in the "connecting" row, where the state reported
        // equals the one the row already has.
        QCOMPARE(activeSpy.count(), 1);
        QCOMPARE(activeSpy.at(0).at(0).toBool(), active);
        QVERIFY(capture.contains(QStringLiteral("row state xtreamId=3 state=%1").arg(log)));
        QCOMPARE(int(f.pane->channelDelegate()->activeState()), row);
        // Idle drops the channel altogether: both the delegate and the pane return to -1, meaning
        // no active stream. In the other states the row keeps channel 3, so a stopped or failed
        // channel stays marked.
        if (row == int(RowState::None)) {
            QCOMPARE(f.pane->channelDelegate()->activeStreamId(), -1);
            QCOMPARE(f.pane->activeStreamId(), -1);
        } else {
            QCOMPARE(f.pane->channelDelegate()->activeStreamId(), 3);
        }
        // A failure is also logged as a warning that carries the channel's name, on top of the
        // debug line checked above.
        if (row == int(RowState::Error))
            QVERIFY(capture.contains(QStringLiteral("player"), logger::Severity::Warning,
                                     QStringLiteral("inline preview failed name=\"Channel 3\"")));
    }

    // Stopping through the pane freezes the row at Stopped until the next play.
    void stopFreezesTheRow()
    {
        Fixture f;
        f.play(1);
        f.report(Player::Playing);
        QSignalSpy activeSpy(f.pane.get(), &LivePane::playbackActiveChanged);
        f.pane->stopInlinePreview();
        // Stopping may signal more than once, so the count is left open, but no signal on the way
        // may claim that playback is active.
        QVERIFY(activeSpy.count() >= 1);
        for (const QList<QVariant> &args : std::as_const(activeSpy))
            QVERIFY(!args.at(0).toBool());
        QVERIFY(f.pane->isPreviewStopped());
        QCOMPARE(f.pane->channelDelegate()->activeState(), RowState::Stopped);
        // Idle would normally clear the row, as stateMap() shows. After a stop through the pane it
        // must leave both the Stopped state and stream id 2 alone.
        f.report(Player::Idle);
        QCOMPARE(f.pane->channelDelegate()->activeState(), RowState::Stopped);
        QCOMPARE(f.pane->channelDelegate()->activeStreamId(), 2);
        // A re-render keeps it frozen.
        f.pane->renderCategory(f.data.category(f.news));
        QCOMPARE(f.pane->channelDelegate()->activeState(), RowState::Stopped);
        // A new play lifts the freeze: the stopped flag falls and the row moves on to channel 4 in
        // Connecting.
        f.play(3);
        QVERIFY(!f.pane->isPreviewStopped());
        QCOMPARE(f.pane->channelDelegate()->activeStreamId(), 4);
        QCOMPARE(f.pane->channelDelegate()->activeState(), RowState::Connecting);
        // Releasing differs from stopping: it clears the active row instead of leaving it at
        // Stopped.
        f.pane->releasePlayback();
        QCOMPARE(f.pane->channelDelegate()->activeStreamId(), -1);
    }

    // Follows the badge through one playback: hidden before the start, a percentage while
    // connecting or buffering, milliseconds once the opening time is known, hidden again when
    // stopped.
    void latencyBadgeSequence()
    {
        Fixture f;
        LatencyBadge *badge = f.pane->latencyBadge();
        QVERIFY(badge->isHidden());
        f.play(0);
        f.report(Player::Connecting);
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->text(), QStringLiteral("0%"));
        // The fraction is cut off, not rounded: 42.7 shows as 42%, where rounding would give 43%.
        emit f.pane->inlinePlayer()->bufferingPercentChanged(42.7f);
        QCOMPARE(badge->text(), QStringLiteral("42%"));
        emit f.pane->inlinePlayer()->openLatencyMeasured(850);
        QCOMPARE(badge->text(), QStringLiteral("850 ms"));
        // A measured latency also completes the percentage, so the badge stands at 100 whatever
        // progress came last, here 42.7.
        QCOMPARE(badge->percent(), 100.0f);
        f.report(Player::Playing);
        QCOMPARE(badge->text(), QStringLiteral("850 ms"));
        // Buffering starts again from 0% and does not reuse the earlier progress. The measured 850
        // ms is kept meanwhile and comes back with the next Playing.
        f.report(Player::Buffering);
        QCOMPARE(badge->text(), QStringLiteral("0%"));
        // Progress above 100 is clamped: 140 shows as 100%.
        emit f.pane->inlinePlayer()->bufferingPercentChanged(140.0f);
        QCOMPARE(badge->text(), QStringLiteral("100%"));
        f.report(Player::Playing);
        QCOMPARE(badge->text(), QStringLiteral("850 ms"));
        // Right edges aligned, 4 px above the player.
        const QRect player = f.pane->inlinePlayer()->geometry();
        QCOMPARE(badge->geometry().right(), player.right());
        // QRect::bottom() is the last row inside the rectangle, so a gap of 4 px means top - 5.
        // With the player's top at 100 the badge ends at row 95 and rows 96 to 99 stay free.
        QCOMPARE(badge->geometry().bottom(), player.top() - 5);
        f.report(Player::Stopped);
        QVERIFY(badge->isHidden());
        // Buffering progress is ignored while the latency shows.
        emit f.pane->inlinePlayer()->openLatencyMeasured(300);
        emit f.pane->inlinePlayer()->bufferingPercentChanged(10.0f);
        QCOMPARE(badge->text(), QStringLiteral("300 ms"));
    }

    // Right to left the strip is mirrored: the progress track starts at the
    // right edge and the "Next" line reads from the right.
    void stripMirrorsRightToLeft()
    {
        EpgNowNextStrip strip;
        strip.setLayoutDirection(Qt::RightToLeft);
        // The two programmes adjoin: the first runs 1800 seconds and the second starts in the
        // second the first one ends.
        EpgNowNextStrip::Slot now{true, QStringLiteral("News"), 1'900'000'000, 1'900'001'800};
        EpgNowNextStrip::Slot next{true, QStringLiteral("Weather"), 1'900'001'800, 1'900'002'000};
        strip.setProgrammes(now, next);
        strip.resize(400, strip.sizeHint().height());
        const QImage image = strip.grab().toImage();
        // The gap between the track and the next line holds only the background.
        const QRgb background = image.pixel(image.width() / 2, 34);
        // Tells whether any pixel in the area differs from the background. The upper bounds are
        // exclusive, so 27 to 30 covers rows 27, 28 and 29.
        const auto inked = [&image, background](int x0, int x1, int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (image.pixel(x, y) != background)
                        return true;
            return false;
        };
        const int w = image.width();
        // The track (the title's width and 50 px) lies at the right end of its row.
        const int bar = EpgNowNextStrip::barWidth(now.title, w);
        // The track must be shorter than half the strip, or the free area checked to its left
        // would be too small to tell a mirrored strip from an unmirrored one.
        QVERIFY(bar < w / 2);
        // The track is at least 50 px wide, so the last 40 columns lie inside it. The check of the
        // free side stops 2 px short of the track's left end.
        QVERIFY(inked(w - 40, w, 27, 30));
        QVERIFY(!inked(0, w - bar - 2, 27, 30));
        // The "Next" line starts from the right edge, the left end stays free.
        QVERIFY(inked(w - 40, w, 38, 54));
        QVERIFY(!inked(0, 40, 38, 54));
    }

    // The height depends on which slots are valid: 54 px with both programmes, 30 with the current
    // one alone and 0 without a current one, even if a next one is given.
    void stripSizesAndNextTime()
    {
        EpgNowNextStrip strip;
        QCOMPARE(strip.sizeHint().height(), 0);
        EpgNowNextStrip::Slot now{true, QStringLiteral("News"), 1'900'000'000, 1'900'001'800};
        EpgNowNextStrip::Slot next{true, QStringLiteral("Weather"), 1'900'001'800, 1'900'002'000};
        strip.setProgrammes(now, next);
        QCOMPARE(strip.sizeHint().height(), 54);
        QVERIFY(!strip.isHidden());
        strip.setProgrammes(now, {});
        QCOMPARE(strip.sizeHint().height(), 30);
        strip.setProgrammes({}, next);
        QCOMPARE(strip.sizeHint().height(), 0);
        QVERIFY(strip.isHidden());
        // The reserved height equals the tallest form of the strip, the one with both lines.
        QCOMPARE(EpgNowNextStrip::reservedHeight(), 54);
        // TZ is Asia/Kolkata (UTC+5:30) for this test: 1'900'001'800 is
        // 2030-03-17 18:16:40 UTC, 23:46 there.
        QCOMPARE(EpgNowNextStrip::nextLineText(next), QStringLiteral("23:46  Weather"));
        // An empty title leaves just the fixed 50 px. A title of 300 wide letters would overflow,
        // so the result is limited to the 400 px available.
        QCOMPARE(EpgNowNextStrip::barWidth(QString(), 400), 50);
        QCOMPARE(EpgNowNextStrip::barWidth(QString(300, QLatin1Char('W')), 400), 400);
        // Mouse events pass through the strip to whatever lies beneath it.
        QVERIFY(strip.testAttribute(Qt::WA_TransparentForMouseEvents));
        strip.clear();
        QVERIFY(strip.isHidden());
        QVERIFY(!strip.current().valid);
    }

    // Nothing has been played in this fixture, so the F key must not request fullscreen. The key
    // event goes straight to the pane.
    void keyFOnlyWhilePlaying()
    {
        Fixture f;
        QSignalSpy spy(f.pane.get(), &LivePane::inlineFullscreenToggleRequested);
        f.pane->setFocus();
        QTest::keyClick(f.pane.get(), Qt::Key_F);
        QCOMPARE(spy.count(), 0); // idle player
    }

    void favoriteButtonTogglesTheBoundChannel()
    {
        Fixture f;
        // No channel is bound before the first activation, so there is nothing to mark and the
        // button stays disabled.
        QVERIFY(!f.pane->favoriteButton()->isEnabled());
        emit f.pane->channelList()->itemActivated(f.pane->channelList()->item(0));
        QVERIFY(f.pane->favoriteButton()->isEnabled());
        QCOMPARE(f.pane->titleLabel()->text(), QStringLiteral("Channel 1"));
        QSignalSpy changed(f.pane.get(), &LivePane::favoritesChanged);
        QTest::mouseClick(f.pane->favoriteButton(), Qt::LeftButton);
        // The click writes to the database and signals before it returns, so neither check has to
        // wait.
        QCOMPARE(changed.count(), 1);
        QVERIFY(f.data.db->isFavorite(QStringLiteral("live"), 1));
        f.pane->refreshFavorites();
        QVERIFY(f.pane->favoriteButton()->isFavorite());
        // The second click takes the favorite away again, so the button works as a toggle on the
        // stored state.
        QTest::mouseClick(f.pane->favoriteButton(), Qt::LeftButton);
        QVERIFY(!f.data.db->isFavorite(QStringLiteral("live"), 1));
    }

    void guideButtonFollowsTheGuide()
    {
        Fixture f;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Channel 2 gets a single programme that starts in ten minutes. Nothing is on air for it
        // now, yet an upcoming programme is enough to show the button, while channel 1 without any
        // programme keeps it hidden.
        QVERIFY(f.data.addProgrammes(
            {{QStringLiteral("ch2"), now + 600, now + 1200, QStringLiteral("Soon"), {}}}));
        emit f.pane->channelList()->itemActivated(f.pane->channelList()->item(0));
        QVERIFY(f.pane->guideButton()->isHidden());
        emit f.pane->channelList()->itemActivated(f.pane->channelList()->item(1));
        QVERIFY(!f.pane->guideButton()->isHidden());
        QVERIFY(f.pane->guideButton()->isEnabled());
    }

    // The rail keeps 12 px to the top and right: 628 + 360 = 988 in a parent of 1000. Its width is
    // 420 at 1400, which is 30%, while 1000 and 1600 give 360 and 460 instead of 300 and 480. The
    // height is the parent's less 24, but not under 160, so in a parent 150 high the rail reaches
    // past the bottom edge.
    void switcherGeometry_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QRect>("rail");
        QTest::newRow("1000") << QSize(1000, 600) << QRect(628, 12, 360, 576);
        QTest::newRow("1400") << QSize(1400, 600) << QRect(968, 12, 420, 576);
        QTest::newRow("1600") << QSize(1600, 600) << QRect(1128, 12, 460, 576);
        QTest::newRow("low") << QSize(1000, 150) << QRect(628, 12, 360, 160);
    }
    void switcherGeometry()
    {
        QFETCH(QSize, parent);
        QFETCH(QRect, rail);
        QCOMPARE(live_sizing::switcherRail(parent), rail);
    }

    // The switcher opens on the playing channel's category (by id, then by
    // name, then the first), never lists locked or hidden categories, and a
    // right click on the player leaves it open.
    void switcherCategories()
    {
        Fixture f;
        const int hidden = f.data.addCategory(30, QStringLiteral("Hidden"), 2);
        const int locked = f.data.addCategory(40, QStringLiteral("Adults"), 3);
        Q_UNUSED(hidden);
        storage::PlaylistDb::ParentalHidden filter;
        filter.xtreamKind = true;
        // The parental filter names the category by the number given to addCategory(), 30, whereas
        // the lock predicate below compares the id that addCategory() returned. Mixing the two up
        // would hide or lock the wrong category.
        filter.hiddenLive = {30};
        f.data.db->setParentalHidden(filter);
        f.pane->setCategoryLockPredicate(
            [locked](const storage::CategoryRow &category) { return category.id == locked; });
        f.play(1);
        f.report(Player::Playing);
        emit f.pane->inlinePlayer()->channelListRequested();
        LiveChannelOverlay *overlay = f.pane->channelOverlay();
        QVERIFY(overlay);
        QVERIFY(overlay->isOpen());
        QStringList names;
        for (const auto &category : overlay->listedCategories())
            names << category.name;
        // Four categories are stored and two remain: Hidden drops out through the filter and
        // Adults through the predicate.
        QCOMPARE(names, QStringList({QStringLiteral("News"), QStringLiteral("Sport & Racing")}));
        QCOMPARE(overlay->currentCategoryIndex(), 0);
        QCOMPARE(overlay->channelList()->count(), 5);
        QCOMPARE(overlay->channelDelegate()->activeStreamId(), 2);
        // The first category has no predecessor and the buttons do not wrap around, so "previous"
        // is disabled here and "next" is disabled on the last category further down.
        QVERIFY(!overlay->prevButton()->isEnabled());
        QVERIFY(overlay->nextButton()->isEnabled());
        // The overlay counts as open before it has reached its place. The position is polled so
        // that the clicks below meet it at rest.
        QTRY_COMPARE(overlay->pos(), overlay->openRect().topLeft());

        // A right click on the player does not close it; a left click beside
        // the card does.
        QTest::mouseClick(f.pane->inlinePlayer(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(overlay->isOpen());

        // Choosing a channel binds it at once, emits on the next turn, stays open.
        QSignalSpy selected(f.pane.get(), &LivePane::contentSelected);
        // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and
        // not to the list widget itself.
        const QRect third = overlay->channelList()->visualItemRect(overlay->channelList()->item(2));
        QTest::mouseClick(overlay->channelList()->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(f.pane->boundRow().id, 3);
        QCOMPARE(overlay->channelDelegate()->activeState(), RowState::Connecting);
        QTRY_COMPARE(selected.count(), 1);
        QVERIFY(overlay->isOpen());

        // Next category.
        QTest::mouseClick(overlay->nextButton(), Qt::LeftButton);
        QCOMPARE(overlay->currentCategoryIndex(), 1);
        // A single ampersand in a button's text marks a shortcut key, so the name is stored with
        // the ampersand doubled to show one.
        QCOMPARE(overlay->titleButton()->text(), QStringLiteral("Sport && Racing"));
        QVERIFY(!overlay->nextButton()->isEnabled());

        // The channel-list button again closes it.
        emit f.pane->inlinePlayer()->channelListRequested();
        // Closing takes effect in two steps: isOpen() is false at once, while the widget is hidden
        // a little later and has to be polled.
        QVERIFY(!overlay->isOpen());
        QTRY_VERIFY(overlay->isHidden());
    }

    // The switcher's programme lines come from the table of every channel's
    // programme on air, which its worker reads on a connection of its own:
    // a large guide takes a few hundred milliseconds to read.
    void switcherReadsTheGuideOffTheWindowThread()
    {
        Fixture f;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QList<livetest::Programme> programmes;
        // All five channels are on air now, from ten minutes ago until an hour ahead. The titles
        // carry the channel number so that a title on the wrong row would show.
        for (int i = 1; i <= 5; ++i)
            programmes << livetest::Programme{
                QStringLiteral("ch%1").arg(i), now - 600, now + 3600, QStringLiteral("On air %1").arg(i), {}};
        QVERIFY(f.data.addProgrammes(programmes));
        f.play(0);
        f.report(Player::Playing);
        emit f.pane->inlinePlayer()->channelListRequested();
        LiveChannelOverlay *overlay = f.pane->channelOverlay();
        QVERIFY(overlay && overlay->isOpen());
        auto *worker = overlay->findChild<SearchWorker *>();
        QVERIFY(worker);
        QSignalSpy answered(worker, &SearchWorker::onAirRead);
        // wait() reacts to a signal that arrives while it runs, so an answer given inside the
        // opening call would not satisfy it. The reading has to finish afterwards, within 10
        // seconds.
        QVERIFY(answered.wait(10000));
        QVERIFY(answered.first().first().value<OnAirOutcome>().ok);
        QCOMPARE(overlay->channelList()->count(), 5);
        // Rows count from 0 and channels from 1, so row 0 must carry "On air 1".
        for (int row = 0; row < 5; ++row)
            QCOMPARE(overlay->channelList()->item(row)->data(LiveChannelRole::ProgrammeTitleRole).toString(),
                     QStringLiteral("On air %1").arg(row + 1));
    }

    void switcherOpensByNameThenFirst()
    {
        Fixture f;
        f.pane->renderCategory(f.data.category(f.sport));
        storage::ContentRow byName = f.row(0);
        // The id matches no category, so the name has to decide. It leads to index 1, which also
        // differs from the fallback index 0.
        byName.categoryId = 999; // not listed
        byName.categoryName = QStringLiteral("Sport & Racing");
        player::PlaybackContext ctx;
        ctx.url = QStringLiteral("http://127.0.0.1:9/none.ts");
        f.pane->playInlinePreview(ctx, byName);
        emit f.pane->inlinePlayer()->channelListRequested();
        QCOMPARE(f.pane->channelOverlay()->currentCategoryIndex(), 1);
        // The list request toggles the switcher. It has to be closed here, or the next request
        // would close it instead of opening it for the new channel.
        f.pane->channelOverlay()->close();
        QTRY_VERIFY(f.pane->channelOverlay()->isHidden());

        storage::ContentRow neither = f.row(1);
        neither.categoryId = 999;
        neither.categoryName = QStringLiteral("Nothing");
        f.pane->playInlinePreview(ctx, neither);
        testsupport::LogCapture log;
        emit f.pane->inlinePlayer()->channelListRequested();
        // With neither id nor name known the switcher falls back to the first category, and the
        // log line confirms that this is News.
        QCOMPARE(f.pane->channelOverlay()->currentCategoryIndex(), 0);
        QVERIFY(log.contains(QStringLiteral("channel overlay opened category=\"News\"")));
    }

    void switcherChunks()
    {
        Fixture f;
        const int big = f.data.addCategory(50, QStringLiteral("Big"), 5);
        QVERIFY(f.data.addChannels(50, 1001, 120));
        storage::ContentRow row = f.row(0);
        // Pointing the copied row at the new category is enough to make the switcher open there,
        // since the id is looked up before the name.
        row.categoryId = big;
        player::PlaybackContext ctx;
        f.pane->playInlinePreview(ctx, row);
        emit f.pane->inlinePlayer()->channelListRequested();
        LiveChannelOverlay *overlay = f.pane->channelOverlay();
        QCOMPARE(overlay->channelList()->count(), 50);
        // The timer is held and then stepped by hand, so the list can be counted between two
        // chunks without depending on timing.
        livetest::hold(overlay->chunkTimer());
        // The first 50 rows are there on opening and each tick adds up to 30: 80, 110, then the
        // last 10 of the 120.
        for (int expected : {80, 110, 120}) {
            QVERIFY(livetest::tick(overlay->chunkTimer()));
            QCOMPARE(overlay->channelList()->count(), expected);
        }
        // Once the last row is in, the timer has to stop, or it would go on firing with nothing
        // left to add.
        QVERIFY(!overlay->chunkTimer()->isActive());
    }
};

// Supplies main() for this test class. The class is declared in a source file, so its moc output
// has to be included after it.
QTEST_MAIN(tst_LivePaneColumn)
#include "tst_livepanecolumn.moc"
