#pragma once

#include "DemoAccount.h"
#include "DemoArtwork.h"
#include "DemoClips.h"
#include "DemoProvider.h"

#include "support/AccountStandIn.h"

#include <memory>

namespace demo {

// Everything the demo runs on loopback: the signing account service with the
// demo account and its playlists, the Xtream Codes provider with its streams
// and guide, the artwork server (which also serves one movie's trailer), and
// the speed-test service on the account service's server. Starting it points
// the test copy of the account service's built-in values (which only the demo
// and the tests link) at the account service and its speed test; the shipping
// program has no such switch.
//
// The servers take the ports this demo home used before (see DemoPorts), so
// the playlists keep their addresses from run to run. The streams play the
// clips of `clipsFolder`; prepareClips() makes the missing ones.
class DemoServices
{
public:
    // home: the demo home whose ports are kept; empty keeps none.
    DemoServices(const QString &home, const QString &clipsFolder, const DemoCatalogueSize &size = {});
    ~DemoServices();

    // Whether every server listens.
    bool isRunning() const;
    // Points the test copy of the built-in values at these services (the
    // constructor does; tests with a second set of services call it again).
    void makeCurrent();
    // Points the program at an account service that nobody answers (a
    // loopback port just given up), as a machine without a network sees it:
    // the dashboard then offers offline mode. The provider stays reachable.
    void makeAccountServiceUnreachable();
    // What a person needs to know, one line each: the account and the servers.
    QStringList banner() const;
    // Sentences about ports that had to change since the last run (another
    // program held them); empty when every server has its old port.
    QStringList portNotices() const { return m_portNotices; }

    // Makes the clips that are missing (see DemoClips::prepare).
    bool prepareClips(const DemoClips::Progress &progress = {}) { return m_clips.prepare(progress); }
    const DemoClips &clips() const { return m_clips; }

    // The movie (index in the catalogue) whose trailer the artwork server serves.
    static constexpr int kTrailerMovie = 0;

    testsupport::AccountStandIn &accountService() { return m_accountService; }
    DemoProvider &provider() { return *m_provider; }
    DemoArtwork &artwork() { return *m_artwork; }
    DemoAccount &account() { return *m_account; }

private:
    void serveSpeedTest();
    void serveTrailer();

    DemoClips m_clips;
    QStringList m_portNotices;
    testsupport::AccountStandIn m_accountService;
    // Stopped first: its pictures are named from the provider's catalogue.
    std::unique_ptr<DemoArtwork> m_artwork;
    std::unique_ptr<DemoProvider> m_provider;
    std::unique_ptr<DemoAccount> m_account;
};

} // namespace demo
