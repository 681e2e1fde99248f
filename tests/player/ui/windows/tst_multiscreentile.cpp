// One multi-screen tile with its real player, whose opens are recorded
// instead of reaching the engine: construction, the live context it plays,
// restarts, the requests it relays, the one-time shutdown and the stopped
// placeholder.
#include "MultiScreenTestTickets.h"
#include "core/i18n/Language.h"
#include "kit/theme/ThemeSelection.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using player::MultiScreenTicket;
using player::MultiScreenTile;
using player::Player;

// Drives one tile directly, without the window around it. init() builds the tile from a ticket and
// puts a recorder in place of the player's surface open, so a case can compare what was asked for
// with that ticket. Cases then call the tile's methods or emit the player's signals and read the
// player's context, the recorded addresses and the captured log.
class TestMultiScreenTile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
    }

    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_log = std::make_unique<testsupport::LogCapture>();
        m_ticket = multiscreentest::ticket(QStringLiteral("News 24"),
                                           {QStringLiteral(":network-caching=1000")}, QStringLiteral("news"));
        // Building the tile starts nothing: the cases that need playback call start() themselves,
        // after the recorder below is in place.
        m_tile = std::make_unique<MultiScreenTile>(m_ticket);
        m_opens.clear();
        // Installed before any start(), or the first open would go to the engine and be missing
        // from m_opens.
        m_tile->player()->setSurfaceOpenForTesting(
            [this](const QString &url, const QString &, const QStringList &) { m_opens.append(url); });
        m_tile->resize(640, 360);
    }

    void cleanup()
    {
        // The tile goes first, while the log still captures and m_opens, which the recorder writes
        // to, still exists.
        m_tile.reset();
        m_log.reset();
        m_home.reset();
    }

    void construction()
    {
        QCOMPARE(m_tile->objectName(), QStringLiteral("MultiScreenTile"));
        QCOMPARE(m_tile->frameShape(), QFrame::NoFrame);
        QCOMPARE(m_tile->palette().color(QPalette::Window), QColor(Qt::black));
        Player *p = m_tile->player();
        QCOMPARE(p->parentWidget(), m_tile.get());
        QCOMPARE(p->title(), QStringLiteral("News 24"));
        auto *chrome = player::PlayerChromeWidgets::of(p);
        QVERIFY(chrome);
        QCOMPARE(chrome->badgeLabel()->text(), QStringLiteral("Home"));
        QVERIFY(!p->config().keyboardShortcuts);
        QVERIFY(!p->config().castAllowed);
        QVERIFY(p->config().independentVolume);
        // Built, not playing.
        QCOMPARE(p->state(), Player::Idle);
    }

    void startPlaysTheTicketAsLive()
    {
        // The context is in place as soon as start() returns, but the surface is opened later.
        // That is why the fields are compared at once and the open is waited for.
        m_tile->start();
        const player::PlaybackContext &c = m_tile->player()->context();
        QCOMPARE(c.url, m_ticket.url);
        QCOMPARE(c.title, m_ticket.name);
        QCOMPARE(c.kind, 0);
        QCOMPARE(c.settingsScope, QStringLiteral("pl1"));
        QCOMPARE(c.mediaOptions, m_ticket.mediaOptions);
        QVERIFY(m_log->contains(QStringLiteral("tile play name=\"News 24\" playlist=\"Home\"")));
        QTRY_COMPARE(m_opens.size(), 1);
    }

    void restartRequestPlaysTheSameTicketAgain()
    {
        m_tile->start();
        QTRY_COMPARE(m_opens.size(), 1);
        // Emits what the player would send when asked to restart. The tile answers by playing its
        // stored ticket, so no address is passed along.
        emit m_tile->player()->restartRequested();
        QVERIFY(m_log->contains(QStringLiteral("tile restart name=\"News 24\"")));
        // The recorder keeps the first open as well, so the restart is entry 1 and the total is 2.
        QTRY_COMPARE(m_opens.size(), 2);
        QCOMPARE(m_opens.at(1), m_ticket.url);
        QCOMPARE(m_tile->player()->context().url, m_ticket.url);
    }

    void playerRequestsBecomeTileSignals()
    {
        QSignalSpy remove(m_tile.get(), &MultiScreenTile::removeRequested);
        QSignalSpy fullscreen(m_tile.get(), &MultiScreenTile::fullscreenRequested);
        m_tile->start();
        emit m_tile->player()->closeRequested();
        emit m_tile->player()->fullscreenToggleRequested();
        QCOMPARE(remove.count(), 1);
        // The signal carries the tile itself, so a receiver with several tiles knows which one
        // asked.
        QCOMPARE(remove.at(0).at(0).value<MultiScreenTile *>(), m_tile.get());
        QCOMPARE(fullscreen.count(), 1);
        // The close button alone stops nothing.
        QVERIFY(!m_tile->isShutDown());
        QVERIFY(!m_tile->player()->isShutDown());
    }

    void shutdownRunsOnce()
    {
        m_tile->start();
        m_tile->shutdown();
        QVERIFY(m_tile->isShutDown());
        QVERIFY(m_tile->player()->isShutDown());
        // The second call must change nothing: both the tile's own line and the engine's shutdown
        // line still count 1.
        m_tile->shutdown();
        QCOMPARE(m_log->count(QStringLiteral("tile shutdown name=\"News 24\"")), 1);
        QCOMPARE(m_log->count(QStringLiteral("shutdown engine")), 1);
    }

    void stoppedPlaceholderIsBuiltOnce()
    {
        theme::setThemeSelection(QStringLiteral("dark"));
        m_tile->show();
        // The placeholder is built on first need, so until then the getter returns null and
        // callers have to check for it.
        QVERIFY(!m_tile->stoppedPlaceholder());
        m_tile->retranslateStoppedCaption(); // nothing to set yet
        m_tile->showStoppedPlaceholder();
        QWidget *first = m_tile->stoppedPlaceholder();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!m_tile->player()->isVisible());
        QCOMPARE(m_tile->stoppedCaption()->text(), QStringLiteral("Stream stopped"));
        // Light on the black backdrop whatever the theme.
        m_tile->stoppedCaption()->ensurePolished();
        QVERIFY(qGray(m_tile->stoppedCaption()->palette().color(QPalette::WindowText).rgb()) > 200);
        // The player keeps place 0 in the layout, and the placeholder comes after it.
        QCOMPARE(m_tile->layout()->indexOf(first), 1);
        m_tile->showStoppedPlaceholder();
        QCOMPARE(m_tile->stoppedPlaceholder(), first);
        // Searching by name also finds a second placeholder that was built but not handed out by
        // the getter.
        QCOMPARE(m_tile->findChildren<QWidget *>(QStringLiteral("MultiScreenTileStopped")).size(), 1);
        // Emptied first, so the text compared below can only come from the retranslation.
        m_tile->stoppedCaption()->setText(QString());
        m_tile->retranslateStoppedCaption();
        QCOMPARE(m_tile->stoppedCaption()->text(), QStringLiteral("Stream stopped"));
        // The selection is global to the program, so the dark theme would otherwise stay on for
        // what runs next.
        theme::setThemeSelection(QStringLiteral("light"));
    }

private:
    // Declared in the order they are set up, so destruction takes the tile before the log and the
    // log before the home.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
    MultiScreenTicket m_ticket;
    std::unique_ptr<MultiScreenTile> m_tile;
    QStringList m_opens;
};

QTEST_MAIN(TestMultiScreenTile)
#include "tst_multiscreentile.moc"
