// What covers what in the demo's window, driven as a person uses it: a drawer
// slid over a playing video leaves the picture undimmed; the capture button
// sits beside the pages and under the side menu and the dialogs, left to
// right and right to left; a trailer that no browser took is handed to the
// person to copy; the subtitle font list names each family the video engine
// finds, once.
#include "tour/Tour.h"

#include "DemoServices.h"

#include "app/DesktopSeams.h"
#include "core/i18n/Language.h"
#include "kit/fonts/FontFamilies.h"
#include "kit/fonts/LatinGlyphs.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/SlideOverDrawer.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/ScreenshotButton.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/TextField.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/StatusOverlays.h"
#include "player/video/VideoSurface.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/detail/TrailerWindow.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/LivePane.h"
#include "ui/settings/AccountView.h"
#include "ui/settings/PlayerSettingsPanel.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/Sidebar.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// The window as the X server shows it, the video's OpenGL picture included.
QImage shoot(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Mean grey level of a rectangle of a picture, sampled every 3 px.
double meanGrey(const QImage &image, const QRect &area)
{
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    return count ? double(sum) / count : 0.0;
}

QRect rectIn(QWidget *widget, QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The largest part of the video that the drawer leaves in view, a few pixels
// in from every edge; empty when the drawer covers it all.
QRect videoBesideDrawer(QWidget *video, QWidget *drawer, QWidget *window)
{
    const QRegion left =
        QRegion(rectIn(video, window)) - QRegion(rectIn(drawer, window).adjusted(-24, 0, 24, 0));
    QRect best;
    for (const QRect &part : left) {
        if (part.width() * part.height() > best.width() * best.height())
            best = part;
    }
    return best.width() > 40 && best.height() > 40 ? best.adjusted(8, 8, -8, -8) : QRect();
}

// Polls the screen until `holds` is true of a picture or a busy machine's cap
// ran out; returns the last picture.
QImage shootUntil(QWidget *window, const std::function<bool(const QImage &)> &holds)
{
    QImage shot;
    QElapsedTimer waited;
    waited.start();
    do {
        tour::Tour::settle(100);
        shot = shoot(window);
        if (holds(shot))
            break;
    } while (waited.elapsed() < 20000);
    return shot;
}

// Whether the widget a click at the centre of `widget` reaches is `widget`
// itself or lies inside it.
bool topmostAtCentre(QWidget *widget)
{
    QWidget *window = widget->window();
    QWidget *hit = window->childAt(widget->mapTo(window, widget->rect().center()));
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

} // namespace

class TestWindowLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        m_tour = std::make_unique<tour::Tour>();
        QVERIFY(m_tour->clipsReady());
        // The desktop seams the program installs at start-up (the font list
        // of the subtitle settings among them).
        app::installDesktopSeams();
    }

    void cleanupTestCase() { m_tour.reset(); }

    void cleanup()
    {
        if (!m_tour)
            return;
        xui::ScreenshotButton::setCaptureEnabled(false);
        if (xui::Sidebar *menu = m_tour->window()->sidebar())
            menu->closeDrawer();
        if (i18n::currentCode() != QLatin1String("en-US"))
            i18n::load(QStringLiteral("en-US"));
    }

    // The side menu and the programme guide slide over a playing channel,
    // and the side menu over a movie playing in its detail page: the part
    // of the video that stays in view keeps its brightness, as it is kept
    // above the drawer's scrim.
    void drawersLeaveThePlayingVideoUndimmed_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("drawer");
        QTest::newRow("live channel, side menu") << "live"
                                                 << "menu";
        QTest::newRow("live channel, guide") << "live"
                                             << "guide";
        QTest::newRow("movie detail, side menu") << "movie"
                                                 << "menu";
    }
    void drawersLeaveThePlayingVideoUndimmed()
    {
        QFETCH(QString, video);
        QFETCH(QString, drawer);
        AppWindow *window = m_tour->window();
        player::Player *player = nullptr;
        xui::DetailPage *detail = nullptr;
        if (video == QLatin1String("live")) {
            player = m_tour->playChannel(0);
            QVERIFY2(player, "the first channel did not start");
        } else {
            detail = playMovie();
            QVERIFY(detail);
            player = detail->player();
        }
        const auto stop = qScopeGuard([&] {
            if (detail)
                detail->stopPlayback();
            else if (m_tour->browser())
                m_tour->browser()->livePane()->releasePlayback();
        });
        QWidget *picture = player->surface()->renderWidget();
        const QString still = tour::look::movingPictures(picture);
        QVERIFY2(still.isEmpty(), qPrintable(still));

        xui::SlideOverDrawer *over = nullptr;
        if (drawer == QLatin1String("menu")) {
            over = window->sidebar();
        } else {
            QVERIFY(m_tour->fetchGuide());
            xui::LivePane *pane = m_tour->browser()->livePane();
            QTRY_VERIFY_WITH_TIMEOUT(pane->guideButton()->isVisible(), 10000);
            over = m_tour->browser()->guideDrawer();
        }
        // Where the video stays in view once the drawer is open: the drawer's
        // width and side are known before it slides in.
        QRect area;
        {
            const QRect host = rectIn(over->geometryHost(), window);
            const int x = over->side() == xui::SlideOverDrawer::Left ? host.left()
                                                                     : host.right() + 1 - over->drawerWidth();
            const QRect drawerRect(x, host.top(), over->drawerWidth(), host.height());
            const QRegion left =
                QRegion(rectIn(picture, window)) - QRegion(drawerRect.adjusted(-24, 0, 24, 0));
            for (const QRect &part : left) {
                if (part.width() * part.height() > area.width() * area.height())
                    area = part;
            }
            area = area.adjusted(8, 8, -8, -8);
        }
        QVERIFY2(area.width() > 24 && area.height() > 24, "the drawer would cover the whole video");

        // The picture before: lit, as a playing clip shows it.
        const QImage before =
            shootUntil(window, [&](const QImage &shot) { return meanGrey(shot, area) > 40; });
        const double lit = meanGrey(before, area);
        QVERIFY2(lit > 40, qPrintable(QStringLiteral("the video area is dark (%1)").arg(lit)));

        if (drawer == QLatin1String("menu")) {
            QVERIFY(m_tour->openSideMenu());
        } else {
            QTest::mouseClick(m_tour->browser()->livePane()->guideButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(over->isOpen() && !over->isSliding(), 10000);
        }
        QCOMPARE(videoBesideDrawer(picture, over, window), area);
        // A scrim over the video would take away about half its light.
        const QImage open =
            shootUntil(window, [&](const QImage &shot) { return meanGrey(shot, area) >= lit * 0.85; });
        const double shown = meanGrey(open, area);
        m_tour->shot(QStringLiteral("layers-%1-%2").arg(video, drawer));
        over->closeDrawer();
        QVERIFY2(shown >= lit * 0.85,
                 qPrintable(QStringLiteral("the video dims from %1 to %2 under the drawer")
                                .arg(qRound(lit))
                                .arg(qRound(shown))));
        QVERIFY(player->state() == player::Player::Playing);
    }

    // The capture button the settings switch shows lies beside every page
    // (it hides no content) and under the side menu's scrim and under a
    // dialog, whichever way the interface reads.
    void captureButtonLiesUnderMenuAndDialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cover");
        for (const char *language : {"en-US", "ar-SA"}) {
            for (const char *cover : {"menu", "dialog"})
                QTest::addRow("%s, %s", language, cover) << language << cover;
        }
    }
    void captureButtonLiesUnderMenuAndDialogs()
    {
        QFETCH(QString, language);
        QFETCH(QString, cover);
        if (language != i18n::currentCode())
            i18n::load(language);
        QString why;
        QVERIFY2(m_tour->openDemoTv(&why), qPrintable(why));
        QVERIFY(m_tour->clickTab(QStringLiteral("vod")));
        AppWindow *window = m_tour->window();
        QCOMPARE(window->isRightToLeft(), language == QLatin1String("ar-SA"));
        xui::ScreenshotButton::setCaptureEnabled(true);
        xui::ScreenshotButton *button = window->screenshotButton();
        QTRY_VERIFY(button->isVisible());
        tour::Tour::settle(50);

        // Beside the content: no page, and none of the bar's own buttons.
        const QRect where = rectIn(button, window);
        QVERIFY(window->rect().contains(where));
        QVERIFY2(!where.intersects(rectIn(window->pageStack(), window)),
                 "the capture button lies over the page");
        QVERIFY(!where.intersects(rectIn(window->chromeBar()->menuButton(), window)));
        if (window->chromeBar()->playlistButton()->isVisible())
            QVERIFY(!where.intersects(rectIn(window->chromeBar()->playlistButton(), window)));
        QVERIFY(topmostAtCentre(button));

        std::unique_ptr<xui::MessageDialog> dialog;
        if (cover == QLatin1String("menu")) {
            QVERIFY(m_tour->openSideMenu());
        } else {
            dialog = std::make_unique<xui::MessageDialog>(window);
            dialog->setWindowTitle(QStringLiteral("Dialog"));
            dialog->setMessage(QStringLiteral("Over the window"));
            dialog->show();
            QTRY_VERIFY(dialog->isVisible());
        }
        QVERIFY2(!topmostAtCentre(button), "the capture button stays above the cover");
        const QPoint global = button->mapToGlobal(button->rect().center());
        QWidget *hit = QApplication::widgetAt(global);
        QVERIFY(hit != button && !button->isAncestorOf(hit));
        m_tour->shot(QStringLiteral("layers-capture-under-%1-%2").arg(cover, language));
        if (dialog)
            dialog->reject();
        else
            window->sidebar()->closeDrawer();
        QTRY_VERIFY(topmostAtCentre(button));
    }

    // With no web view, "Watch Trailer" hands the trailer to the desktop's
    // browser; when none opens, the person is told so in a sentence and
    // gets the address, selectable and with a button that copies it.
    void trailerNoBrowserTookGivesTheAddress()
    {
        xui::DetailPage *detail = openTrailerMovie();
        QVERIFY(detail);
        QList<QUrl> offered;
        xui::TrailerWindow::setBrowserOpenerForTesting([&offered](const QUrl &url) {
            offered.append(url);
            return false;
        });
        const auto restore = qScopeGuard([] { xui::TrailerWindow::setBrowserOpenerForTesting({}); });
        QTest::mouseClick(detail->trailerButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 10000);

        xui::MessageDialog *told = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto *dialog : m_tour->window()->findChildren<xui::MessageDialog *>()) {
                    if (dialog->isVisible())
                        told = dialog;
                }
                return told != nullptr;
            }(),
            10000);
        QVERIFY(!told->messageLabel()->text().isEmpty());
        QCOMPARE(told->titleLabel()->text(), QStringLiteral("No browser opened"));
        QVERIFY(told->messageLabel()->text().contains(QStringLiteral("browser")));
        const QString address = offered.first().toString();
        auto *field = told->findChild<xui::TextField *>();
        QVERIFY2(field, "the address is not given");
        QCOMPARE(field->edit()->text(), address);
        QVERIFY(field->edit()->isReadOnly());
        QVERIFY(field->isVisible());
        // Selected whole, ready for the person's copy.
        QCOMPARE(field->edit()->selectedText(), address);
        m_tour->shot(QStringLiteral("layers-trailer-no-browser"));

        QGuiApplication::clipboard()->clear();
        auto *copy = told->findChild<xui::Button *>(QStringLiteral("TrailerAddressCopy"));
        QVERIFY(copy && copy->isVisible());
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), address);

        QPointer<xui::MessageDialog> guard(told);
        QTest::keyClick(told, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
        QVERIFY(detail->isVisible());
    }

    // The subtitle settings' font list, opened the way a person does: only
    // names the engine's font lookup finds as they stand (no " [foundry]"
    // suffix), each family once, no symbol font.
    void subtitleFontListNamesFamiliesTheEngineFinds()
    {
        QString why;
        QVERIFY2(m_tour->openDemoTv(&why), qPrintable(why));
        QVERIFY(m_tour->clickTab(QStringLiteral("account")));
        xui::AccountView *view = m_tour->browser()->accountView();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->prewarmFinished() && view->tabBar()->isEnabled(), 15000);
        const int tab = view->tabKinds().indexOf(xui::AccountView::PlayerSettings);
        QVERIFY(tab >= 0);
        QTest::mouseClick(view->tabBar(), Qt::LeftButton, {}, view->tabBar()->tabRect(tab).center());
        QWidget *page = view->page(xui::AccountView::PlayerSettings);
        QTRY_VERIFY_WITH_TIMEOUT(page && view->stack()->currentWidget() == page && page->isVisible(), 10000);
        auto *panel = qobject_cast<xui::PlayerSettingsPanel *>(page);
        if (!panel)
            panel = page->findChild<xui::PlayerSettingsPanel *>();
        QVERIFY(panel);
        xui::GappedComboBox *combo = panel->fontCombo();
        // The person opens the list.
        QTest::mouseClick(combo, Qt::LeftButton);
        QTRY_VERIFY(combo->count() > 1);
        combo->hidePopup();

        QStringList offered;
        for (int i = 1; i < combo->count(); ++i)
            offered.append(combo->itemText(i));
        const QRegularExpression foundry(QStringLiteral("\\[[^\\]]*\\]\\s*$"));
        QSet<QString> seen;
        for (const QString &family : offered) {
            QVERIFY2(!family.contains(foundry), qPrintable(family + QStringLiteral(" carries a foundry")));
            QVERIFY2(!seen.contains(family.toLower()),
                     qPrintable(family + QStringLiteral(" is offered twice")));
            seen.insert(family.toLower());
            const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
            QVERIFY2(!(systems.size() == 1 && systems.first() == QFontDatabase::Symbol),
                     qPrintable(family + QStringLiteral(" is a symbol font")));
        }
        // A family several foundries provide is offered, once, by its name,
        // unless one of its faces draws no Latin text (a symbol set that
        // claims the letters' code points): the engine may pick that face.
        QSet<QString> drawsNoLatin;
        for (const QString &installed : QFontDatabase::families()) {
            QFont face(installed);
            face.setStyleStrategy(QFont::NoFontMerging);
            if (!util::fonts::latin_glyphs::drawsLatinSample(QRawFont::fromFont(face)))
                drawsNoLatin.insert(QString(installed).remove(foundry).trimmed().toLower());
        }
        for (const QString &installed : QFontDatabase::families()) {
            if (!installed.contains(foundry))
                continue;
            const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(installed);
            const QString plain = QString(installed).remove(foundry).trimmed();
            if (systems.isEmpty() || (systems.size() == 1 && systems.first() == QFontDatabase::Symbol) ||
                util::fonts::isBlockedFontFamily(installed) || util::fonts::isReservedUiFamily(installed) ||
                drawsNoLatin.contains(plain.toLower()))
                continue;
            QVERIFY2(seen.contains(plain.toLower()), qPrintable(plain + QStringLiteral(" is not offered")));
        }
        // Where fontconfig's own lookup tool is installed: each name finds
        // its own family, not a stand-in.
        const QString fcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
        if (fcMatch.isEmpty())
            QSKIP("fontconfig's fc-match is not installed (scripts/setup installs fontconfig)");
        // fontconfig's generic names stand for a family of its choice on purpose.
        const QStringList generic = {
            QStringLiteral("sans-serif"), QStringLiteral("sans serif"), QStringLiteral("sans"),
            QStringLiteral("serif"),      QStringLiteral("monospace"),  QStringLiteral("mono"),
            QStringLiteral("system-ui"),  QStringLiteral("cursive"),    QStringLiteral("fantasy"),
            QStringLiteral("emoji"),      QStringLiteral("math")};
        for (const QString &family : offered) {
            if (generic.contains(family, Qt::CaseInsensitive))
                continue;
            QProcess match;
            match.start(fcMatch, {QStringLiteral("-f"), QStringLiteral("%{family}"), family});
            QVERIFY(match.waitForFinished(30000));
            const QStringList names =
                QString::fromUtf8(match.readAllStandardOutput()).split(QLatin1Char(','));
            QVERIFY2(
                names.contains(family, Qt::CaseInsensitive),
                qPrintable(QStringLiteral("%1 is drawn as %2").arg(family, names.join(QLatin1Char(',')))));
        }
    }

private:
    // The demo movie with a trailer, its detail page open.
    xui::DetailPage *openTrailerMovie()
    {
        QString why;
        xui::PlaylistDetailPage *page = m_tour->openDemoTv(&why);
        if (!page) {
            qWarning("%s", qPrintable(why));
            return nullptr;
        }
        if (!m_tour->clickTab(QStringLiteral("vod")))
            return nullptr;
        const QString title =
            m_tour->services().provider().catalogue().movieName(demo::DemoServices::kTrailerMovie);
        return openMovie(page, title);
    }

    xui::DetailPage *openMovie(xui::PlaylistDetailPage *page, const QString &title)
    {
        xui::GridPane *pane = m_tour->browser()->movieGrid();
        int row = -1;
        tour::waitFor(
            [&] {
                for (int i = 0; i < pane->proxy()->rowCount(); ++i) {
                    if (title.isEmpty() ||
                        pane->proxy()->index(i, 0).data(xui::ContentModel::NameRole).toString() == title) {
                        row = i;
                        break;
                    }
                }
                return row >= 0 && pane->grid()->isVisible();
            },
            10000);
        if (row < 0)
            return nullptr;
        const QModelIndex index = pane->proxy()->index(row, 0);
        pane->grid()->scrollTo(index);
        QTest::mouseClick(pane->grid()->viewport(), Qt::LeftButton, {},
                          pane->grid()->visualRect(index).center());
        xui::DetailPage *detail = nullptr;
        tour::waitFor(
            [&] {
                for (const auto &overlay : page->detailOverlays()) {
                    if (overlay.mode == xui::PlaylistDetailPage::DetailMode::Expanded)
                        detail = overlay.page;
                }
                return detail && detail->stack()->currentWidget() == detail->contentPage();
            },
            15000);
        if (detail && !title.isEmpty())
            tour::waitFor([&] { return detail->trailerButton()->isVisible(); }, 15000);
        return detail;
    }

    // The first movie playing in its detail page, started from the play
    // button over its backdrop.
    xui::DetailPage *playMovie()
    {
        QString why;
        xui::PlaylistDetailPage *page = m_tour->openDemoTv(&why);
        if (!page || !m_tour->clickTab(QStringLiteral("vod")))
            return nullptr;
        xui::DetailPage *detail = openMovie(page, QString());
        if (!detail)
            return nullptr;
        player::Player *player = detail->player();
        player::PlayerPosterOverlay *poster = player::PlayerChromeWidgets::of(player)->posterOverlay();
        if (!tour::waitFor([&] { return poster->isVisible(); }, 10000))
            return nullptr;
        QTest::mouseClick(poster, Qt::LeftButton, {}, poster->rect().center());
        if (!tour::waitFor([&] { return player->state() == player::Player::Playing; }, 45000))
            return nullptr;
        return detail;
    }

    std::unique_ptr<tour::Tour> m_tour;
};

QTEST_MAIN(TestWindowLayers)
#include "tst_windowlayers.moc"
