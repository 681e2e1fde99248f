#pragma once

#include "backend/AppleOAuth.h"
#include "support/AccountBrowser.h"
#include "support/TestHome.h"

#include <QSignalSpy>

namespace testsupport {

// One Apple browser sign-in listening on its loopback port: its own home, a
// caught browser, spies on the three outcomes and the flow started against an
// unused base (the start page is only caught, never fetched). Header only: the
// flow lives in the backend library, which only the backend tests link.
struct AppleFlowFixture
{
    TestHome home;
    AccountUrlCatcher browser;
    AppleOAuth flow;
    QSignalSpy code{&flow, &AppleOAuth::codeReceived};
    QSignalSpy cancelled{&flow, &AppleOAuth::cancelled};
    QSignalSpy failed{&flow, &AppleOAuth::failed};

    AppleFlowFixture() { flow.start(QStringLiteral("http://127.0.0.1:9")); }
};

} // namespace testsupport
