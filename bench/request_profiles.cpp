// Request profiles and lock checks on hot paths: the image cache asks for the
// artwork profile of the active playlist for every image while a grid scrolls,
// and the category browser checks the lock of every category it lists.
#include "core/config/ConnectionConfig.h"
#include "core/config/ForcedUserAgents.h"
#include "core/net/Profiles.h"
#include "core/parental/ParentalLocks.h"

#include "BenchSupport.h"

#include "support/TestHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    testsupport::TestHome home;

    // A settings file as a user with many playlists has it.
    constexpr int kPlaylists = 40;
    for (int p = 0; p < kPlaylists; ++p) {
        iptv::connection_config::Settings s;
        s.uaImages = QStringLiteral("Agent-%1/1.0").arg(p);
        s.timeoutImages = 5 + p % 7;
        s.timeoutXtream = 30;
        s.allowInvalidCerts = p % 5 == 0;
        iptv::connection_config::save(QStringLiteral("playlist-%1").arg(p), s);
    }
    iptv::forced_ua::store({QStringLiteral("Forced/1"), QString(), QString(), QString()});

    const QString active = QStringLiteral("playlist-7");
    constexpr int kProfiles = 10000;
    QElapsedTimer t;
    t.start();
    qint64 checksum = net::profiles::images(active).timeoutMs;
    bench::printFigure("images_profile_first", double(t.nsecsElapsed()) / 1e6, "ms");
    t.restart();
    for (int i = 0; i < kProfiles; ++i)
        checksum += net::profiles::images(active).timeoutMs;
    const double profilesMs = double(t.nsecsElapsed()) / 1e6;
    bench::printFigure("images_profiles_10k_total", profilesMs, "ms");
    bench::printFigure("images_profile_each", profilesMs * 1000.0 / kProfiles, "us");

    // 3000 categories of one playlist, every third one locked.
    constexpr int kCategories = 3000;
    QStringList identities;
    QStringList locked;
    for (int c = 1; c <= kCategories; ++c) {
        const QString id = parental::categoryIdentity(QStringLiteral("live"), c, QString(), true);
        identities << id;
        if (c % 3 == 0)
            locked << id;
    }
    QSettings().setValue(QStringLiteral("parental/locks/playlist-7/api"), locked);

    constexpr int kChecks = 10000;
    t.restart();
    int lockedCount = 0;
    for (int i = 0; i < kChecks; ++i)
        lockedCount += parental::isLocked(active, true, identities.at(i % kCategories)) ? 1 : 0;
    const double checksMs = double(t.nsecsElapsed()) / 1e6;
    bench::printFigure("lock_checks_10k_over_3k_total", checksMs, "ms");
    bench::printFigure("lock_check_each", checksMs * 1000.0 / kChecks, "us");

    // A change in between: the next check reads the list again.
    t.restart();
    parental::setLocked(active, true, identities.first(), true);
    const bool first = parental::isLocked(active, true, identities.first());
    bench::printFigure("lock_change_then_check", double(t.nsecsElapsed()) / 1e6, "ms");

    std::printf("checksum: %lld %d %d\n", static_cast<long long>(checksum), lockedCount, first ? 1 : 0);
    return 0;
}
