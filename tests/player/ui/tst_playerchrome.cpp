#include "core/i18n/Language.h"
#include "engine/config/TrackDelayStore.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/StepperField.h"
#include "player/ui/ActionRow.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/PlayPauseFlash.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/PlayerTrackOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/StatusOverlays.h"
#include "player/ui/StreamInfoOverlay.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/ui/VlcSeekBar.h"
#include "player/video/VideoSurface.h"
#include "support/ActionMenuWidth.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QCursor>
#include <QDir>
#include <QLabel>

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

using namespace player;
using testsupport::widenedForRows;

namespace {

AudioTrack track(int id, const QString &lang)
{
    AudioTrack t;
    t.id = id;
    t.lang = lang;
    return t;
}

QList<PlaylistSeasonGroup> series(int episodes)
{
    PlaylistSeasonGroup s;
    s.label = QStringLiteral("Season 1");
    for (int i = 1; i <= episodes; ++i)
        s.episodes.append({i, i, QStringLiteral("Chapter %1").arg(i)});
    return {s};
}

// WCAG 2 contrast ratio of two opaque colours.
double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto lin = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The chrome of real widgets on a player whose opens are recorded instead of
// reaching libVLC: the tests drive the player with the surface's events.
class tst_PlayerChrome : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<QWidget> m_host;
    Player *m_player = nullptr;
    PlayerChromeWidgets *m_chrome = nullptr;
    int m_opens = 0;

    Player *make(const Player::Config &config, QSize size = QSize(800, 450))
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(size);
        m_player = new Player(config, m_host.get());
        m_player->setSurfaceOpenForTesting(
            [this](const QString &, const QString &, const QStringList &) { ++m_opens; });
        m_chrome = PlayerChromeWidgets::install(m_player);
        m_player->resize(size);
        m_host->show();
        m_player->show();
        return m_player;
    }

    void playing(int kind = 2)
    {
        PlaybackContext c;
        c.url = QStringLiteral("http://127.0.0.1:9/e.mp4");
        c.kind = kind;
        const int before = m_opens;
        m_player->play(c);
        QTRY_COMPARE(m_opens, before + 1);
        emit m_player->surface()->playingStarted();
        emit m_player->surface()->framePresented();
    }

    // Keeps a picture of the player in the light and the dark theme for a
    // person to look at (player-screens/<theme>/<name>.png in the build tree).
    void savePictures(const QString &name)
    {
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/player-screens/");
        for (const char *theme : {"light", "dark"}) {
            theme::previewThemeSelection(QString::fromLatin1(theme));
            QCoreApplication::processEvents();
            QDir().mkpath(folder + QString::fromLatin1(theme));
            QVERIFY(m_host->grab().save(folder + QString::fromLatin1(theme) + QLatin1Char('/') + name +
                                        QStringLiteral(".png")));
        }
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void key(int k, bool autoRepeat = false)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(m_player, &e);
    }

private slots:
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    void cleanup()
    {
        m_player = nullptr;
        m_chrome = nullptr;
        m_host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_home.reset();
    }

    void presetsBuildTheirParts_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("cast");
        QTest::addColumn<bool>("episodes");
        QTest::addColumn<bool>("topVisible");
        QTest::addColumn<int>("topAlpha");
        QTest::newRow("live preview") << 0 << true << false << false << 255;
        QTest::newRow("multi-screen") << 1 << false << false << true << 235;
        QTest::newRow("detail page") << 2 << true << true << false << 255;
    }
    void presetsBuildTheirParts()
    {
        QFETCH(int, preset);
        QFETCH(bool, cast);
        QFETCH(bool, episodes);
        QFETCH(bool, topVisible);
        QFETCH(int, topAlpha);
        const Player::Config config = preset == 0   ? Player::Config::makeForLivePreview()
                                      : preset == 1 ? Player::Config::makeForMultiScreen()
                                                    : Player::Config::makeForDetailPage();
        make(config);
        QCOMPARE(m_chrome->castOverlay() != nullptr, cast);
        QCOMPARE(m_chrome->castStatus() != nullptr, cast);
        if (cast)
            QCOMPARE(m_chrome->castStatus()->parentWidget(), static_cast<QWidget *>(m_player->surface()));
        QCOMPARE(m_chrome->episodePicker() != nullptr, episodes);
        QCOMPARE(m_chrome->playlistRow() != nullptr, episodes);
        QCOMPARE(m_chrome->autoNextButton() != nullptr, episodes);
        if (episodes) {
            // The row lives in the control bar, hidden until the fullscreen look.
            QVERIFY(m_chrome->controlBar()->isAncestorOf(m_chrome->playlistRow()));
            QVERIFY(!m_chrome->playlistRow()->isVisible());
        }
        QCOMPARE(m_chrome->topChrome()->isVisible(), topVisible);
        QCOMPARE(static_cast<TopChromeFrame *>(m_chrome->topChrome())->scrimAlpha, topAlpha);
    }

    void topGradientStops_data()
    {
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("alpha");
        QTest::newRow("first") << 0 << 255;
        QTest::newRow("middle") << 14 << 68;
        QTest::newRow("last") << 28 << 0;
    }
    void topGradientStops()
    {
        QFETCH(int, stop);
        QFETCH(int, alpha);
        QCOMPARE(TopChromeFrame::stopAlpha(stop, 255), alpha);
    }

    void autoNextPulse()
    {
        const QColor c = AutoNextButton::pulseColor(0.5, Qt::black, QColor(200, 100, 0));
        QCOMPARE(qRound(c.alphaF() * 100), 77);
        QCOMPARE(c.red(), 74); // 200 x 0.37
        QCOMPARE(c.green(), 37);
    }

    void layoutInline()
    {
        make(Player::Config::makeForDetailPage());
        QCOMPARE(m_chrome->controlBar()->geometry(), QRect(0, 450 - 212, 800, 212));
        QCOMPARE(m_chrome->topChrome()->geometry(), QRect(0, 0, 800, 164));
        m_chrome->showNotice(QString(), QStringLiteral("Casting is off"), QStringLiteral("body"), QColor());
        const QRect notice = m_chrome->noticeOverlay()->geometry();
        QCOMPARE(notice.center().x(), 400 - (notice.width() % 2 ? 0 : 1));
    }

    // A page prepares its player before it is on screen: a poster set then
    // still takes the idle logo's place once the page shows.
    void posterSetBeforeShowKeepsTheLogoAway()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(800, 450);
        m_player = new Player(Player::Config::makeForDetailPage(), m_host.get());
        m_chrome = PlayerChromeWidgets::install(m_player);
        m_player->resize(800, 450);
        m_player->setPosterReady(QImage(16, 9, QImage::Format_RGB32));
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), testsupport::kWindowWaitMs));
        QVERIFY(m_chrome->posterOverlay()->isVisible());
        QVERIFY(!m_chrome->idleLogo()->isVisible());
        m_player->clearPosterReady();
        QVERIFY(m_chrome->idleLogo()->isVisible());
    }

    void oneCardAtATime()
    {
        make(Player::Config::makeForDetailPage());
        emit m_player->surface()->audioTracksChanged({track(1, "eng"), track(2, "ger")});
        m_chrome->setTrackLists({track(1, "eng"), track(2, "ger")}, {});
        m_chrome->controlBar()->audioButton()->setEnabled(true);
        m_chrome->controlBar()->audioButton()->click();
        QVERIFY(m_chrome->trackOverlay()->isVisible());
        QCOMPARE(m_player->chromeOpacity(), 0.0);
        QVERIFY(!m_chrome->controlBar()->isVisible()); // a card hides the bars at once
        m_chrome->onSettingsClicked();
        QVERIFY(m_chrome->videoSettingsOverlay()->isVisible());
        QVERIFY(!m_chrome->trackOverlay()->isVisible());
        m_chrome->onSettingsClicked(); // toggles
        QVERIFY(!m_chrome->videoSettingsOverlay()->isVisible());
        // With a card open the chrome stays hidden when shown.
        m_chrome->onInfoClicked();
        QVERIFY(m_chrome->streamInfoOverlay()->isVisible());
        m_player->setChromeOpacity(1.0);
        QVERIFY(!m_chrome->controlBar()->isVisible());
        m_chrome->onInfoClicked();
        QVERIFY(!m_chrome->streamInfoOverlay()->isVisible());
    }

    void onRequestCardsAreBuiltWhenFirstOpened()
    {
        // A theme other than the light one the test starts in, with its own accent.
        theme::previewThemeSelection(QStringLiteral("light"));
        const QString lightAccent = tok::accent().name(QColor::HexRgb);
        QString otherTheme;
        for (int i = 0; i < theme::themeCount() && otherTheme.isEmpty(); ++i) {
            const QString key = QString::fromLatin1(theme::themeAt(i)->key);
            theme::previewThemeSelection(key);
            if (tok::accent().name(QColor::HexRgb) != lightAccent)
                otherTheme = key;
        }
        QVERIFY(!otherTheme.isEmpty());
        theme::previewThemeSelection(QStringLiteral("light"));

        make(Player::Config::makeForDetailPage());
        // A new player has built neither the stream info nor the video settings card.
        QVERIFY(!m_chrome->streamInfoOverlay());
        QVERIFY(!m_chrome->videoSettingsOverlay());
        QVERIFY(!m_player->findChild<StreamInfoOverlay *>());
        QVERIFY(!m_player->findChild<VideoSettingsOverlay *>());
        QVERIFY(m_chrome->hasCard(PlayerChrome::Card::StreamInfo));
        QVERIFY(m_chrome->hasCard(PlayerChrome::Card::VideoSettings));

        // A stream starts and a setting changes while neither card exists.
        PlaybackContext c;
        c.url = QStringLiteral("http://viewer:secret@127.0.0.1:9/movie/viewer/secret/7.mp4");
        c.title = QStringLiteral("Night Film");
        c.kind = 1;
        const int before = m_opens;
        m_player->play(c);
        QTRY_COMPARE(m_opens, before + 1);
        emit m_player->surface()->playingStarted();
        emit m_player->surface()->framePresented();
        m_player->onAspectRatioSelected(QStringLiteral("4:3"));
        QVERIFY(!m_chrome->streamInfoOverlay());
        QVERIFY(!m_chrome->videoSettingsOverlay());
        theme::previewThemeSelection(otherTheme);

        // Stream info, the way a person opens it: the control bar's info button.
        m_chrome->controlBar()->infoButton()->click();
        StreamInfoOverlay *info = m_chrome->streamInfoOverlay();
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QCOMPARE(info->mode(), int(StreamInfoOverlay::Movie));
        QCOMPARE(info->rowValue(0, 0), info->modeText(StreamInfoOverlay::Movie));
        QCOMPARE(info->rowValue(0, 1), QStringLiteral("Night Film"));
        QVERIFY(info->urlText().contains(QStringLiteral("127.0.0.1")));
        QVERIFY(!info->urlText().contains(QStringLiteral("secret")));
        QCOMPARE(info->statusColor(), tok::statusGreen());
        QCOMPARE(m_player->chromeOpacity(), 0.0); // the card's own show handling is wired
        // Placed inside the player like the other cards.
        QVERIFY(m_player->rect().contains(info->geometry()));
        m_chrome->controlBar()->infoButton()->click();
        QVERIFY(!info->isVisible());

        // Video settings, through the settings button and its menu.
        m_player->showChrome();
        m_chrome->controlBar()->settingsButton()->click();
        PlayerActionMenu *menu = m_chrome->actionMenu();
        QVERIFY(menu->isVisible());
        QTest::mouseClick(menu->settingsRow(), Qt::LeftButton);
        VideoSettingsOverlay *settings = m_chrome->videoSettingsOverlay();
        QVERIFY(settings);
        QVERIFY(settings->isVisible());
        QVERIFY(m_player->rect().contains(settings->geometry()));
        QPushButton *checked = nullptr;
        for (QPushButton *b : settings->aspectButtons()) {
            if (b->isChecked())
                checked = b;
        }
        QVERIFY(checked);
        QCOMPARE(checked->text(), QStringLiteral("4:3"));
        // Built after the theme change: drawn in the theme of now.
        QVERIFY(checked->styleSheet().contains(tok::accent().name(QColor::HexRgb)));
        QVERIFY(!checked->styleSheet().contains(lightAccent));
        // Its controls reach the player.
        settings->aspectButtons().at(1)->click();
        QCOMPARE(m_player->currentMediaSettings().aspect, QStringLiteral("16:9"));
        key(Qt::Key_Escape);
        QVERIFY(!settings->isVisible());
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void escapeClosesOnlyTheOpenCard()
    {
        make(Player::Config::makeForDetailPage());
        m_player->setDisplayMode(Player::Fullscreen);
        QVERIFY(m_chrome->isFullscreenLook());
        QSignalSpy toggle(m_player, &Player::fullscreenToggleRequested);
        m_chrome->onSettingsClicked();
        QVERIFY(m_chrome->videoSettingsOverlay()->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!m_chrome->videoSettingsOverlay()->isVisible());
        QCOMPARE(toggle.count(), 0);
        key(Qt::Key_Escape);
        QCOMPARE(toggle.count(), 1);
    }

    void volumeKeysAndWheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("input"); // a key, or 0 for a wheel step up
        QTest::addColumn<int>("expected");
        QTest::newRow("up at 122") << 122 << int(Qt::Key_Up) << 125;
        QTest::newRow("up at 125") << 125 << int(Qt::Key_Up) << 125;
        QTest::newRow("down at 3") << 3 << int(Qt::Key_Down) << 0;
        QTest::newRow("wheel up at 123") << 123 << 0 << 125;
    }
    void volumeKeysAndWheel()
    {
        QFETCH(int, start);
        QFETCH(int, input);
        QFETCH(int, expected);
        make(Player::Config::makeForDetailPage());
        m_player->setDisplayMode(Player::Fullscreen);
        m_player->onVolumeSliderChanged(start);
        if (input) {
            key(input);
        } else {
            QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_player, &wheel);
        }
        QCOMPARE(m_player->volume(), expected);
        QCOMPARE(m_player->isMuted(), expected == 0);
        QCOMPARE(m_chrome->controlBar()->volume(), expected);
    }

    void heldSpaceActsOnce()
    {
        make(Player::Config::makeForDetailPage()); // play/pause restarts once stopped
        m_player->setDisplayMode(Player::Fullscreen);
        playing();
        m_player->stop();
        QCOMPARE(m_player->state(), Player::Stopped);
        QSignalSpy restart(m_player, &Player::restartRequested);
        key(Qt::Key_Space);
        key(Qt::Key_Space, true);
        key(Qt::Key_Space, true);
        QCOMPARE(restart.count(), 1);
    }

    void inlineKeysNeedShortcuts()
    {
        make(Player::Config::makeForDetailPage());
        m_player->setDisplayMode(Player::Embedded);
        m_player->onVolumeSliderChanged(50);
        key(Qt::Key_Up);
        QCOMPARE(m_player->volume(), 50);
    }

    // The engine's longest sentences wrap to several lines on the error
    // card, which grows to hold every line at the card's width: none is cut
    // or drawn over the title, in a player of a multi-screen tile as in a
    // larger one.
    void anErrorCardHoldsItsWholeSentence_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x450") << QSize(800, 450);
        QTest::newRow("a tile of four, 640x360") << QSize(640, 360);
        QTest::newRow("480x270") << QSize(480, 270);
    }

    void anErrorCardHoldsItsWholeSentence()
    {
        QFETCH(QSize, size);
        make(Player::Config::makeForLivePreview(), size);
        playing(0);
        const QString sentence = QStringLiteral("The stream's server sent the player on to an address on the "
                                                "local network link, which the player "
                                                "does not follow, so the stream was not opened.");
        emit m_player->surface()->errorMessage(sentence);
        auto *card = m_player->findChild<PlayerErrorOverlay *>();
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(card->detailLabel()->text(), sentence);
        QLabel *title = card->titleLabel();
        QLabel *detail = card->detailLabel();
        QVERIFY2(detail->height() >= detail->heightForWidth(detail->width()),
                 qPrintable(QStringLiteral("the detail has %1 px of the %2 its lines need")
                                .arg(detail->height())
                                .arg(detail->heightForWidth(detail->width()))));
        QVERIFY(detail->geometry().top() >= title->geometry().bottom());
        QVERIFY(card->rect().contains(detail->geometry()));
        QVERIFY(m_player->rect().contains(card->geometry()));
    }

    void doubleClickTogglesFullscreenUnlessACardIsOpen()
    {
        make(Player::Config::makeForLivePreview());
        QSignalSpy toggle(m_player, &Player::fullscreenToggleRequested);
        QTest::mouseDClick(m_player, Qt::LeftButton, {}, QPoint(400, 100));
        QCOMPARE(toggle.count(), 1);
        m_chrome->onInfoClicked();
        QTest::mouseDClick(m_player, Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(toggle.count(), 1);
    }

    void listButtonWithAndWithoutEpisodes()
    {
        make(Player::Config::makeForDetailPage());
        QSignalSpy list(m_player, &Player::channelListRequested);
        emit m_chrome->controlBar()->channelListClicked();
        QCOMPARE(list.count(), 0);
        make(Player::Config::makeForLivePreview());
        QSignalSpy list2(m_player, &Player::channelListRequested);
        emit m_chrome->controlBar()->channelListClicked();
        QCOMPARE(list2.count(), 1);
    }

    void emptySeasonsHideTheRow()
    {
        make(Player::Config::makeForDetailPage());
        m_player->setDisplayMode(Player::Fullscreen);
        PlaylistSeasonGroup empty;
        empty.label = QStringLiteral("Season 1");
        m_chrome->setEpisodePlaylist({empty, empty});
        QVERIFY(!m_chrome->episodesRowAllowed());
        QVERIFY(!m_chrome->playlistRow()->isVisible());
        m_chrome->setEpisodePlaylist(series(3));
        QVERIFY(m_chrome->playlistRow()->isVisible());
        m_chrome->setCurrentEpisode(1);
        QVERIFY(!m_chrome->previousPill()->isVisible());
        QVERIFY(m_chrome->nextPill()->isVisible());
        QCOMPARE(m_chrome->nextPill()->text(), QStringLiteral("Episode 2"));
        QSignalSpy selected(m_player, &Player::episodeSelected);
        m_chrome->nextPill()->click();
        QCOMPARE(selected.first().at(0).toInt(), 2);
    }

    void autoNextOnlyInTheLastMinute_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("shown");
        QTest::newRow("45 minutes, 61 s left") << 2700.0 << 2639.0 << 0.0 << false;
        QTest::newRow("45 minutes, 60 s left") << 2700.0 << 2640.0 << 0.0 << true;
        QTest::newRow("chrome shown") << 2700.0 << 2650.0 << 1.0 << false;
        QTest::newRow("110 s episode") << 110.0 << 100.0 << 0.0 << false;
    }
    void autoNextOnlyInTheLastMinute()
    {
        QFETCH(double, duration);
        QFETCH(double, position);
        QFETCH(double, opacity);
        QFETCH(bool, shown);
        make(Player::Config::makeForDetailPage());
        m_player->setDisplayMode(Player::Fullscreen);
        m_chrome->setEpisodePlaylist(series(3));
        m_chrome->setCurrentEpisode(1);
        playing();
        m_player->setChromeOpacity(opacity);
        emit m_player->surface()->durationChanged(duration);
        emit m_player->surface()->positionChanged(position);
        QCOMPARE(m_chrome->isAutoNextShown(), shown);
        if (shown) {
            QCOMPARE(m_chrome->autoNextButton()->text(), QStringLiteral("Next episode 2"));
            m_player->setChromeOpacity(1.0); // the chrome comes back: the offer goes
            QVERIFY(!m_chrome->isAutoNextShown());
        }
    }

    void autoAdvanceOncePerPlay()
    {
        QSettings().setValue(QStringLiteral("customize/auto_play_next_episode"), true);
        QSettings().setValue(QStringLiteral("customize/auto_next_lead_secs"), 10);
        make(Player::Config::makeForDetailPage());
        m_chrome->setEpisodePlaylist(series(3));
        m_chrome->setCurrentEpisode(1);
        playing();
        QSignalSpy selected(m_player, &Player::episodeSelected);
        emit m_player->surface()->durationChanged(2700.0);
        emit m_player->surface()->positionChanged(2689.0);
        QCOMPARE(selected.count(), 0);
        emit m_player->surface()->positionChanged(2690.0);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toInt(), 2);
        emit m_player->surface()->positionChanged(2500.0); // seeking back
        emit m_player->surface()->positionChanged(2695.0);
        QCOMPARE(selected.count(), 1);
    }

    void castClickWhileStoppedExplains()
    {
        QSettings().setValue(QStringLiteral("player/cast_enabled"), true);
        make(Player::Config::makeForLivePreview());
        m_chrome->onCastClicked();
        QVERIFY(m_chrome->noticeOverlay()->isVisible());
        QVERIFY(!m_chrome->castOverlay()->isVisible());
    }

    // The notice that explains casting is long; in a small player its card
    // grows to hold every line of it.
    void aNoticeHoldsItsWholeText_data() { anErrorCardHoldsItsWholeSentence_data(); }

    void aNoticeHoldsItsWholeText()
    {
        QFETCH(QSize, size);
        QSettings().setValue(QStringLiteral("player/cast_enabled"), true);
        make(Player::Config::makeForLivePreview(), size);
        m_chrome->onCastClicked();
        PlayerNoticeOverlay *card = m_chrome->noticeOverlay();
        QVERIFY(card->isVisible());
        QLabel *body = card->bodyLabel();
        QVERIFY(body->text().startsWith(QLatin1String("Casting sends what you're watching")));
        QVERIFY2(body->height() >= body->heightForWidth(body->width()),
                 qPrintable(QStringLiteral("the text has %1 px of the %2 its lines need")
                                .arg(body->height())
                                .arg(body->heightForWidth(body->width()))));
        QVERIFY(body->geometry().top() >= card->titleLabel()->geometry().bottom());
        QVERIFY(card->rect().contains(body->geometry()));
        QVERIFY(m_player->rect().contains(card->geometry()));
    }

    void castingFollowsTheLastDevice()
    {
        make(Player::Config::makeForLivePreview());
        CastRegistry::instance()->lastDevice.clear();
        playing(0);
        emit m_player->surface()->castingChanged(QStringLiteral("Living room"));
        QCOMPARE(CastRegistry::instance()->lastDevice, QStringLiteral("Living room"));
        QVERIFY(m_chrome->castStatus()->isVisible());
        QCOMPARE(m_chrome->castStatusLabel()->text(), QStringLiteral("Casting to Living room"));
        emit m_player->surface()->castingChanged(QString());
        QVERIFY(!m_chrome->castStatus()->isVisible());
        // A disconnect forgets the device.
        emit m_chrome->castOverlay()->disconnectRequested();
        QVERIFY(CastRegistry::instance()->lastDevice.isEmpty());
    }

    void localPlaybackContinuesWhereCastingLeftOff()
    {
        make(Player::Config::makeForDetailPage());
        playing(1);
        emit m_player->surface()->durationChanged(2700);
        emit m_player->surface()->positionChanged(1834.5);
        emit m_player->surface()->castingChanged(QStringLiteral("Living room"));
        QVERIFY(!m_player->isCastTransition());
        emit m_player->surface()->castingChanged(QString());
        QVERIFY(m_player->isCastTransition());
        QCOMPARE(m_player->pendingSeekSeconds(), 1834.5);
        // The engine's stop while switching is no end of playback.
        emit m_player->surface()->streamStopped();
        QCOMPARE(m_player->state(), Player::Playing);
        // The next picture ends the switch; seekable again, it goes to the position.
        emit m_player->surface()->playingStarted();
        QVERIFY(!m_player->isCastTransition());
        emit m_player->surface()->seekableChanged(true);
        QCOMPARE(m_player->pendingSeekSeconds(), -1.0);
        QCOMPARE(m_chrome->controlBar()->seekBar()->position(), 1834.5);
    }

    void liveCastingKeepsNoPosition()
    {
        make(Player::Config::makeForLivePreview());
        playing(0);
        emit m_player->surface()->positionChanged(40);
        emit m_chrome->castOverlay()->deviceSelected(QStringLiteral("Kitchen"));
        QVERIFY(m_player->isCastTransition());
        QCOMPARE(m_player->pendingSeekSeconds(), -1.0);
    }

    void castTransitionTimesOut()
    {
        make(Player::Config::makeForDetailPage());
        playing(1);
        emit m_chrome->castOverlay()->deviceSelected(QStringLiteral("Bedroom"));
        QVERIFY(m_player->isCastTransition());
        auto *timer = m_player->findChild<QTimer *>(QStringLiteral("castTransitionTimer"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(!m_player->isCastTransition());
        QVERIFY(m_chrome->noticeOverlay()->isVisible());
        QCOMPARE(m_player->chromeOpacity(), 0.0);
        // A late time-out after the switch ended does nothing.
        m_chrome->noticeOverlay()->clearNotice();
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(!m_chrome->noticeOverlay()->isVisible());
    }

    void fullscreenHidesThePointerAndAMoveBringsItBack()
    {
        // Large enough that the pointer can rest on the video between the bars.
        make(Player::Config::makeForDetailPage(), QSize(1280, 720));
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), testsupport::kWindowWaitMs));
        playing();
        m_player->setDisplayMode(Player::Fullscreen);
        QCursor::setPos(m_player->mapToGlobal(QPoint(640, 300)));
        QTRY_COMPARE(QCursor::pos(), m_player->mapToGlobal(QPoint(640, 300)));
        QVERIFY(!m_chrome->cursorOverChrome());
        auto *hide = m_player->findChild<QTimer *>(QStringLiteral("chromeHideTimer"));
        QVERIFY(hide->isActive());
        QMetaObject::invokeMethod(hide, "timeout");
        QCOMPARE(m_chrome->cursorMode(), PlayerChromeWidgets::CursorMode::Hidden);
        QVERIFY(m_chrome->overrideCursorActive());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        QVERIFY(m_chrome->hiddenCursorPoll()->isActive());
        QCOMPARE(m_chrome->hiddenCursorPoll()->interval(), 90);
        QTRY_COMPARE_WITH_TIMEOUT(m_player->chromeOpacity(), 0.0,
                                  20000); // the fade runs slowly on a loaded machine
        // A move event at the same place does not wake the chrome.
        QMouseEvent still(QEvent::MouseMove, QPointF(640, 300), m_player->mapToGlobal(QPointF(640, 300)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_player, &still);
        QCOMPARE(m_player->chromeOpacity(), 0.0);
        // The pointer moves without any event reaching the player: the poll sees it.
        m_player->removeEventFilter(m_chrome);
        QCursor::setPos(m_player->mapToGlobal(QPoint(650, 310)));
        QTRY_COMPARE(m_chrome->cursorMode(), PlayerChromeWidgets::CursorMode::Normal);
        m_player->installEventFilter(m_chrome);
        QVERIFY(!m_chrome->overrideCursorActive());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(m_chrome->isUserActive());
        QTRY_COMPARE(m_player->chromeOpacity(), 1.0);
        QVERIFY(hide->isActive());
        // The inline look never hides the pointer.
        m_player->setDisplayMode(Player::Embedded);
        QMetaObject::invokeMethod(hide, "timeout");
        QCOMPARE(m_chrome->cursorMode(), PlayerChromeWidgets::CursorMode::Normal);
    }

    void chromeStaysWhileThePointerRestsOnIt()
    {
        make(Player::Config::makeForDetailPage());
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), testsupport::kWindowWaitMs));
        playing();
        auto *hide = m_player->findChild<QTimer *>(QStringLiteral("chromeHideTimer"));
        QWidget *bar = m_chrome->controlBar();
        QVERIFY(bar->isVisible());
        QCursor::setPos(bar->mapToGlobal(bar->rect().center()));
        QTRY_COMPARE(QCursor::pos(), bar->mapToGlobal(bar->rect().center()));
        QMouseEvent move(QEvent::MouseMove, QPointF(400, 200), m_player->mapToGlobal(QPointF(400, 200)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_player, &move); // user activity
        QVERIFY(m_chrome->isUserActive());
        QVERIFY(m_chrome->cursorOverChrome());
        hide->stop();
        QMetaObject::invokeMethod(hide, "timeout");
        QCOMPARE(m_player->chromeOpacity(), 1.0);
        QVERIFY(hide->isActive()); // waits another delay
        QCursor::setPos(m_player->mapToGlobal(QPoint(400, 60)));
        QVERIFY(!m_chrome->cursorOverChrome());
        QMetaObject::invokeMethod(hide, "timeout");
        QTRY_COMPARE_WITH_TIMEOUT(m_player->chromeOpacity(), 0.0, 20000);
    }

    void pictureInPicturePollWakesTheChrome()
    {
        make(Player::Config::makeForDetailPage(), QSize(480, 270));
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), testsupport::kWindowWaitMs));
        playing();
        QCursor::setPos(QPoint(1900, 1060));
        QTRY_COMPARE(QCursor::pos(), QPoint(1900, 1060));
        m_chrome->setPipChrome(true);
        QVERIFY(m_chrome->pipCursorPoll()->isActive());
        m_player->hideChromeNow();
        QTRY_COMPARE_WITH_TIMEOUT(m_player->chromeOpacity(), 0.0, 20000);
        // The pointer moves over the window without an event reaching the player.
        m_player->removeEventFilter(m_chrome);
        m_player->surface()->removeEventFilter(m_chrome);
        QCursor::setPos(m_host->mapToGlobal(QPoint(200, 100)));
        QTRY_COMPARE(m_player->chromeOpacity(), 1.0);
        m_player->installEventFilter(m_chrome);
        m_player->surface()->installEventFilter(m_chrome);
        m_chrome->setPipChrome(false);
        QVERIFY(!m_chrome->pipCursorPoll()->isActive());
    }

    void actionMenuKeepsTheChromeAsItIs()
    {
        make(Player::Config::makeForDetailPage());
        playing();
        m_chrome->openActionMenu();
        QTRY_COMPARE_WITH_TIMEOUT(m_player->chromeOpacity(), 0.0, 20000);
        m_player->showChrome();
        QCOMPARE(m_player->chromeOpacity(), 0.0);
        QVERIFY(!m_chrome->controlBar()->isVisible());
    }

    void settingsButtonTogglesTheActionMenu()
    {
        make(Player::Config::makeForDetailPage());
        QPushButton *settings = m_chrome->controlBar()->settingsButton();
        settings->click(); // stopped: nothing to act on
        QVERIFY(!m_chrome->actionMenu()->isVisible());
        playing();
        settings->click();
        PlayerActionMenu *menu = m_chrome->actionMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->size(), QSize(widenedForRows(menu, 270, menu->parentWidget()->width()), 260));
        QCOMPARE(menu->geometry().center(), QRect(0, 0, 800, 450).center());
        QVERIFY(m_chrome->chromeBlockingCardVisible());
        // The menu holds the chrome: no hide is scheduled while it shows.
        m_player->scheduleChromeHide();
        QVERIFY(!m_player->findChild<QTimer *>(QStringLiteral("chromeHideTimer"))->isActive());
        settings->click();
        QVERIFY(!menu->isVisible());
    }

    // Each row of the menu the settings button opens shows its label and its
    // value whole, with room between them, in English, in languages whose
    // label is long (in a player as narrow as a tile's, where the label takes
    // a second line) and in Arabic, where the row is mirrored: the icon and
    // the label at the right, the value at the left. The pixels of the row
    // hold a blank run at least as wide as the gap between the two texts, the
    // label's ink on its side as wide as its widest line and the value's as
    // wide as the value.
    void actionMenuRowsKeepLabelAndValueApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<float>("rate");
        QTest::addColumn<int>("playerWidth");
        QTest::newRow("English, Normal") << QStringLiteral("en-US") << 1.0f << 800;
        QTest::newRow("English, 1.25x") << QStringLiteral("en-US") << 1.25f << 800;
        QTest::newRow("Spanish, Normal") << QStringLiteral("es-ES") << 1.0f << 800;
        QTest::newRow("Russian, Normal") << QStringLiteral("ru-RU") << 1.0f << 800;
        QTest::newRow("Russian, Normal, 350 px") << QStringLiteral("ru-RU") << 1.0f << 350;
        QTest::newRow("Russian, 1.5x, 350 px") << QStringLiteral("ru-RU") << 1.5f << 350;
        QTest::newRow("Arabic, Normal") << QStringLiteral("ar-SA") << 1.0f << 800;
        QTest::newRow("Arabic, 2x, 350 px") << QStringLiteral("ar-SA") << 2.0f << 350;
    }
    void actionMenuRowsKeepLabelAndValueApart()
    {
        QFETCH(QString, language);
        QFETCH(float, rate);
        QFETCH(int, playerWidth);
        i18n::load(language);
        const auto english = qScopeGuard([] { i18n::load(QStringLiteral("en-US")); });
        make(Player::Config::makeForDetailPage(), QSize(playerWidth, playerWidth * 9 / 16));
        playing();
        m_player->setPlaybackRate(rate);
        m_chrome->controlBar()->settingsButton()->click();
        PlayerActionMenu *menu = m_chrome->actionMenu();
        QVERIFY(menu->isVisible());
        ActionRow *row = menu->speedRow();
        QVERIFY(!row->trailingText().isEmpty());
        QVERIFY(m_player->rect().contains(menu->geometry()));
        const bool mirrored = i18n::isRightToLeft(language);
        QCOMPARE(row->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);

        // The drawn row, between its icon and its chevron: the columns that
        // hold ink. The widest blank run among them is the one between the
        // label and the value.
        constexpr int kGap = 12; // at the scale of 1
        const QImage image = row->grab().toImage();
        const QRgb background = image.pixel(image.width() / 2, 1);
        const auto ink = [&](int x) {
            for (int y = 2; y < image.height() - 2; ++y) {
                if (image.pixel(x, y) != background)
                    return true;
            }
            return false;
        };
        int firstInk = -1;
        int lastInk = -1;
        int blankFrom = -1;
        int widestBlank = 0;
        int widestBlankFrom = -1;
        for (int x = 34; x < image.width() - 34; ++x) {
            if (!ink(x)) {
                if (blankFrom < 0)
                    blankFrom = x;
                continue;
            }
            if (firstInk < 0)
                firstInk = x;
            else if (blankFrom >= 0 && x - blankFrom > widestBlank) {
                widestBlank = x - blankFrom;
                widestBlankFrom = blankFrom;
            }
            lastInk = x;
            blankFrom = -1;
        }
        const int leftInk = widestBlankFrom - firstInk;
        const int rightInk = lastInk + 1 - (widestBlankFrom + widestBlank);
        const QString drawn =
            QStringLiteral(
                "%1 | %2: widest blank %3 px, ink %4 px at the left, %5 px at the right, row %6 px")
                .arg(row->text(), row->trailingText())
                .arg(widestBlank)
                .arg(leftInk)
                .arg(rightInk)
                .arg(row->width());
        QVERIFY2(widestBlank >= kGap, qPrintable(drawn));
        // The label is drawn whole: on one line, or broken between its words.
        const QFontMetrics metrics(ui::type::labelMedium());
        const int labelWidth = metrics.horizontalAdvance(row->text());
        const int valueWidth = metrics.horizontalAdvance(row->trailingText());
        const QString shown = row->textPlaces(row->width()).shownLabel;
        QVERIFY2(!shown.contains(QChar(0x2026)), qPrintable(shown));
        QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), row->text());
        int widestLine = 0;
        for (const QString &line : shown.split(QLatin1Char('\n')))
            widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
        if (playerWidth >= 800)
            QCOMPARE(widestLine, labelWidth);
        const int labelInk = mirrored ? rightInk : leftInk;
        const int valueInk = mirrored ? leftInk : rightInk;
        QVERIFY2(labelInk >= widestLine - 3 && labelInk <= widestLine + 3, qPrintable(drawn));
        QVERIFY2(valueInk >= valueWidth - 3 && valueInk <= valueWidth + 3, qPrintable(drawn));
        // A row without a value starts its label beside its icon too: at the
        // right in a mirrored row.
        for (ActionRow *plain : {menu->statsRow(), menu->settingsRow()}) {
            const QImage rowImage = plain->grab().toImage();
            const QRgb rowBackground = rowImage.pixel(rowImage.width() / 2, 1);
            int first = -1;
            int last = -1;
            for (int x = 34; x < rowImage.width() - 34; ++x) {
                for (int y = 2; y < rowImage.height() - 2; ++y) {
                    if (rowImage.pixel(x, y) != rowBackground) {
                        first = first < 0 ? x : first;
                        last = x;
                        break;
                    }
                }
            }
            const QString where = QStringLiteral("%1: ink from %2 to %3 of %4 px")
                                      .arg(plain->text())
                                      .arg(first)
                                      .arg(last)
                                      .arg(rowImage.width());
            constexpr int kLabelFromIcon = 43; // the icon's room, at the scale of 1
            if (mirrored)
                QVERIFY2(last >= rowImage.width() - kLabelFromIcon - 3, qPrintable(where));
            else
                QVERIFY2(first >= 0 && first <= kLabelFromIcon + 3, qPrintable(where));
        }
        savePictures(QStringLiteral("action-menu-%1-%2px-%3x").arg(language).arg(playerWidth).arg(rate));
    }

    void cardsOpenedFromTheMenuReturnToIt()
    {
        make(Player::Config::makeForDetailPage());
        playing();
        m_chrome->openActionMenu();
        PlayerActionMenu *menu = m_chrome->actionMenu();
        QTest::mouseClick(menu->statsRow(), Qt::LeftButton);
        QVERIFY(!menu->isVisible());
        QVERIFY(m_chrome->streamInfoOverlay()->isVisible());
        m_chrome->streamInfoOverlay()->close();
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu->settingsRow(), Qt::LeftButton);
        QVERIFY(m_chrome->videoSettingsOverlay()->isVisible());
        m_chrome->videoSettingsOverlay()->close();
        QTRY_VERIFY(menu->isVisible());
        // Opened from the control bar, the card does not lead back.
        m_chrome->controlBar()->infoButton()->click();
        QVERIFY(m_chrome->streamInfoOverlay()->isVisible());
        m_chrome->streamInfoOverlay()->close();
        QCoreApplication::processEvents();
        QVERIFY(!menu->isVisible());
    }

    void menuChangesRateAndDelays()
    {
        make(Player::Config::makeForDetailPage());
        playing();
        TrackDelayStore::instance().clearAll();
        QSignalSpy rates(m_player, &Player::playbackRateChanged);
        m_chrome->openActionMenu();
        PlayerActionMenu *menu = m_chrome->actionMenu();
        QVERIFY(menu->speedRow()->isEnabled());
        QVERIFY(menu->trackDelayRow()->isEnabled());
        QTest::mouseClick(menu->speedRow(), Qt::LeftButton);
        QTest::mouseClick(menu->speedRows().at(3), Qt::LeftButton);
        QCOMPARE(m_player->rate(), 1.5f);
        QCOMPARE(rates.size(), 1);
        QCOMPARE(rates.at(0).at(0).toFloat(), 1.5f);
        menu->close();
        m_chrome->openActionMenu();
        QCOMPARE(menu->speedRow()->trailingText(), QStringLiteral("1.5×"));
        QTest::mouseClick(menu->trackDelayRow(), Qt::LeftButton);
        QTest::mouseClick(menu->audioDelayField()->plusButton(), Qt::LeftButton);
        QTest::mouseClick(menu->subtitleDelayField()->minusButton(), Qt::LeftButton);
        const QString key = m_player->context().url;
        QCOMPARE(TrackDelayStore::instance().audioMs(key), 50);
        QCOMPARE(TrackDelayStore::instance().subtitleMs(key), -500);
        // The next opening shows the stored delays.
        menu->close();
        m_chrome->openActionMenu();
        QCOMPARE(menu->audioDelayField()->label()->text(), QStringLiteral("+50 ms"));
        TrackDelayStore::instance().clearAll();
    }

    void playPauseFlashes()
    {
        make(Player::Config::makeForDetailPage());
        playing();
        QCOMPARE(m_player->state(), Player::Playing);
        m_chrome->onPlayPauseClicked();
        PlayPauseFlash *flash = m_chrome->playPauseFlash();
        QVERIFY(flash->isVisible());
        QVERIFY(flash->showsPause());
        QVERIFY(!flash->isLarge());
        QCOMPARE(flash->geometry().center(), QRect(0, 0, 800, 450).center());
        // No flash while a card covers the video.
        flash->hide();
        m_chrome->onInfoClicked();
        m_chrome->onPlayPauseClicked();
        QVERIFY(!flash->isVisible());
    }

    void skipButtonsPlacement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<QRect>("back");
        QTest::addColumn<QRect>("forward");
        QTest::newRow("inline 400x300")
            << QSize(400, 300) << false << QRect(20, 98, 56, 56) << QRect(324, 98, 56, 56);
        QTest::newRow("fullscreen 1920x1080")
            << QSize(1920, 1080) << true << QRect(96, 406, 96, 96) << QRect(1728, 406, 96, 96);
    }
    void skipButtonsPlacement()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fullscreen);
        QFETCH(QRect, back);
        QFETCH(QRect, forward);
        make(Player::Config::makeForDetailPage(), size);
        if (fullscreen) {
            m_player->setDisplayMode(Player::Fullscreen);
            m_player->setGeometry(QRect(QPoint(), size));
        }
        m_chrome->layoutChildren();
        QCOMPARE(m_chrome->skipBackButton()->geometry(), back);
        QCOMPARE(m_chrome->skipForwardButton()->geometry(), forward);
    }

    void skipButtonsShowForFiniteStreamsAndSeek()
    {
        make(Player::Config::makeForDetailPage());
        Player::Timing timing;
        timing.skipButtonsDelayMs = 1;
        m_player->setTimingForTesting(timing);
        playing();
        emit m_player->surface()->durationChanged(600);
        emit m_player->surface()->seekableChanged(true);
        QTRY_VERIFY(m_chrome->skipForwardButton()->isVisible());
        QVERIFY(m_chrome->skipBackButton()->isVisible());
        QSignalSpy seeks(m_player, &Player::userSeeked);
        QTest::mouseClick(m_chrome->skipForwardButton(), Qt::LeftButton);
        QCOMPARE(seeks.size(), 1);
        QCOMPARE(seeks.at(0).at(0).toDouble(), 10.0);
        // A card hides them.
        m_chrome->onInfoClicked();
        QVERIFY(!m_chrome->skipForwardButton()->isVisible());
    }

    void resumeOfferOnPlay()
    {
        make(Player::Config::makeForDetailPage());
        PlaybackContext c;
        c.url = QStringLiteral("http://127.0.0.1:9/movie.mp4");
        c.kind = 1;
        c.resumeSeconds = 1834.5;
        const int opens = m_opens;
        m_player->play(c);
        QTRY_COMPARE(m_opens, opens + 1);
        emit m_player->surface()->durationChanged(2700);
        emit m_player->surface()->playingStarted();
        ResumeOverlay *card = m_chrome->resumeOverlay();
        QVERIFY(card->isVisible());
        QCOMPARE(card->bodyLabel()->text(), QStringLiteral("You left off at 00:30:34."));
        QCOMPARE(card->width(), 420);
        QVERIFY(!m_chrome->chromeBlockingCardVisible());
        QSignalSpy declined(m_player, &Player::resumeDeclined);
        QTest::mouseClick(card->continueButton(), Qt::LeftButton);
        QVERIFY(!card->isVisible());
        QCOMPARE(declined.size(), 0);

        // A new offer left alone is declined.
        m_player->stop();
        c.url = QStringLiteral("http://127.0.0.1:9/other.mp4");
        m_player->play(c);
        QTRY_COMPARE(m_opens, opens + 2);
        emit m_player->surface()->playingStarted();
        QVERIFY(card->isVisible());
        for (int i = 0; i < 10; ++i)
            QMetaObject::invokeMethod(card->countdownTimer(), "timeout");
        QVERIFY(!card->isVisible());
        QCOMPARE(declined.size(), 1);
    }

    void endedCardOffersReplay()
    {
        make(Player::Config::makeForDetailPage());
        playing(1);
        emit m_player->surface()->streamEndReached();
        QCOMPARE(m_player->state(), Player::Ended);
        PlayerEndedOverlay *card = m_chrome->endedOverlay();
        QVERIFY(card->isVisible());
        QCOMPARE(card->width(), 400);
        QVERIFY(m_chrome->chromeBlockingCardVisible());
        QSignalSpy restart(m_player, &Player::restartRequested);
        QTest::mouseClick(card->replayButton(), Qt::LeftButton);
        QCOMPARE(restart.size(), 1);
        QVERIFY(!card->isVisible());
    }

    void presetsWithoutEndedCard()
    {
        make(Player::Config::makeForLivePreview());
        QCOMPARE(m_chrome->endedOverlay(), nullptr);
        QVERIFY(!m_chrome->hasCard(PlayerChrome::Card::Ended));
        QVERIFY(m_chrome->hasCard(PlayerChrome::Card::Resume));
        QVERIFY(m_chrome->hasCard(PlayerChrome::Card::ActionMenu));
        QVERIFY(m_chrome->hasCard(PlayerChrome::Card::SkipButtons));
    }

    void titleReadableInDarkThemes_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::addColumn<int>("preset");
        for (int i = 0; i < theme::themeCount(); ++i) {
            const theme::Theme *t = theme::themeAt(i);
            if (t->appearance != 1)
                continue;
            QTest::addRow("%s multi-screen", t->key) << QString::fromLatin1(t->key) << 1;
            QTest::addRow("%s fullscreen", t->key) << QString::fromLatin1(t->key) << 2;
        }
    }
    void titleReadableInDarkThemes()
    {
        QFETCH(QString, themeKey);
        QFETCH(int, preset);
        theme::previewThemeSelection(themeKey);
        QCOMPARE(QString::fromLatin1(theme::roles()->key), themeKey);
        make(preset == 1 ? Player::Config::makeForMultiScreen() : Player::Config::makeForDetailPage());
        if (preset == 2)
            m_player->setDisplayMode(Player::Fullscreen);
        m_player->setTitle(QStringLiteral("News"));
        QTRY_VERIFY(m_chrome->topChrome()->isVisible());
        QTest::qWait(0);

        // What the viewer sees: the chrome drawn over the (black) video.
        QLabel *title = m_chrome->titleLabel();
        QVERIFY(QTest::qWaitForWindowExposed(m_player->window(), testsupport::kWindowWaitMs));
        const QImage shot = m_player->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r(title->mapTo(m_player, QPoint(0, 0)), title->size());
        // The gradient behind the title, where no glyph is (the label is wider
        // than its text), and the text colour the label paints with.
        const QColor behind = shot.pixelColor(r.right() - 2, r.center().y());
        title->ensurePolished();
        const QColor text = title->palette().color(QPalette::WindowText);
        const double ratio = contrastRatio(text, behind);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(
                     QStringLiteral("%1 on %2: %3:1").arg(text.name(), behind.name()).arg(ratio, 0, 'f', 2)));
        // The glyphs really are drawn in that colour somewhere in the label.
        bool drawn = false;
        for (int y = r.top(); y <= r.bottom() && !drawn; ++y)
            for (int x = r.left(); x < r.left() + r.width() / 2 && !drawn; ++x)
                drawn = contrastRatio(shot.pixelColor(x, y), text) < 1.2;
        QVERIFY(drawn);
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void inlineLookAfterPictureInPicture()
    {
        // The live preview has no top bar inline; picture-in-picture has one.
        make(Player::Config::makeForLivePreview());
        playing(0);
        QVERIFY(!m_chrome->topChrome()->isVisible());
        m_player->setPipChrome(true);
        QTRY_VERIFY(m_chrome->topChrome()->isVisible());
        // Back inline with the chrome still shown: the top bar goes.
        m_player->setPipChrome(false);
        QVERIFY(!m_chrome->topChrome()->isVisible());
        QVERIFY(!m_chrome->closeButton()->isVisible());
    }

    void closingMovesThePlayerToIdle()
    {
        make(Player::Config::makeForMultiScreen());
        playing(0);
        QCOMPARE(m_player->state(), Player::Playing);
        QVERIFY(m_chrome->closeButton()->isVisible());
        m_chrome->closeButton()->click();
        QCOMPARE(m_player->state(), Player::Idle);
        QCOMPARE(m_player->displayMode(), Player::Hidden);
    }

    void idlePlayerOffersPlay()
    {
        make(Player::Config::makeForDetailPage());
        playing(2);
        emit m_player->surface()->pausedChanged(false);
        QVERIFY(!m_chrome->controlBar()->isPaused());
        // A playlist switch resets the player: nothing plays, the button
        // offers Play.
        m_player->resetToIdle();
        QCOMPARE(m_player->state(), Player::Idle);
        QVERIFY(m_chrome->controlBar()->isPaused());
        // A new play shows Pause at once.
        playing(2);
        QVERIFY(!m_chrome->controlBar()->isPaused());
    }

    void fullscreenLookScalesTheCards()
    {
        make(Player::Config::makeForDetailPage());
        m_player->setDisplayMode(Player::Fullscreen);
        QCOMPARE(m_chrome->trackOverlay()->scale(), 1.1);
        QCOMPARE(m_chrome->actionMenu()->scale(), 1.1);
        QCOMPARE(m_chrome->resumeOverlay()->scale(), 1.1);
        QCOMPARE(m_chrome->endedOverlay()->scale(), 1.1);
        QCOMPARE(m_chrome->closeButton()->width(), 45);
        QCOMPARE(m_chrome->controlBar()->height(), 246);
        m_player->setDisplayMode(Player::Embedded);
        QCOMPARE(m_chrome->trackOverlay()->scale(), 1.0);
        QVERIFY(!m_chrome->topChrome()->isVisible()); // the top bar is off inline in this preset
    }
};

QTEST_MAIN(tst_PlayerChrome)
#include "tst_playerchrome.moc"
