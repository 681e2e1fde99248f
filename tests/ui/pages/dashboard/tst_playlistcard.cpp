// The playlist card: its sync-age text, pointer handling, validating and
// deleting states, avatar and badges, and its menu.
#include "core/i18n/Language.h"
#include "core/secrets/SecretStore.h"
#include "kit/KitTheme.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "support/MenuOnScreen.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistMenu.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <utility>

using xui::PlaylistCard;

namespace {

// Every playlist gets the same URL, and apiSupport keeps its default, which avatarAndBadges()
// relies on for the "API" badge.
ApiClient::Playlist playlist(int id, const QString &name, const QString &publicId = {})
{
    ApiClient::Playlist p;
    p.id = id;
    p.name = name;
    p.publicId = publicId;
    p.url = QStringLiteral("http://provider.test/get.php?username=u&password=p");
    return p;
}

// Sends a left press at `press` and a release at `release`; the release may
// be one the system synthesized (from touch).
void click(QWidget *widget, QPoint press, QPoint release,
           Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    // Both events are sent straight to the widget and handled before this function returns, so
    // callers can check signals and state at once. The press is always marked as a real one; only
    // the release takes `source`.
    QMouseEvent down(QEvent::MouseButtonPress, press, press, widget->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier, Qt::MouseEventNotSynthesized);
    QApplication::sendEvent(widget, &down);
    // The held buttons are NoButton here because the left one has just been let go.
    QMouseEvent up(QEvent::MouseButtonRelease, release, release, widget->mapToGlobal(release), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier, source);
    QApplication::sendEvent(widget, &up);
}

// Whether some pixel of `box` in the picture has the colour (within a small
// tolerance for the cores of antialiased glyphs).
bool hasColour(const QImage &image, const QRect &box, const QColor &colour)
{
    // QRect's right() and bottom() are the last column and row inside the box, hence `<=`. The box
    // is used as image pixels, which match widget coordinates at a device pixel ratio of 1.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 2 && std::abs(c.green() - colour.green()) <= 2 &&
                std::abs(c.blue() - colour.blue()) <= 2)
                return true;
        }
    }
    return false;
}

// Reads the colour anew on each call, so it follows the theme selected at that moment.
QColor primaryText()
{
    return theme::toColor(theme::roles()->textPrimary);
}

} // namespace

// Drives single cards without a dashboard around them. Mouse, tooltip and leave events are sent to
// the card directly, and signal spies record what it asks of its owner.
class tst_PlaylistCard : public QObject
{
    Q_OBJECT

private slots:
    // Selected before the first test, so the file backend is in use throughout the run.
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }

    // The rows stand in pairs on both sides of each change of unit: 60 s, 3600 s, 86400 s and
    // 2592000 s, which is 30 days. Values are rounded down, so 3599 s are 59 minutes.
    void syncAge_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << qint64(59) << QStringLiteral("Synced just now");
        QTest::newRow("60 s") << qint64(60) << QStringLiteral("Synced 1 min ago");
        QTest::newRow("3599 s") << qint64(3599) << QStringLiteral("Synced 59 min ago");
        QTest::newRow("3600 s") << qint64(3600) << QStringLiteral("Synced 1 h ago");
        QTest::newRow("86399 s") << qint64(86399) << QStringLiteral("Synced 23 h ago");
        QTest::newRow("86400 s") << qint64(86400) << QStringLiteral("Synced 1 d ago");
        QTest::newRow("2591999 s") << qint64(2591999) << QStringLiteral("Synced 29 d ago");
        // From 30 days on the date is shown: 30 days before 12 December is 12 November.
        QTest::newRow("2592000 s") << qint64(2592000) << QStringLiteral("Synced Nov 12, 2026");
        // A sync time ahead of the clock, as after the clock was set back, counts as just now.
        QTest::newRow("future") << qint64(-5000) << QStringLiteral("Synced just now");
    }

    void syncAge()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // A fixed time makes the expected date constant, and noon keeps it on the same day even if
        // the clock changes by an hour in between.
        const QDateTime now(QDate(2026, 12, 12), QTime(12, 0));
        QCOMPARE(PlaylistCard::formatSyncAgeAt(now.addSecs(-seconds), now), text);
    }

    // An invalid time means that no sync is known; the static function and the card's own method
    // must agree on it.
    void syncAgeOfInvalidTime()
    {
        QCOMPARE(PlaylistCard::formatSyncAgeAt(QDateTime(), QDateTime::currentDateTime()),
                 QStringLiteral("Never synced"));
        PlaylistCard card;
        QCOMPARE(card.formatSyncAge(QDateTime()), QStringLiteral("Never synced"));
    }

    // The label follows the last full sync the playlist's file records.
    void syncLabelFromDatabaseFile()
    {
        // Made first and so destroyed last, it outlives the card and the database.
        testsupport::TestHome home;
        PlaylistCard card;
        card.setPlaylist(playlist(1, QStringLiteral("News"), QStringLiteral("pl_news")));
        QCOMPARE(card.syncLabel()->text(), QStringLiteral("Never synced"));

        storage::PlaylistDb db;
        // Opening creates the database but records no full sync, so the label must not change
        // merely because the file exists.
        QVERIFY(db.open(1, QStringLiteral("pl_news")));
        card.refreshSyncTime();
        QCOMPARE(card.syncLabel()->text(), QStringLiteral("Never synced"));
        // Half a minute past two hours keeps the age clear of the boundary: the text stays "2 h"
        // until nearly an hour more has passed.
        QVERIFY(db.markFullSync(QDateTime::currentMSecsSinceEpoch() - (2 * 3600 + 30) * 1000LL));
        card.refreshSyncTime();
        QCOMPARE(card.syncLabel()->text(), QStringLiteral("Synced 2 h ago"));
        db.close();
    }

    // A sync recorded within the same tick of the file system's clock as the
    // card's last read leaves the file's and its log's times as they were:
    // the card reads it all the same.
    void syncWithinOneClockTick()
    {
        testsupport::TestHome home;
        PlaylistCard card;
        storage::PlaylistDb db;
        // Opened before the card gets its playlist, so the card's first read already finds a file.
        // It stays open to the end, because SQLite may fold the log into the database and delete
        // it when the last connection closes.
        QVERIFY(db.open(1, QStringLiteral("pl_news")));
        card.setPlaylist(playlist(1, QStringLiteral("News"), QStringLiteral("pl_news")));
        QCOMPARE(card.syncLabel()->text(), QStringLiteral("Never synced"));
        const QString path = storage::PlaylistDb::dbPathFor(QStringLiteral("pl_news"));
        // In write-ahead mode SQLite appends new commits to this file beside the database, so a
        // fresh sync may be in the log alone.
        const QString logPath = path + QStringLiteral("-wal");
        // Both times are taken after the card's first read and before the sync, and are put back
        // after it. A card that compared file times alone would then see no change and keep "Never
        // synced".
        const QDateTime fileTime = QFileInfo(path).lastModified();
        const QDateTime logTime = QFileInfo(logPath).lastModified();
        QVERIFY(db.markFullSync(QDateTime::currentMSecsSinceEpoch() - (2 * 3600 + 30) * 1000LL));
        for (const auto &[name, time] : {std::pair{path, fileTime}, std::pair{logPath, logTime}}) {
            QFile f(name);
            // ReadWrite leaves the contents alone; a truncating mode would destroy the sync just
            // recorded.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        }
        card.refreshSyncTime();
        QCOMPARE(card.syncLabel()->text(), QStringLiteral("Synced 2 h ago"));
        db.close();
    }

    void clickEmitsOnce()
    {
        PlaylistCard card;
        card.setPlaylist(playlist(7, QStringLiteral("Movies")));
        card.show();
        QSignalSpy clicked(&card, &PlaylistCard::clicked);
        // The release is one pixel off the press, since a small movement must still count as a
        // click.
        click(&card, QPoint(120, 200), QPoint(121, 201));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 7);
        QVERIFY(!card.isPressed());
    }

    // Three presses that must not become a click, and must not leave the card looking pressed
    // either.
    void releaseWithoutClick_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("release outside") << QStringLiteral("outside");
        QTest::newRow("synthesized release") << QStringLiteral("synthesized");
        QTest::newRow("validating after press") << QStringLiteral("validating");
    }

    void releaseWithoutClick()
    {
        QFETCH(QString, how);
        PlaylistCard card;
        card.setPlaylist(playlist(3, QStringLiteral("Sports")));
        card.show();
        QSignalSpy clicked(&card, &PlaylistCard::clicked);
        const QPoint inside(120, 200);
        if (how == QLatin1String("outside")) {
            // The card is 240 px wide, so x = 300 lies outside it.
            click(&card, inside, QPoint(300, 200));
        } else if (how == QLatin1String("synthesized")) {
            // The position would make a valid click; only the source of the release differs.
            click(&card, inside, inside, Qt::MouseEventSynthesizedBySystem);
        } else {
            // Press and release are built here because click() sends them together, and the
            // validating state has to begin between them.
            QMouseEvent down(QEvent::MouseButtonPress, inside, card.mapToGlobal(inside), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&card, &down);
            QVERIFY(card.isPressed());
            card.setValidating(true);
            QMouseEvent up(QEvent::MouseButtonRelease, inside, card.mapToGlobal(inside), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&card, &up);
        }
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!card.isPressed());
    }

    // Offsets count from the button's top left corner. The button takes rows 0 to 31, so y = 39 is
    // the eighth row below it, the last that still belongs to it.
    void pressNearMenuButtonOpensMenu_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("on the button") << QPoint(16, 16);
        QTest::newRow("7 px left of it") << QPoint(-7, 16);
        QTest::newRow("8 px below it") << QPoint(16, 32 + 7);
    }

    void pressNearMenuButtonOpensMenu()
    {
        QFETCH(QPoint, offset);
        PlaylistCard card;
        card.setPlaylist(playlist(4, QStringLiteral("Kids")));
        card.show();
        // The menu is a popup of its own, so the card is really on screen before it opens.
        QVERIFY(QTest::qWaitForWindowExposed(&card, testsupport::kWindowWaitMs));
        QSignalSpy clicked(&card, &PlaylistCard::clicked);
        const QPoint at = card.menuButton()->mapTo(&card, QPoint(0, 0)) + offset;
        click(&card, at, at);
        QVERIFY(card.menu());
        QVERIFY(card.menu()->isVisible());
        QCOMPARE(clicked.size(), 0);
        // A press that belongs to the menu must not start the card's press animation, nor count as
        // a click on the card.
        QCOMPARE(card.pressProgress(), 0.0);
        QVERIFY(!card.isPressed());
        // An open popup would take the mouse input of the tests that follow.
        card.menu()->close();
    }

    // The card's menu, from its button and as a context menu, in a language
    // of each direction, near each edge of the screen: inside the work area,
    // every row whole ("Reload cache" is long in Arabic).
    void menuStaysOnTheScreenWithWholeRows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fromButton");
        QTest::addColumn<QString>("edge");
        for (const QString &language : {QStringLiteral("en-US"), QStringLiteral("ar-SA")}) {
            for (const bool fromButton : {true, false}) {
                for (const QString &edge :
                     {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("bottom")}) {
                    const QString way =
                        fromButton ? QStringLiteral("button") : QStringLiteral("context menu");
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1 %2 near the %3 edge").arg(language, way, edge)))
                        << language << fromButton << edge;
                }
            }
        }
    }

    void menuStaysOnTheScreenWithWholeRows()
    {
        QFETCH(QString, language);
        QFETCH(bool, fromButton);
        QFETCH(QString, edge);
        // Loaded before the card is built, so its texts are made in that language.
        i18n::load(language);
        // The language holds for the whole process. The guard restores English on every way out,
        // including the early return of a failed check.
        const auto english = qScopeGuard([] { i18n::load(QStringLiteral("en-US")); });
        PlaylistCard card;
        card.setPlaylist(playlist(4, QStringLiteral("Kids")));
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card, testsupport::kWindowWaitMs));
        // The point the menu opens from: the button, or the pointer over the card.
        const QRect from = fromButton
                               ? QRect(card.menuButton()->mapTo(&card, QPoint()), card.menuButton()->size())
                               : QRect(card.rect().center(), QSize(1, 1));
        // The available geometry leaves out panels and docks, which the menu must not cover
        // either.
        const QRect area = card.screen()->availableGeometry();
        // Starts from the middle of the work area; one coordinate is then replaced to bring the
        // opening point to 4 px from the chosen edge.
        QPoint wanted(area.center().x(), area.center().y());
        if (edge == QLatin1String("left"))
            wanted.setX(area.left() + 4);
        else if (edge == QLatin1String("right"))
            wanted.setX(area.right() + 1 - 4 - from.width());
        else
            wanted.setY(area.bottom() + 1 - 4 - from.height());
        // Moves the card by the distance its opening point still has to go. The card itself may
        // then hang over the screen's edge; only the menu has to stay inside.
        card.move(card.pos() + wanted - card.mapToGlobal(from.topLeft()));
        // Within the few pixels a window's frame may add.
        QTRY_VERIFY((card.mapToGlobal(from.topLeft()) - wanted).manhattanLength() <= 8);

        if (fromButton) {
            card.showMenu();
        } else {
            // The event carries both positions, the one in the card and the one on the screen.
            QContextMenuEvent event(QContextMenuEvent::Mouse, from.topLeft(), wanted);
            QApplication::sendEvent(&card, &event);
        }
        xui::PlaylistMenu *menu = card.menu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // The helper's result is empty when the menu lies inside; otherwise it becomes the failure
        // message.
        QVERIFY2(testsupport::menuOutside(menu).isEmpty(), qPrintable(testsupport::menuOutside(menu)));
        const QStringList cut = testsupport::cutMenuRows(menu);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        menu->close();
    }

    void pressFarFromMenuButtonPresses()
    {
        PlaylistCard card;
        card.setPlaylist(playlist(4, QStringLiteral("Kids")));
        card.show();
        // Ten pixels to the left is beyond the margin around the button, so the press goes to the
        // card.
        const QPoint at = card.menuButton()->mapTo(&card, QPoint(0, 0)) + QPoint(-10, 16);
        QMouseEvent down(QEvent::MouseButtonPress, at, card.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&card, &down);
        QVERIFY(card.isPressed());
        // The menu may not exist yet at this point, so a null pointer is accepted too.
        QVERIFY(!card.menu() || !card.menu()->isVisible());
        // The press is animated, so the check waits for the value to reach its end.
        QTRY_COMPARE(card.pressProgress(), 1.0);
        // Leaving during the press lets go without a click.
        QSignalSpy clicked(&card, &PlaylistCard::clicked);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&card, &leave);
        QVERIFY(!card.isPressed());
        QTRY_COMPARE(card.pressProgress(), 0.0);
        QCOMPARE(clicked.size(), 0);
    }

    // Each menu item must reach its own card signal exactly once, with the card's playlist id.
    void menuItemsBecomeCardRequests()
    {
        PlaylistCard card;
        card.setPlaylist(playlist(9, QStringLiteral("Archive"), QStringLiteral("pl_arch")));
        card.show();
        // Opened once up front to get hold of the menu; the loop relies on showMenu() using the
        // same menu object again.
        card.showMenu();
        xui::PlaylistMenu *menu = card.menu();
        QVERIFY(menu && menu->isVisible());
        QSignalSpy edit(&card, &PlaylistCard::editRequested);
        QSignalSpy reload(&card, &PlaylistCard::reloadCacheRequested);
        QSignalSpy cache(&card, &PlaylistCard::deleteCacheRequested);
        QSignalSpy settings(&card, &PlaylistCard::deleteSettingsRequested);
        QSignalSpy remove(&card, &PlaylistCard::deleteRequested);
        // The menu is already closed when a receiver runs.
        bool closedFirst = false;
        // Looks at the menu while the receiver runs, not afterwards: a receiver may open a dialog,
        // which must not find the popup still open.
        connect(&card, &PlaylistCard::deleteCacheRequested, this, [&] { closedFirst = !menu->isVisible(); });

        const QList<xui::MenuItemButton *> items = {menu->editItem(), menu->reloadCacheItem(),
                                                    menu->deleteCacheItem(), menu->deleteSettingsItem(),
                                                    menu->deleteItem()};
        for (xui::MenuItemButton *item : items) {
            // Each click closes the menu, so it is opened again for every item.
            card.showMenu();
            item->click();
            QVERIFY(!menu->isVisible());
        }
        QCOMPARE(edit.size(), 1);
        QCOMPARE(edit.at(0).at(0).toInt(), 9);
        QCOMPARE(reload.size(), 1);
        // The cache request carries the public id as its second argument.
        QCOMPARE(reload.at(0).at(1).toString(), QStringLiteral("pl_arch"));
        QCOMPARE(cache.size(), 1);
        QCOMPARE(settings.size(), 1);
        QCOMPARE(settings.at(0).at(0).toInt(), 9);
        QCOMPARE(remove.size(), 1);
        QVERIFY(closedFirst);
        QCOMPARE(menu->deleteItem()->kind(), xui::MenuItemButton::Destructive);
        QCOMPARE(menu->editItem()->kind(), xui::MenuItemButton::Normal);
        QCOMPARE(menu->editItem()->text(), QStringLiteral("Edit"));
        QCOMPARE(menu->deleteSettingsItem()->text(), QStringLiteral("Delete settings"));
    }

    void deletingState()
    {
        PlaylistCard card;
        ApiClient::Playlist locked = playlist(5, QStringLiteral("Locked"));
        locked.lockPassword = QStringLiteral("secret");
        card.setPlaylist(locked);
        card.show();
        // isVisibleTo() tells whether the badge would show with the card, so the answer does not
        // depend on the window really being on screen.
        QVERIFY(card.lockBadge()->isVisibleTo(&card));

        // The deleting badge takes the place of the lock badge, and the overlay and the disabled
        // menu button keep the user from starting anything else.
        card.setDeleting(true);
        QVERIFY(card.isDeleting());
        QVERIFY(!card.lockBadge()->isVisibleTo(&card));
        QVERIFY(card.deletingBadge()->isVisibleTo(&card));
        QVERIFY(card.deletingOverlay()->isVisibleTo(&card));
        QVERIFY(!card.menuButton()->isEnabled());
        QVERIFY(card.deletingSpinner()->isSpinning());
        QCOMPARE(card.cursor().shape(), Qt::WaitCursor);
        QSignalSpy clicked(&card, &PlaylistCard::clicked);
        // A complete click in the middle of the card, which would count in the normal state.
        click(&card, QPoint(120, 200), QPoint(120, 200));
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!card.isPressed());

        // Ending the state must bring back all it had replaced, the lock badge included, since a
        // failed deletion leaves the card in use.
        card.setDeleting(false);
        QVERIFY(card.lockBadge()->isVisibleTo(&card));
        QVERIFY(!card.deletingBadge()->isVisibleTo(&card));
        QVERIFY(card.menuButton()->isEnabled());
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
    }

    void validatingState()
    {
        PlaylistCard card;
        ApiClient::Playlist locked = playlist(6, QStringLiteral("Locked"));
        locked.lockPassword = QStringLiteral("secret");
        card.setPlaylist(locked);
        card.show();
        // Validating hides the lock badge as deleting does, and shows its own spinner.
        card.setValidating(true);
        QVERIFY(card.validatingSpinner()->isSpinning());
        QVERIFY(!card.lockBadge()->isVisibleTo(&card));
        QCOMPARE(card.cursor().shape(), Qt::WaitCursor);
        // A second call with the same value leaves the spinner running as it was.
        const double angle = card.validatingSpinner()->angle();
        card.setValidating(true);
        QVERIFY(card.validatingSpinner()->isSpinning());
        QVERIFY(card.validatingSpinner()->angle() >= angle);
        QSignalSpy clicked(&card, &PlaylistCard::clicked);
        click(&card, QPoint(120, 200), QPoint(120, 200));
        QCOMPARE(clicked.size(), 0);
        card.setValidating(false);
        QVERIFY(!card.validatingSpinner()->isSpinning());
        // The spinner is hidden as well as stopped, or it would stay on the card as a still ring.
        QVERIFY(card.validatingSpinner()->isHidden());
        QVERIFY(card.lockBadge()->isVisibleTo(&card));
    }

    void avatarAndBadges()
    {
        // Blanks before the name are skipped and the letter is upper-cased. A name without letters
        // gives "?", and the empty name shares the colour of "?".
        QCOMPARE(PlaylistCard::avatarLetter(QStringLiteral("  zebra")), QStringLiteral("Z"));
        QCOMPARE(PlaylistCard::avatarLetter(QStringLiteral("   ")), QStringLiteral("?"));
        QCOMPARE(PlaylistCard::avatarLetter(QString()), QStringLiteral("?"));
        QCOMPARE(PlaylistCard::avatarColor(QString()), PlaylistCard::avatarColor(QStringLiteral("?")));

        PlaylistCard card;
        ApiClient::Playlist p = playlist(1, QStringLiteral("<b>Bold</b>"));
        // Long enough to need shortening; the label must then end in U+2026, the ellipsis
        // character.
        p.notes =
            QStringLiteral("A very long note about the playlist that goes on and on past the card width");
        card.setPlaylist(p);
        // Names are the user's own text, so markup in them is shown as typed instead of being
        // formatted.
        QCOMPARE(card.nameLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(card.nameLabel()->text(), QStringLiteral("<b>Bold</b>"));
        QVERIFY(card.notesLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(card.notesLabel()->tone(), xui::Text::Tone::Secondary);
        QCOMPARE(card.kindBadge()->text(), QStringLiteral("API"));
        QCOMPARE(card.kindBadge()->variant(), xui::Badge::Variant::Success);
        QCOMPARE(card.kindBadge()->pos(), QPoint(8, 22));

        // The same card takes a second playlist, so each part set by the first must be replaced:
        // badge text, variant, and notes with their tone.
        p.apiSupport = false;
        p.notes.clear();
        card.setPlaylist(p);
        QCOMPARE(card.kindBadge()->text(), QStringLiteral("M3U"));
        QCOMPARE(card.kindBadge()->variant(), xui::Badge::Variant::Danger);
        QCOMPARE(card.kindBadge()->toolTip(), QStringLiteral("Opens as a raw M3U playlist"));
        // Without notes the line shows a hint in the disabled tone, which sets it apart from real
        // notes.
        QCOMPARE(card.notesLabel()->text(), QStringLiteral("Add notes"));
        QCOMPARE(card.notesLabel()->tone(), xui::Text::Tone::Disabled);
        QCOMPARE(card.size(), QSize(240, 280));
        // A card that has never held a locked playlist may have no lock badge at all.
        QVERIFY(!card.lockBadge() || !card.lockBadge()->isVisibleTo(&card));
    }

    // Hovering the notes line shows the full notes, as plain text; elsewhere
    // on the card, or without notes, no tooltip shows.
    void notesTooltip()
    {
        PlaylistCard card;
        ApiClient::Playlist p = playlist(2, QStringLiteral("Cartoons"));
        p.notes = QStringLiteral("Tom & Jerry <3, and a long tail of other shows past the card width");
        card.setPlaylist(p);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card, testsupport::kWindowWaitMs));
        // The label's geometry is relative to its parent; the check below makes sure the point
        // used lies on the card.
        const QRect notes = card.notesLabel()->geometry();
        QVERIFY(card.rect().contains(notes));

        QHelpEvent onNotes(QEvent::ToolTip, notes.center(), card.mapToGlobal(notes.center()));
        // Sent to the card, not to the label, so the card has to work out from the position what
        // lies under the pointer.
        QApplication::sendEvent(&card, &onNotes);
        QTRY_VERIFY(QToolTip::isVisible());
        // Qt shows a tooltip as rich text when it looks like markup, so & and < arrive escaped;
        // unescaped, part of the notes could vanish.
        QVERIFY2(QToolTip::text().contains(QStringLiteral("Tom &amp; Jerry &lt;3")),
                 qPrintable(QToolTip::text()));

        const QPoint avatar = card.avatarGeometry().center();
        QHelpEvent elsewhere(QEvent::ToolTip, avatar, card.mapToGlobal(avatar));
        QApplication::sendEvent(&card, &elsewhere);
        // QToolTip may hide with a short delay, hence the retrying check.
        QTRY_VERIFY(!QToolTip::isVisible());

        p.notes.clear();
        card.setPlaylist(p);
        // The same place as the first event, now without notes, so only the missing text can keep
        // the tooltip away.
        QHelpEvent noNotes(QEvent::ToolTip, notes.center(), card.mapToGlobal(notes.center()));
        QApplication::sendEvent(&card, &noNotes);
        QVERIFY(!QToolTip::isVisible());
    }

    // The card paints its name itself in the theme's primary text colour and
    // follows a theme change at once.
    void paintedTextFollowsTheme()
    {
        // Sets the starting theme explicitly, so the test does not depend on the ones before it.
        theme::previewThemeSelection(QStringLiteral("light"));
        PlaylistCard card;
        card.setPlaylist(playlist(4, QStringLiteral("Documentaries")));
        const QRect name = card.nameLabel()->geometry();
        QVERIFY(!name.isEmpty());
        const QColor lightText = primaryText();
        // grab() also renders a card that was never shown.
        QVERIFY(hasColour(card.grab().toImage(), name, lightText));

        theme::previewThemeSelection(QStringLiteral("dark"));
        const QColor darkText = primaryText();
        // With equal colours the checks below would prove nothing.
        QVERIFY(darkText != lightText);
        const QImage dark = card.grab().toImage();
        QVERIFY(hasColour(dark, name, darkText));
        // The light colour must be gone too, which rules out text left over from the first
        // painting.
        QVERIFY(!hasColour(dark, name, lightText));
        // The theme holds for the whole process, so it is put back.
        theme::previewThemeSelection(QStringLiteral("light"));
    }
};

int main(int argc, char *argv[])
{
    // Widgets need a QApplication, and it must exist before the first card is built.
    QApplication app(argc, argv);
    tst_PlaylistCard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playlistcard.moc"
