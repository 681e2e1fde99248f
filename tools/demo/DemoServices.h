#pragma once

#include "DemoAccount.h"
#include "DemoArtwork.h"
#include "DemoProvider.h"

#include "support/AccountStandIn.h"

#include <memory>

namespace demo {

// Everything the demo runs on loopback: the signing account service with the
// demo account and its playlists, the Xtream Codes provider with its streams
// and guide, and the artwork server. Starting it points the test copy of the
// account service's built-in values (which only the demo and the tests link)
// at the account service; the shipping program has no such switch.
class DemoServices
{
public:
    // warmChannels: how many of the first channels get their clips made in
    // the background at once (a person opens those first; tests need none).
    explicit DemoServices(const DemoCatalogueSize &size = {}, int warmChannels = 12);
    ~DemoServices();

    // Whether every server listens.
    bool isRunning() const;
    // What a person needs to know, one line each: the account and the servers.
    QStringList banner() const;

    testsupport::AccountStandIn &accountService() { return m_accountService; }
    DemoProvider &provider() { return *m_provider; }
    DemoArtwork &artwork() { return *m_artwork; }
    DemoAccount &account() { return *m_account; }

private:
    testsupport::AccountStandIn m_accountService;
    // Stopped first: its pictures are named from the provider's catalogue.
    std::unique_ptr<DemoArtwork> m_artwork;
    std::unique_ptr<DemoProvider> m_provider;
    std::unique_ptr<DemoAccount> m_account;
};

} // namespace demo
