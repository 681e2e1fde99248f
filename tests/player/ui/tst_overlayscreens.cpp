// Pictures of the cards and controls over a playing clip, for people to look
// at: the resume offer, the play/pause flash, the action menu on its three
// pages, the equaliser, the skip buttons, the ended card and the badge row
// beside the player, each in a light and a dark theme. A real player plays a
// generated clip through libVLC; the pictures go to player-screens/<theme>/
// in the build folder. The test checks that the picture under the cards is
// the clip and that each card is where it belongs while it takes them.
#include "engine/config/TrackDelayStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/ActionRow.h"
#include "player/ui/PlayPauseFlash.h"
#include "player/ui/PlaybackBadgeRow.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/video/VideoSurface.h"
#include "support/ActionMenuWidth.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace player;
using testsupport::HttpResponse;
using testsupport::widenedForRows;

namespace {

const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/player-screens");

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (timer.elapsed() < ms);
}

// Share of sampled pixels of a rectangle that are not near black.
double litShare(const QImage &image, const QRect &area)
{
    int lit = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 6) {
        for (int x = area.left(); x <= area.right(); x += 6) {
            lit += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
            ++all;
        }
    }
    return all ? double(lit) / all : 0.0;
}

// 12 s at 1280x720: long enough that the last reported position is close
// to the end when the clip plays out.
QString movieClip()
{
    return testsupport::TestMedia::make(
        QStringLiteral("overlay-movie720"),
        {QStringLiteral("-f"),        QStringLiteral("lavfi"),
         QStringLiteral("-i"),        QStringLiteral("testsrc2=size=1280x720:rate=25"),
         QStringLiteral("-f"),        QStringLiteral("lavfi"),
         QStringLiteral("-i"),        QStringLiteral("sine=frequency=440"),
         QStringLiteral("-t"),        QStringLiteral("12"),
         QStringLiteral("-c:v"),      QStringLiteral("libx264"),
         QStringLiteral("-preset"),   QStringLiteral("ultrafast"),
         QStringLiteral("-pix_fmt"),  QStringLiteral("yuv420p"),
         QStringLiteral("-g"),        QStringLiteral("25"),
         QStringLiteral("-c:a"),      QStringLiteral("aac"),
         QStringLiteral("-movflags"), QStringLiteral("+faststart")},
        QStringLiteral("mp4"));
}

} // namespace

class tst_OverlayScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::HttpServer> m_server;
    std::unique_ptr<QWidget> m_window;
    Player *m_player = nullptr;
    PlayerChromeWidgets *m_chrome = nullptr;
    PlaybackBadgeRow *m_badges = nullptr;
    QString m_theme;

    // `overVideo`: the clip's picture is under the card (an ended title leaves black).
    void save(const QString &name, bool overVideo = true)
    {
        settle(60);
        const QImage shot = m_window->grab().toImage();
        QDir().mkpath(QDir(kFolder).filePath(m_theme));
        QVERIFY(
            shot.save(QDir(kFolder).filePath(m_theme + QLatin1Char('/') + name + QStringLiteral(".png"))));
        // The clip is on screen around the cards, not a black frame.
        if (overVideo)
            QVERIFY2(litShare(shot, QRect(0, 0, 120, 300)) > 0.3, qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!movieClip().isEmpty());
    }

    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        VlcEngineConfig::setGlobalParams(VlcEngineConfig::defaultGlobalParams() +
                                         QList<VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
        m_server->route(QStringLiteral("/movie.mp4"), HttpResponse::file(movieClip()));
        TrackDelayStore::instance().clearAll();
    }

    void cleanup()
    {
        if (m_player)
            m_player->shutdownEngine();
        m_window.reset();
        m_player = nullptr;
        m_chrome = nullptr;
        m_badges = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
        TrackDelayStore::instance().clearAll();
        m_home.reset();
    }

    void screens_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void screens()
    {
        QFETCH(QString, theme);
        m_theme = theme;
        theme::previewThemeSelection(theme);

        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 8);
        layout->setSpacing(8);
        auto *slot = new QWidget(m_window.get());
        slot->setFixedSize(960, 540);
        layout->addWidget(slot);
        m_player = new Player(Player::Config::makeForDetailPage(), slot);
        m_chrome = PlayerChromeWidgets::install(m_player);
        m_player->setGeometry(0, 0, 960, 540);
        m_badges = new PlaybackBadgeRow(m_window.get());
        m_badges->attachPlayer(m_player);
        layout->addWidget(m_badges);
        Player::Timing timing;
        timing.skipButtonsDelayMs = 10;
        m_player->setTimingForTesting(timing);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), testsupport::kWindowWaitMs));

        // A movie with a saved position: the resume offer over the first picture.
        PlaybackContext c;
        c.url = m_server->url(QStringLiteral("/movie.mp4")).toString();
        c.title = QStringLiteral("Harbour Lights");
        c.kind = 1;
        c.resumeSeconds = 4.5;
        QSignalSpy frames(m_player, &Player::framePresented);
        m_player->play(c);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(m_chrome->resumeOverlay()->isVisible(), 5000);
        m_player->togglePause();
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), Player::Paused, 5000);
        save(QStringLiteral("resume"));

        // Continue, then pause: the flash in the middle of the picture.
        m_chrome->resumeOverlay()->continueButton()->click();
        QVERIFY(!m_chrome->resumeOverlay()->isVisible());
        m_player->togglePause();
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), Player::Playing, 5000);
        m_chrome->onPlayPauseClicked();
        PlayPauseFlash *flash = m_chrome->playPauseFlash();
        QVERIFY(flash->isVisible());
        flash->animation()->pause();
        QCOMPARE(flash->geometry().center(), QRect(0, 0, 960, 540).center());
        save(QStringLiteral("flash-pause"));
        flash->animation()->setCurrentTime(flash->animation()->duration());
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), Player::Paused, 5000);

        // The chrome with the skip buttons.
        m_player->setChromeOpacity(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(m_chrome->skipForwardButton()->isVisible(), 3000);
        QCOMPARE(m_chrome->skipBackButton()->geometry(), QRect(48, 189, 75, 75));
        save(QStringLiteral("chrome-skip-buttons"));

        // The action menu on its three pages.
        m_chrome->controlBar()->setVisible(true);
        QMetaObject::invokeMethod(m_chrome, [this] { m_chrome->openActionMenu(); });
        settle(10);
        PlayerActionMenu *menu = m_chrome->actionMenu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->size(), QSize(widenedForRows(menu, 270, menu->parentWidget()->width()), 260));
        save(QStringLiteral("action-menu"));
        QTest::mouseClick(menu->speedRow(), Qt::LeftButton);
        QTest::mouseClick(menu->speedRows().at(3), Qt::LeftButton);
        menu->slideAnimation()->setCurrentTime(menu->slideAnimation()->duration());
        QCOMPARE(m_player->rate(), 1.5f);
        save(QStringLiteral("action-menu-speed"));
        QTest::mouseClick(menu->backButton(), Qt::LeftButton);
        menu->slideAnimation()->setCurrentTime(menu->slideAnimation()->duration());
        QTest::mouseClick(menu->trackDelayRow(), Qt::LeftButton);
        menu->slideAnimation()->setCurrentTime(menu->slideAnimation()->duration());
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(menu->audioDelayField()->plusButton(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(menu->subtitleDelayField()->minusButton(), Qt::LeftButton);
        save(QStringLiteral("action-menu-delays"));
        // The badge row beside the player follows the menu.
        QCOMPARE(m_badges->audioBadge()->text(), QStringLiteral("+250 ms"));
        QCOMPARE(m_badges->subtitleBadge()->text(), QStringLiteral("-1.5 s"));
        QCOMPARE(m_badges->rateBadge()->text(), QStringLiteral("1.5×"));
        QVERIFY(m_badges->rateBadge()->isVisible());

        // The equaliser, reached from the menu.
        QTest::mouseClick(menu->backButton(), Qt::LeftButton);
        menu->slideAnimation()->setCurrentTime(menu->slideAnimation()->duration());
        QTest::mouseClick(menu->settingsRow(), Qt::LeftButton);
        VideoSettingsOverlay *settings = m_chrome->videoSettingsOverlay();
        QVERIFY(settings->isVisible());
        settings->tabBar()->setCurrentIndex(3, false);
        save(QStringLiteral("equalizer"));
        settings->close();
        QTRY_VERIFY(menu->isVisible()); // back to the menu it came from
        menu->close();

        // Played to the end: the ended card.
        m_player->togglePause();
        m_player->surface()->setPosition(10.5);
        QTRY_VERIFY_WITH_TIMEOUT(m_chrome->endedOverlay()->isVisible(), 15000);
        QCOMPARE(m_chrome->endedOverlay()->width(), 400);
        save(QStringLiteral("ended"), false);
    }
};

QTEST_MAIN(tst_OverlayScreens)
#include "tst_overlayscreens.moc"
