// The top bar: the switcher button's name and visibility, the sync
// indicator, and the playlist menu with its signals.
#include "kit/fonts/TypeScale.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "support/WindowWait.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/PlaylistNavMenu.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>

using xui::AppChromeBar;
using xui::PlaylistNavMenu;
using Entries = QList<std::pair<int, QString>>;

namespace {

// A shown window with the bar placed by hand rather than by a layout, so widths and positions in
// the tests can be computed from 1200 by 56. The window owns the bar. If the window is not exposed
// in time, only a warning is logged and the test goes on.
struct BarFixture
{
    QWidget window;
    AppChromeBar *bar = nullptr;

    BarFixture()
    {
        window.resize(1200, 60);
        bar = new AppChromeBar(&window);
        bar->setGeometry(0, 0, 1200, 56);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
    }
};

// The menu is a top-level widget of its own, so it is searched for in the application and not
// under the bar. The visibility check skips a menu that has closed but is not yet deleted. Returns
// null when none is open.
PlaylistNavMenu *openMenu()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<PlaylistNavMenu *>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Gives the tooltip as the user reads it, by parsing it as rich text and taking the plain text. A
// name that was not escaped would lose its tags here: "<b>Kids</b> & more" would come back as
// "Kids & more".
QString shownTooltip(const QWidget *widget)
{
    return QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText();
}

} // namespace

class tst_AppChromeBar : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        BarFixture f;
        QCOMPARE(f.bar->objectName(), QStringLiteral("AppChromeBar"));
        QCOMPARE(f.bar->menuButton()->size(), QSize(32, 32));
        QCOMPARE(f.bar->menuButton()->toolTip(), QStringLiteral("Menu"));
        QVERIFY(!f.bar->menuButton()->iconPixmap().isNull());
        QVERIFY(f.bar->playlistButton()->isHidden());
        QVERIFY(f.bar->syncIndicator()->isHidden());
        QCOMPARE(f.bar->syncIndicator()->toolTip(), QStringLiteral("Your playlist is updating"));
        // Before any list is set, -1 stands for no current playlist.
        QCOMPARE(f.bar->currentId(), -1);
        QSignalSpy menu(f.bar, &AppChromeBar::menuRequested);
        QTest::mouseClick(f.bar->menuButton(), Qt::LeftButton);
        QCOMPARE(menu.size(), 1);
    }

    void switcherVisibility_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("currentId");
        // The name the button should show; an empty one means the button should be hidden.
        QTest::addColumn<QString>("name");

        const Entries two{{4, "Living room"}, {9, "Sports"}};
        QTest::newRow("current entry") << two << 9 << "Sports";
        QTest::newRow("unknown id") << two << 5 << "";
        QTest::newRow("minus one") << two << -1 << "";
        QTest::newRow("empty list") << Entries{} << 4 << "";
        // The id is found here, but an entry without a name gives the button nothing to show, so
        // it is hidden just as for an unknown id.
        QTest::newRow("empty name") << Entries{{4, ""}, {9, "Sports"}} << 4 << "";
        // Ids may repeat; the first match gives the name.
        QTest::newRow("first of two with the id") << Entries{{4, "First"}, {4, "Second"}} << 4 << "First";
    }

    void switcherVisibility()
    {
        QFETCH(Entries, entries);
        QFETCH(int, currentId);
        QFETCH(QString, name);
        BarFixture f;
        // A name shown before must not survive a list that hides the button.
        f.bar->setPlaylists({{1, "Earlier"}}, 1);
        QVERIFY(f.bar->playlistButton()->isVisible());
        f.bar->setPlaylists(entries, currentId);
        if (name.isEmpty()) {
            QVERIFY(f.bar->playlistButton()->isHidden());
            return;
        }
        QVERIFY(f.bar->playlistButton()->isVisible());
        // The button's text carries a leading space before the name, which the elision test below
        // has to strip before comparing.
        QCOMPARE(f.bar->playlistButton()->text(), QStringLiteral(" ") + name);
        QCOMPARE(shownTooltip(f.bar->playlistButton()), name);
        // The switcher sits at the right end of the bar.
        QVERIFY(f.bar->playlistButton()->geometry().right() >= f.bar->width() - 12 - 1);
    }

    void longNameIsElidedAt218()
    {
        BarFixture f;
        // The room for the name is the full width less 62 pixels at this icon size: 280 leaves
        // 218, 62 leaves nothing and 63 leaves a single pixel.
        QCOMPARE(AppChromeBar::elideWidth(280, 14), 218);
        QCOMPARE(AppChromeBar::elideWidth(62, 14), 0);
        QCOMPARE(AppChromeBar::elideWidth(63, 14), 1);

        const QString name =
            QStringLiteral("A very long playlist name that keeps going well past the bar's room");
        f.bar->setPlaylists({{3, name}}, 3);
        const QFontMetrics metrics(ui::type::bodyMedium());
        const QString shown = f.bar->playlistButton()->text();
        QVERIFY(shown.startsWith(QLatin1Char(' ')));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The elided string is the button's real text, not just its painting, so it can be
        // compared with what the metrics give. This also ties the button to the bodyMedium font,
        // since another font would cut the name elsewhere.
        QCOMPARE(shown.mid(1), metrics.elidedText(name, Qt::ElideRight, 218));
        QVERIFY(metrics.horizontalAdvance(shown.mid(1)) <= 218);
        // The tooltip keeps the whole name, the only place where a cut one can still be read in
        // full.
        QCOMPARE(shownTooltip(f.bar->playlistButton()), name);
        QVERIFY(f.bar->playlistButton()->width() <= 280);

        // A name with markup shows as typed.
        const QString markup = QStringLiteral("<b>Kids</b> & more");
        f.bar->setPlaylists({{3, markup}}, 3);
        QCOMPARE(shownTooltip(f.bar->playlistButton()), markup);
        QCOMPARE(f.bar->playlistButton()->text(), QStringLiteral(" ") + markup);
    }

    void syncIndicator()
    {
        BarFixture f;
        // Kept from before the sync starts, to prove at the end that the same icon comes back.
        const QImage listIcon = f.bar->playlistButton()->icon().pixmap(14, 14).toImage();
        QVERIFY(!listIcon.isNull());

        // Turned on while the button is hidden: it runs, and is placed when
        // the button shows.
        f.bar->setSyncActive(true);
        QVERIFY(f.bar->syncIndicator()->isSpinning());
        f.bar->setSyncActive(true);
        QVERIFY(f.bar->syncIndicator()->isSpinning());
        f.bar->setPlaylists({{2, "News"}}, 2);
        // Waits, since the indicator need not appear within the setPlaylists() call itself.
        QTRY_VERIFY(f.bar->syncIndicator()->isVisible());
        const int buttonHeight = f.bar->playlistButton()->height();
        // The indicator is 14 pixels high and centred vertically in the button.
        QCOMPARE(f.bar->syncIndicator()->pos(), QPoint(14, (buttonHeight - 14) / 2));
        QCOMPARE(f.bar->syncIndicator()->parentWidget(), f.bar->playlistButton());
        // The indicator lies on top of the button, so without this attribute it would swallow
        // clicks meant for the switcher.
        QVERIFY(f.bar->syncIndicator()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The icon's place is kept by a clear pixmap under the indicator.
        const QImage clear = f.bar->playlistButton()->icon().pixmap(14, 14).toImage();
        // Two sample points, the middle and one off centre, both fully transparent, so no part of
        // the list icon shows through there.
        QCOMPARE(clear.pixelColor(7, 7).alpha(), 0);
        QCOMPARE(clear.pixelColor(3, 10).alpha(), 0);

        f.bar->playlistButton()->setFixedHeight(40);
        // A changed button height moves the indicator: (40 - 14) / 2 = 13.
        QTRY_COMPARE(f.bar->syncIndicator()->pos(), QPoint(14, 13));

        // One "off" stops it, however often it was turned on.
        f.bar->setSyncActive(false);
        QVERIFY(!f.bar->syncIndicator()->isSpinning());
        QVERIFY(f.bar->syncIndicator()->isHidden());
        QCOMPARE(f.bar->playlistButton()->icon().pixmap(14, 14).toImage(), listIcon);
    }

    void menuSignals()
    {
        BarFixture f;
        QSignalSpy switched(f.bar, &AppChromeBar::switchPlaylistRequested);
        QSignalSpy exited(f.bar, &AppChromeBar::exitPlaylistRequested);
        f.bar->setPlaylists({{4, "Living room"}, {9, "Sports"}, {12, "Kids"}}, 9);

        QTest::mouseClick(f.bar->playlistButton(), Qt::LeftButton);
        // The menu deletes itself on close, so a plain pointer would dangle. The QPointer turns
        // null instead, which lets the test wait for the deletion.
        QPointer<PlaylistNavMenu> menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("PlaylistNavMenu"));
        QVERIFY(menu->width() >= 236);
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(menu->playlistItems().size(), 3);
        // Position 1 holds id 9, the current one.
        QCOMPARE(menu->playlistItems().at(1)->kind(), xui::MenuItemButton::Current);
        QCOMPARE(menu->playlistItems().at(0)->kind(), xui::MenuItemButton::Normal);
        QCOMPARE(menu->exitItem()->text(), QStringLiteral("Exit playlist"));

        // The current playlist only closes the menu.
        QTest::mouseClick(menu->playlistItems().at(1), Qt::LeftButton);
        // Waiting for the deletion also makes sure that the next openMenu() finds the new menu and
        // not this one.
        QTRY_VERIFY(menu.isNull());
        QCOMPARE(switched.size(), 0);

        QTest::mouseClick(f.bar->playlistButton(), Qt::LeftButton);
        menu = openMenu();
        QTest::mouseClick(menu->playlistItems().at(2), Qt::LeftButton);
        QCOMPARE(switched.size(), 1);
        // The signal carries the playlist's id, 12, and not its position in the menu, 2.
        QCOMPARE(switched.first().first().toInt(), 12);
        QTRY_VERIFY(menu.isNull());

        QTest::mouseClick(f.bar->playlistButton(), Qt::LeftButton);
        menu = openMenu();
        QTest::mouseClick(menu->exitItem(), Qt::LeftButton);
        QCOMPARE(exited.size(), 1);
        QTRY_VERIFY(menu.isNull());
    }

    // The playlist button sits at the bar's trailing end: the right one left
    // to right, the left one right to left (Arabic). With the window against
    // either edge of the screen, its menu hangs under the button toward the
    // window's middle and lies wholly on the screen's work area.
    void menuStaysOnTheScreenInBothDirections_data()
    {
        // Each direction is tried at both screen edges, because the menu could leave the screen on
        // either side.
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("atLeftEdge");
        QTest::newRow("left to right, window at the right edge") << Qt::LeftToRight << false;
        QTest::newRow("left to right, window at the left edge") << Qt::LeftToRight << true;
        QTest::newRow("right to left, window at the left edge") << Qt::RightToLeft << true;
        QTest::newRow("right to left, window at the right edge") << Qt::RightToLeft << false;
    }

    void menuStaysOnTheScreenInBothDirections()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, atLeftEdge);
        qApp->setLayoutDirection(direction);
        // The direction belongs to the whole application. A failing check returns early, so the
        // guard restores it on every way out and later tests still run left to right.
        const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        auto *bar = new AppChromeBar(&window);
        // Narrower on a small screen, so that the window itself fits the work area.
        window.resize(std::min(600, area.width()), 56);
        bar->setGeometry(0, 0, window.width(), 56);
        // QRect::right() is the last column inside, hence the + 1. On an area from 0 to 1919, a
        // 600 pixel window goes to 1920 - 600 = 1320 and ends exactly at 1919.
        window.move(atLeftEdge ? area.left() : area.right() + 1 - window.width(), area.top());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        bar->setPlaylists({{4, "Living room TV"}, {9, "Sports (locked)"}}, 4);
        QTest::mouseClick(bar->playlistButton(), Qt::LeftButton);
        QPointer<PlaylistNavMenu> menu = openMenu();
        QVERIFY(menu);
        const QRect shown = menu->geometry();
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("menu %1,%2 %3x%4 outside %5,%6 %7x%8")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())
                                                      .arg(area.x())
                                                      .arg(area.y())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        // Mapped to screen coordinates, because the menu, as a top-level widget, reports its
        // geometry in those.
        const QRect button(bar->playlistButton()->mapToGlobal(QPoint(0, 0)), bar->playlistButton()->size());
        // Confirms first that the button really is at the trailing end; the edge comparison below
        // relies on it.
        QVERIFY(direction == Qt::RightToLeft ? button.center().x() < window.geometry().center().x()
                                             : button.center().x() > window.geometry().center().x());
        // bottom() is the last row of the button, so the menu starts on the very next one, with
        // neither gap nor overlap.
        QCOMPARE(shown.top(), button.bottom() + 1);
        // The outer edges line up, left with left or right with right, so the menu's extra width
        // reaches toward the middle of the window.
        if (direction == Qt::RightToLeft)
            QCOMPARE(shown.left(), button.left());
        else
            QCOMPARE(shown.right(), button.right());
        menu->close();
        QTRY_VERIFY(menu.isNull());
    }

    void menuMarksEveryEntryWithTheCurrentId()
    {
        // Built directly, without a bar. Marking goes by id, so both entries with id 4 are
        // current, although the bar takes its name from the first alone.
        PlaylistNavMenu menu({{4, "One"}, {4, "Two"}, {5, "Three"}}, 4);
        QCOMPARE(menu.playlistItems().at(0)->kind(), xui::MenuItemButton::Current);
        QCOMPARE(menu.playlistItems().at(1)->kind(), xui::MenuItemButton::Current);
        QCOMPARE(menu.playlistItems().at(2)->kind(), xui::MenuItemButton::Normal);
    }

    void noMenuWithoutPlaylists()
    {
        BarFixture f;
        f.bar->setPlaylists({}, -1);
        // Called directly, because with no playlists the button that normally opens the menu is
        // hidden.
        f.bar->showPlaylistMenu();
        QCOMPARE(openMenu(), nullptr);
        // A list without a name for the current id still offers the menu
        // once the button is shown by another list.
        PlaylistNavMenu empty({}, -1);
        // With no entries the exit item remains, and the divider is left out as there is nothing
        // to separate it from.
        QCOMPARE(empty.playlistItems().size(), 0);
        QVERIFY(empty.exitItem());
        QVERIFY(!empty.findChild<QWidget *>(QStringLiteral("PopupMenuDivider")));
    }
};

QTEST_MAIN(tst_AppChromeBar)
#include "tst_appchromebar.moc"
