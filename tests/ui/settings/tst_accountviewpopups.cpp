// The pop-ups of a playlist's account view as the X screen shows them on a
// desktop without a compositor (the test X server runs none): the settings
// drop-downs, the help bubbles and the colour pickers show the page around
// their rounded card, never the black a translucent window turns into there.

#include "kit/KitTheme.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/ColorPickerField.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/InfoPopover.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/settings/AccountView.h"
#include "ui/settings/EpgSettingsPanel.h"
#include "ui/settings/PlayerSettingsPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

#include <cmath>

using namespace xui;

namespace {

xtreamcodes::GeneralInformation sampleInfo()
{
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.userInfo.status = QStringLiteral("Active");
    info.userInfo.maxConnections = 2;
    info.serverInfo.url = QStringLiteral("provider.example");
    return info;
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           12;
}

// Closes what is open the way a person does, with Escape, which also gives
// the focus back to the page.
void closePopups()
{
    for (int n = 0; n < 5; ++n) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        QWidget *target = QApplication::focusWidget() && QApplication::focusWidget()->window() == popup
                              ? QApplication::focusWidget()
                              : popup;
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

// An account view in a window, built and showing one tab.
struct Fixture
{
    QWidget window;
    AccountView *view = nullptr;

    Fixture()
    {
        window.setObjectName(QStringLiteral("AccountScreen"));
        window.setAttribute(Qt::WA_StyledBackground);
        window.setStyleSheet(QStringLiteral("QWidget#AccountScreen { background: %1; }")
                                 .arg(QLatin1String(theme::roles()->bgApp)));
        window.resize(1200, 760);
        window.move(0, 0);
        view = new AccountView(&window);
        view->setGeometry(0, 0, 1200, 760);
        view->setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                         QStringLiteral("http://provider.example"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // The page's window has the focus, as on a desktop; a closed pop-up
        // hands it back there.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, testsupport::kWindowWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(view->prewarmFinished(), 20000);
    }

    ~Fixture() { closePopups(); }

    template <typename Panel> Panel *openTab(AccountView::PanelKind kind)
    {
        const int index = int(view->tabKinds().indexOf(kind));
        QTest::mouseClick(view->tabBar(), Qt::LeftButton, {}, view->tabBar()->tabRect(index).center());
        [&] { QTRY_COMPARE(view->stack()->currentWidget(), view->page(kind)); }();
        return qobject_cast<Panel *>(view->panel(kind));
    }

    // Scrolls the tab so that a widget is in view.
    static void reveal(QWidget *widget)
    {
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                scroll->ensureWidgetVisible(widget, 0, 120);
                break;
            }
        }
    }
};

// What the screen shows once it has settled: two grabs alike, some way apart
// so that a scroll or a repaint still on its way is seen.
QImage settledScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage shot;
    QImage again = screen->grabWindow(0).toImage();
    QElapsedTimer timer;
    timer.start();
    do {
        shot = again;
        QTest::qWait(100);
        again = screen->grabWindow(0).toImage();
    } while (shot != again && timer.elapsed() < 10000);
    return again;
}

// The screen around a pop-up window's rounded card shows the page it
// covered (`before`), and the card shows its own colour at `onCard`.
void checkAround(QWidget *popup, const QRect &cardGlobal, const QPoint &onCard, const QColor &cardColour,
                 const QImage &before)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect window = popup->geometry();
    QImage shown;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (shown = screen->grabWindow(0).toImage(), near(shown.pixelColor(onCard), cardColour)),
        qPrintable(QStringLiteral("the card shows %1 instead of %2")
                       .arg(shown.pixelColor(onCard).name(), cardColour.name())),
        10000);
    // The window's corners, just inside the card's rounded corners, and the
    // middle of each side of the margin around the card where there is one.
    QList<QPoint> around{window.topLeft() + QPoint(1, 1),     window.topRight() + QPoint(-1, 1),
                         window.bottomLeft() + QPoint(1, -1), window.bottomRight() - QPoint(1, 1),
                         cardGlobal.topLeft() + QPoint(1, 1), cardGlobal.bottomRight() - QPoint(1, 1)};
    if (cardGlobal.left() - window.left() >= 3)
        around << QPoint(window.left() + 1, cardGlobal.center().y());
    if (window.bottom() - cardGlobal.bottom() >= 3)
        around << QPoint(cardGlobal.center().x(), window.bottom() - 1);
    for (const QPoint &p : std::as_const(around)) {
        QVERIFY2(near(shown.pixelColor(p), before.pixelColor(p)),
                 qPrintable(QStringLiteral("at %1,%2 the screen shows %3 where the page showed %4")
                                .arg(QString::number(p.x()), QString::number(p.y()),
                                     shown.pixelColor(p).name(), before.pixelColor(p).name())));
    }
}

QWidget *openPopup()
{
    QWidget *popup = nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((popup = QApplication::activePopupWidget()) != nullptr, 10000); }();
    return popup;
}

} // namespace

class tst_AccountViewPopups : public QObject
{
    Q_OBJECT

    testsupport::TestHome m_home;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under Xvfb)");
        testsupport::applyApplicationIdentity();
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void cleanup() { closePopups(); }

    void settingsDropDownShowsThePageAround()
    {
        Fixture f;
        auto *epg = f.openTab<EpgSettingsPanel>(AccountView::EpgSettings);
        QVERIFY(epg);
        GappedComboBox *combo = epg->refreshCombo();
        Fixture::reveal(combo);
        const QImage before = settledScreen();
        // Opened, closed and opened again, as a person looking twice does.
        QTest::mouseClick(combo, Qt::LeftButton);
        QVERIFY(openPopup());
        closePopups();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::mouseClick(combo, Qt::LeftButton);
        QWidget *popup = openPopup();
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup, testsupport::kWindowWaitMs));
        QAbstractItemView *list = combo->view();
        QCOMPARE(list->window(), popup);
        const QRect card(list->mapToGlobal(QPoint(0, 0)), list->size());
        // Beside the last item, where the list shows its own background, in
        // the colour the list draws there.
        const QRect lastItem = list->visualRect(list->model()->index(combo->count() - 1, 0));
        const QPoint local(lastItem.right() - 4, lastItem.center().y());
        const QColor cardColour = list->viewport()->grab().toImage().pixelColor(local);
        checkAround(popup, card, list->viewport()->mapToGlobal(local), cardColour, before);
    }

    void helpBubbleShowsThePageAround()
    {
        Fixture f;
        auto *epg = f.openTab<EpgSettingsPanel>(AccountView::EpgSettings);
        QVERIFY(epg);
        // The info button beside the refresh interval row's title (away from the
        // device clock, which changes every second).
        IconButton *info = nullptr;
        for (IconButton *button : epg->findChildren<IconButton *>()) {
            if (button->parentWidget() == epg->refreshCombo()->parentWidget())
                info = button;
        }
        QVERIFY(info);
        Fixture::reveal(info);
        const QImage before = settledScreen();
        QTest::mouseClick(info, Qt::LeftButton);
        auto *bubble = qobject_cast<InfoPopover *>(openPopup());
        QVERIFY(bubble);
        QVERIFY(QTest::qWaitForWindowExposed(bubble, testsupport::kWindowWaitMs));
        const int m = InfoPopover::kShadowMargin;
        const QRect card = bubble->geometry().adjusted(m, m, -m, -m);
        const QPoint onCard(card.left() + 8, card.center().y());
        checkAround(bubble, card, onCard, kit::color(theme::roles()->surfaceInverse), before);
    }

    void colourPickerShowsThePageAround()
    {
        Fixture f;
        auto *player = f.openTab<PlayerSettingsPanel>(AccountView::PlayerSettings);
        QVERIFY(player);
        // The colours open once the own subtitle look is switched on.
        Fixture::reveal(player->customSwitch());
        if (!player->customSwitch()->isChecked())
            QTest::mouseClick(player->customSwitch(), Qt::LeftButton);
        ColorPickerField *field = player->textColorField();
        QTRY_VERIFY(field->isEnabled());
        Fixture::reveal(field);
        const QImage before = settledScreen();
        QTest::mousePress(field->swatch(), Qt::LeftButton, {}, field->swatch()->rect().center());
        auto *picker = qobject_cast<ColorPickerPopup *>(openPopup());
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowExposed(picker, testsupport::kWindowWaitMs));
        const QRect card(picker->panel()->mapToGlobal(QPoint(0, 0)), picker->panel()->size());
        const QPoint onCard(card.left() + 4, card.center().y());
        checkAround(picker, card, onCard, kit::color(theme::roles()->surfaceCard), before);
    }
};

QTEST_MAIN(tst_AccountViewPopups)
#include "tst_accountviewpopups.moc"
