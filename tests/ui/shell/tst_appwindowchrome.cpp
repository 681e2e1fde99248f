// What the main window carries over its pages, driven through the real
// window: the screenshot button the settings switch shows, the side
// menu keeping a playing video above its scrim, the menu's avatar, the muted
// section titles of the settings, and the side menu and playlist cards right
// to left.
#include "AppWindowFixture.h"
#include "core/i18n/Language.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/KitTheme.h"
#include "kit/draw/Avatar.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/SlideOverDrawer.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Avatar.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/ScreenshotButton.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"
#include "ui/dialogs/SpeedTestDialog.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/settings/SettingsDialog.h"
#include "ui/shell/settings/SidebarNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

using apptest::Fixture;
using apptest::kStartupTimeoutMs;

// The window signed in and on its dashboard, the side menu built.
void openSignedIn(Fixture &f)
{
    f.account.client->setAccessToken(QStringLiteral("token-abc"));
    f.open();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->sidebar() && f.current() == f.window->dashboardPage(),
                             kStartupTimeoutMs);
}

// Runs `step` once on the settings dialog shown by the side menu's entry,
// from inside the dialog's own loop, then closes the dialog.
void withSettingsFromTheMenu(Fixture &f, const std::function<void(xui::SettingsDialog *)> &step)
{
    bool done = false;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, f.window.get(), [&] {
        xui::SettingsDialog *dialog = f.window->settingsDialog();
        if (done || !dialog || !dialog->isVisible())
            return;
        done = true;
        step(dialog);
        dialog->reject();
    });
    watcher.start();
    emit f.window->sidebar()->settingsTriggered();
    QTRY_VERIFY(done);
}

// The widget's index among its parent's children, which is its place in the
// stacking order (later is higher).
qsizetype stackIndex(QWidget *widget)
{
    return widget->parentWidget()->children().indexOf(widget);
}

// The strongest alpha the label's text is painted with on a clear canvas.
int strongestTextAlpha(QWidget *label)
{
    QImage canvas(label->size() * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::transparent);
    label->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    int strongest = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            strongest = std::max(strongest, qAlpha(canvas.pixel(x, y)));
    return strongest;
}

// The horizontal middle of what a widget shows over its background (the
// colour of its top-left corner), in the coordinates of `frame`; -1 when it
// shows nothing.
int paintedMiddle(QWidget *widget, QWidget *frame)
{
    const QImage canvas = widget->grab().toImage();
    const QColor background = canvas.pixelColor(0, 0);
    const auto differs = [&background](const QColor &c) {
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue()) >
               120;
    };
    int left = canvas.width(), right = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (differs(canvas.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (right < 0)
        return -1;
    const qreal scale = canvas.width() / qreal(std::max(widget->width(), 1));
    return widget->mapTo(frame, QPoint(qRound((left + right) / 2 / scale), 0)).x();
}

} // namespace

class TestAppWindowChrome : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (i18n::currentCode() != QLatin1String("en-US"))
            i18n::load(QStringLiteral("en-US"));
    }

    // The settings dialog the side menu opens shows each pane's name whole in
    // its left column, in every language the program speaks (the Russian
    // names of Appearance and Parental control are the longest). Pictures of
    // the Russian dialog are kept in both themes.
    void settingsPaneNamesAreWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code :
             {"en-US", "ru-RU", "de-DE", "es-ES", "fr-FR", "it-IT", "pl-PL", "pt-BR", "tr-TR", "ar-SA"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void settingsPaneNamesAreWhole()
    {
        QFETCH(QString, language);
        Fixture f;
        openSignedIn(f);
        i18n::load(language);
        withSettingsFromTheMenu(f, [&](xui::SettingsDialog *dialog) {
            QListWidget *list = dialog->sidebarList();
            QCOMPARE(list->count(), 5);
            for (int i = 0; i < list->count(); ++i) {
                const int width = list->visualRect(list->model()->index(i, 0)).width();
                const int lacking = xui::sidebar_names::lacking(list, i, width);
                QVERIFY2(lacking == 0, qPrintable(QStringLiteral("\"%1\" lacks %2 px in an item %3 px wide")
                                                      .arg(list->item(i)->text().trimmed())
                                                      .arg(lacking)
                                                      .arg(width)));
            }
            if (language != QLatin1String("ru-RU"))
                return;
            const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens/");
            for (const char *theme : {"light", "dark"}) {
                theme::previewThemeSelection(QString::fromLatin1(theme));
                QCoreApplication::processEvents();
                const QString path = folder + QString::fromLatin1(theme) + QStringLiteral("-ru-RU");
                QDir().mkpath(path);
                QVERIFY(f.window->grab().save(path + QStringLiteral("/settings-from-the-menu.png")));
            }
            theme::previewThemeSelection(QStringLiteral("light"));
        });
    }

    // The "Screenshot button" switch of the settings shows the window's own
    // capture button at once, at the trailing end of the chrome bar;
    // a click saves a picture of the window; the setting survives a restart.
    void settingsSwitchShowsTheWindowsCaptureButton()
    {
        Fixture f;
        openSignedIn(f);
        auto *button = f.window->findChild<xui::ScreenshotButton *>();
        QVERIFY2(button, "the main window has no screenshot button");
        QCOMPARE(button->parentWidget(), static_cast<QWidget *>(f.window->chromeBar()));
        QVERIFY(!button->isVisible());

        bool shownWhileOpen = false;
        QString rowText;
        withSettingsFromTheMenu(f, [&](xui::SettingsDialog *dialog) {
            QVERIFY(!dialog->screenshotSwitch()->isChecked());
            dialog->openPane(xui::SettingsDialog::General);
            QTRY_VERIFY(dialog->screenshotSwitch()->isVisible());
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->isVisible() &&
                    label->text().startsWith(QStringLiteral("Show a small capture button")))
                    rowText = label->text();
            }
            QTest::mouseClick(dialog->screenshotSwitch(), Qt::LeftButton);
            QVERIFY(dialog->screenshotSwitch()->isChecked());
            dialog->applyButton()->click();
            shownWhileOpen = button->isVisible();
        });
        QVERIFY2(shownWhileOpen, "Apply did not show the button");
        QVERIFY(button->isVisible());
        // At the trailing end of the chrome bar's row, beside the pages.
        const auto trailingGap = [&] {
            return f.window->chromeBar()->width() - (button->x() + button->width());
        };
        QCOMPARE(button->size(), QSize(xui::AppChromeBar::kCaptureSide, xui::AppChromeBar::kCaptureSide));
        QTRY_COMPARE(trailingGap(), 12);
        // In the window's top bar, at its right end: where the settings row
        // and the README send the person to look for it.
        const QRect inWindow(button->mapTo(f.window.get(), QPoint(0, 0)), button->size());
        QVERIFY(inWindow.bottom() < f.window->chromeBar()->mapTo(f.window.get(), QPoint(0, 0)).y() +
                                        f.window->chromeBar()->height());
        QVERIFY(inWindow.left() > f.window->width() * 3 / 4);
        QVERIFY2(rowText.contains(QStringLiteral("right end of the top bar")), qPrintable(rowText));
        QFile readme(QStringLiteral(LUMIVEX_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString guide = QString::fromUtf8(readme.readAll()).simplified();
        const qsizetype about = guide.indexOf(QStringLiteral("\"Screenshot button\";"));
        QVERIFY(about >= 0);
        const QString sentence = guide.mid(about, guide.indexOf(QLatin1Char('.'), about) - about);
        QVERIFY2(sentence.contains(QStringLiteral("right end of the top bar")), qPrintable(sentence));
        QVERIFY2(!sentence.contains(QStringLiteral("bottom")), qPrintable(sentence));

        // The button follows the window's size.
        f.window->resize(f.window->width() + 40, f.window->height() + 30);
        QTRY_COMPARE(f.window->chromeBar()->width(), f.window->width());
        QTRY_COMPARE(trailingGap(), 12);

        QSignalSpy saved(button, &xui::ScreenshotButton::captureFinished);
        QTest::mouseClick(button->button(), Qt::LeftButton);
        QVERIFY(saved.wait(10000));
        const QString path = saved.first().first().toString();
        QVERIFY2(!path.isEmpty(), "the capture failed");
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                                QStringLiteral("/LumivexPlayer/")));
        const QImage picture(path);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= f.window->width());
        QTRY_VERIFY(button->isVisible());

        QSettings().sync();
        QVERIFY(QSettings().value(QStringLiteral("ui/screenshot_button")).toBool());
    }

    // A video playing in the window's content stays above the side menu's
    // scrim while the menu is open, and keeps playing after it closes.
    void sideMenuKeepsAPlayingVideoAboveItsScrim()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        const QString clip = testsupport::TestMedia::mpegTs();
        QVERIFY(!clip.isEmpty());
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        testsupport::HttpServer server;
        QVERIFY(server.isListening());
        server.route(QStringLiteral("/clip.ts"), testsupport::HttpResponse::file(clip));

        Fixture f;
        openSignedIn(f);
        auto *video =
            new player::Player(player::Player::Config::makeForLivePreview(), f.window->contentWidget());
        video->setGeometry(40, 80, 480, 270);
        video->show();
        player::PlaybackContext context;
        context.url = server.url(QStringLiteral("/clip.ts")).toString();
        context.title = QStringLiteral("clip");
        video->play(context);
        QTRY_COMPARE_WITH_TIMEOUT(video->state(), player::Player::Playing, 20000);

        xui::Sidebar *menu = f.window->sidebar();
        QSignalSpy opened(menu, &xui::SlideOverDrawer::opened);
        emit f.window->chromeBar()->menuRequested();
        QVERIFY(opened.wait(10000));
        QVERIFY(menu->scrim()->isVisible());
        QCOMPARE(menu->scrim()->parentWidget(), video->parentWidget());
        // The video is above the scrim, the menu above both.
        QVERIFY(stackIndex(menu->scrim()) < stackIndex(video));
        QVERIFY(stackIndex(menu) > stackIndex(video));

        menu->closeDrawer();
        QVERIFY(!menu->scrim()->isVisible());
        QVERIFY(video->state() == player::Player::Playing || video->state() == player::Player::Ended);
        video->shutdownEngine();
        delete video;
    }

    // The side menu shows the user with the kit's avatar: the initials of the
    // name, and "?" for a profile with neither name nor e-mail address.
    void sideMenuShowsTheKitAvatar_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        QTest::newRow("name") << "Ada"
                              << "Lovelace"
                              << "ada@example.org"
                              << "AL";
        QTest::newRow("mail only") << ""
                                   << ""
                                   << "ada@example.org"
                                   << "A";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "?";
    }
    void sideMenuShowsTheKitAvatar()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        Fixture f;
        openSignedIn(f);
        ApiClient::UserFull user;
        user.id = 7;
        user.firstname = first;
        user.lastname = last;
        user.email = email;
        f.window->onMeFetched(user);
        auto *avatar = f.window->sidebar()->findChild<xui::Avatar *>();
        QVERIFY2(avatar, "the side menu does not use the kit's avatar");
        QVERIFY(!avatar->isInteractive());
        QCOMPARE(avatar->circleSize(), xui::Sidebar::kAvatarSide);
        QTRY_COMPARE(xui::Avatar::initialsOf(avatar->identity()), initials);
        QCOMPARE(f.window->sidebar()->avatarInitials(), initials);
        QCOMPARE(avatar->pixmap().toImage(),
                 avatar::initialsPixmap(initials, xui::Sidebar::kAvatarSide).toImage());
    }

    // The titles over the settings' cards are drawn in the secondary text
    // colour at 86 %, not at full strength.
    void settingsSectionTitlesAreMuted()
    {
        Fixture f;
        openSignedIn(f);
        int strongest = -1;
        int expected = -1;
        withSettingsFromTheMenu(f, [&](xui::SettingsDialog *dialog) {
            for (xui::Section *section : dialog->findChildren<xui::Section *>()) {
                xui::Text *title = nullptr;
                for (xui::Text *text : section->findChildren<xui::Text *>())
                    if (!text->text().isEmpty() && text->text() == text->text().toUpper() &&
                        text->isVisibleTo(dialog))
                        title = text;
                if (!title)
                    continue;
                const QColor secondary = xui::kit::color(theme::roles()->textSecondary);
                expected = qRound(255 * secondary.alphaF() * 0.86);
                strongest = strongestTextAlpha(title);
                break;
            }
        });
        QVERIFY2(expected > 0, "no section title found in the settings");
        QVERIFY2(std::abs(strongest - expected) <= 6,
                 qPrintable(QStringLiteral("title alpha %1, expected %2").arg(strongest).arg(expected)));
    }

    // The speed test is kept for the life of the window: a language change
    // while it is open, or while it is put away, reaches its texts.
    void speedTestFollowsTheLanguage()
    {
        Fixture f;
        openSignedIn(f);
        const auto german = [](const char *source) {
            return QCoreApplication::translate("xui::SpeedTestDialog", source);
        };
        QStringList whileOpen;
        bool shown = false;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            xui::SpeedTestDialog *dialog = f.window->speedTestDialog();
            if (shown || !dialog || !dialog->isVisible())
                return;
            shown = true;
            i18n::load(QStringLiteral("de-DE"));
            whileOpen = {dialog->startButton()->text(), dialog->statusLine()->text(),
                         dialog->header()->titleLabel()->text()};
            dialog->reject();
        });
        watcher.start();
        emit f.window->sidebar()->speedTestTriggered();
        QTRY_VERIFY(shown);
        watcher.stop();
        QVERIFY2(german("Start test") != QLatin1String("Start test"), "the German catalogue is not loaded");
        QCOMPARE(whileOpen,
                 QStringList({german("Start test"), german("Ready when you are"), german("Speed test")}));

        // Put away in German, back in English: the kept dialog follows.
        i18n::load(QStringLiteral("en-US"));
        xui::SpeedTestDialog *dialog = f.window->speedTestDialog();
        QCOMPARE(dialog->startButton()->text(), QStringLiteral("Start test"));
        QCOMPARE(dialog->header()->titleLabel()->text(), QStringLiteral("Speed test"));
        QCOMPARE(dialog->statusLine()->text(), QStringLiteral("Ready when you are"));
    }

    // Right to left a row of cards wider than the window starts at its right
    // end: the first card is shown there, the last ones wait off screen, and
    // the arrow at the right is the one that can no longer scroll.
    void rightToLeftLongCardRowStartsAtTheRight()
    {
        Fixture f;
        QJsonArray playlists;
        for (int id = 1; id <= 14; ++id)
            playlists.append(
                testsupport::AccountStandIn::samplePlaylist(id, QStringLiteral("pl_%1").arg(id)));
        f.account.standIn.answer(
            "GET", QStringLiteral("/v1/playlists"),
            testsupport::AccountAnswer::data(QJsonObject{{QStringLiteral("playlists"), playlists}}));
        i18n::load(QStringLiteral("ar-SA"));
        openSignedIn(f);
        xui::PlaylistCarousel *carousel = f.window->dashboardPage()->playlistCarousel();
        QTRY_COMPARE_WITH_TIMEOUT(carousel->cardList().size(), 14, kStartupTimeoutMs);
        QTRY_VERIFY(carousel->rightArrowButton()->isVisible());
        const QList<xui::PlaylistCard *> cards = carousel->cardList();
        const QRect strip(carousel->mapTo(f.window.get(), QPoint()), carousel->size());
        const auto onScreen = [&](xui::PlaylistCard *card) {
            return card->isVisible() &&
                   strip.intersects(QRect(card->mapTo(f.window.get(), QPoint()), card->size()));
        };
        QTRY_VERIFY(onScreen(cards.first()));
        QVERIFY(cards.first()->mapTo(f.window.get(), QPoint()).x() > strip.center().x());
        QVERIFY(!onScreen(cards.last()));
        QVERIFY(!cards.last()->isVisible());
        // The start arrow sits at the right and is spent; the other scrolls on.
        xui::IconButton *start = carousel->leftArrowButton();
        xui::IconButton *end = carousel->rightArrowButton();
        QTRY_VERIFY(start->mapTo(f.window.get(), QPoint()).x() > end->mapTo(f.window.get(), QPoint()).x());
        QVERIFY(!start->isEnabled());
        QVERIFY(end->isEnabled());
        end->click();
        QTRY_VERIFY(start->isEnabled());
        QTRY_VERIFY(!onScreen(cards.first()) || cards.at(4)->isVisible());
    }

    // Right to left the side menu comes in from the right, where its button
    // is, with the name and address on the same side as the avatar and the
    // entries; the playlist cards start at the right.
    void rightToLeftMirrorsTheMenuAndTheCards()
    {
        Fixture f;
        f.account.standIn.answer(
            "GET", QStringLiteral("/v1/playlists"),
            testsupport::AccountAnswer::data(QJsonObject{
                {QStringLiteral("playlists"),
                 QJsonArray{testsupport::AccountStandIn::samplePlaylist(1, QStringLiteral("pl_one")),
                            testsupport::AccountStandIn::samplePlaylist(2, QStringLiteral("pl_two"))}}}));
        openSignedIn(f);
        ApiClient::UserFull user;
        user.id = 7;
        user.firstname = QStringLiteral("Ada");
        user.lastname = QStringLiteral("Lovelace");
        user.email = QStringLiteral("ada@example.org");
        f.window->onMeFetched(user);
        xui::PlaylistCarousel *carousel = f.window->dashboardPage()->playlistCarousel();
        QTRY_VERIFY_WITH_TIMEOUT(carousel->cardList().size() >= 2, kStartupTimeoutMs);

        i18n::load(QStringLiteral("ar-SA"));
        QTRY_VERIFY(f.window->isRightToLeft());
        QWidget *content = f.window->contentWidget();
        xui::Sidebar *menu = f.window->sidebar();

        // The cards: the first at the right, each next one further left.
        QTRY_VERIFY(carousel->cardList().at(0)->x() > carousel->cardList().at(1)->x());
        const QPoint firstCard = carousel->cardList().at(0)->mapTo(f.window.get(), QPoint());
        const QPoint secondCard = carousel->cardList().at(1)->mapTo(f.window.get(), QPoint());
        QVERIFY(firstCard.x() > secondCard.x());

        // The menu button is on the right; the menu opens there.
        xui::IconButton *menuButton = f.window->chromeBar()->menuButton();
        QTRY_VERIFY(menuButton->mapTo(content, menuButton->rect().center()).x() > content->width() / 2);
        QSignalSpy opened(menu, &xui::SlideOverDrawer::opened);
        emit f.window->chromeBar()->menuRequested();
        QVERIFY(opened.wait(10000));
        QCOMPARE(menu->x() + menu->width(), content->width());
        QCOMPARE(menu->side(), xui::SlideOverDrawer::Right);

        // Avatar, name, address and entries all hug the menu's right side.
        auto *avatar = menu->findChild<xui::Avatar *>();
        QVERIFY(avatar);
        const int middle = menu->width() / 2;
        QVERIFY(avatar->mapTo(menu, QPoint()).x() > middle);
        QVERIFY(paintedMiddle(menu->nameLabel(), menu) > middle);
        QVERIFY(paintedMiddle(menu->emailLabel(), menu) > middle);
        QVERIFY(paintedMiddle(menu->settingsItem(), menu) > middle);

        // Back to left to right: the menu opens on the left again.
        menu->closeDrawer();
        i18n::load(QStringLiteral("en-US"));
        QTRY_VERIFY(!f.window->isRightToLeft());
        QTRY_VERIFY(carousel->cardList().at(0)->x() < carousel->cardList().at(1)->x());
        emit f.window->chromeBar()->menuRequested();
        QTRY_VERIFY(menu->isOpen() && !menu->isSliding());
        QCOMPARE(menu->x(), 0);
        QVERIFY(paintedMiddle(menu->nameLabel(), menu) < middle);
    }
};

QTEST_MAIN(TestAppWindowChrome)
#include "tst_appwindowchrome.moc"
