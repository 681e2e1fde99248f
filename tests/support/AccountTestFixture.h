#pragma once

#include "backend/ApiClient.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestValues.h"
#include "support/TestHome.h"

#include <memory>

namespace testsupport {

// Everything one account-client test needs: its own home, the built-in test values reset, a
// stand-in as the default server and a fresh client. Header only: the client lives in the
// backend library, which only the backend tests link.
struct AccountTestFixture
{
    TestHome home;
    AccountStandIn standIn;
    std::unique_ptr<ApiClient> client;

    AccountTestFixture()
    {
        resetAccountTestValues();
        standIn.makeDefault();
        client = std::make_unique<ApiClient>();
    }
};

} // namespace testsupport
