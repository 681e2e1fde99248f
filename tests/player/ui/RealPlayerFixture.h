#pragma once

#include "RecordingChrome.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/PlaybackContext.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>

#include <memory>

namespace playertest {

// What the tests of the player on the real engine build for each test: an
// isolated home, libVLC with a sound output that plays nothing (test machines
// have no sound card), the player's log captured, a loopback stream server,
// and on demand a live-preview player whose chrome records what it is told.
// A test class derives from it next to QObject and calls setUpRealPlayer()
// from its init() and tearDownRealPlayer() from its cleanup().
class RealPlayerFixture
{
protected:
    // False when the loopback server could not listen.
    bool setUpRealPlayer()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
        m_log = std::make_unique<testsupport::LogCapture>();
        m_server = std::make_unique<testsupport::HttpServer>();
        return m_server->isListening();
    }

    // The engine is shut down before the player goes, and the server only
    // after both: a stream still open must not outlive its server.
    void tearDownRealPlayer()
    {
        if (m_player)
            m_player->shutdownEngine();
        m_player.reset();
        m_chrome = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
        m_log.reset();
        m_home.reset();
    }

    player::Player *makePlayer()
    {
        m_player = std::make_unique<player::Player>(player::Player::Config::makeForLivePreview());
        auto chrome = std::make_unique<RecordingChrome>();
        m_chrome = chrome.get();
        m_player->setChrome(std::move(chrome));
        m_player->resize(480, 270);
        return m_player.get();
    }

    // A live channel at `path` of the loopback server.
    player::PlaybackContext live(const QString &path) const
    {
        player::PlaybackContext c;
        c.url = m_server->url(path).toString();
        c.title = path.mid(1);
        c.kind = 0;
        return c;
    }

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::LogCapture> m_log;
    std::unique_ptr<testsupport::HttpServer> m_server;
    std::unique_ptr<player::Player> m_player;
    RecordingChrome *m_chrome = nullptr;
};

} // namespace playertest
