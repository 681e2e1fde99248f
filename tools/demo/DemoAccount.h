#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>

namespace testsupport {
class AccountStandIn;
}

namespace demo {

// The one account of the demo's account service. Printed at start and
// pre-filled on the sign-in page; any other e-mail or password is refused.
inline const QString kDemoEmail = QStringLiteral("demo@lumivex.test");
inline const QString kDemoPassword = QStringLiteral("lumivex-demo");

// The provider account the demo playlists use, and the password of the same
// user's old account, which the provider answers as expired.
inline const QString kProviderUser = QStringLiteral("demo");
inline const QString kProviderPassword = QStringLiteral("demo-pass");
inline const QString kExpiredPassword = QStringLiteral("expired-pass");
// What the provider says about the expired account.
inline const QString kExpiredMessage = QStringLiteral("Your demo subscription has ended");
// The lock password of the locked playlist.
inline const QString kLockPassword = QStringLiteral("1234");

// The demo playlists the account service lists, in their order.
enum class DemoPlaylist { Xtream = 1, M3u = 2, Locked = 3, Expired = 4 };
QString publicIdOf(DemoPlaylist playlist);

// Answers every call of the account client the way the real service would for
// one signed-in user: sign-in with the demo account only, the profile, the
// playlist list (four demo playlists, kept in memory so adding, editing and
// deleting in the program work for the run), and a version check that finds
// the running version current.
class DemoAccount
{
public:
    // providerBase: "http://127.0.0.1:<port>" of the demo provider.
    DemoAccount(testsupport::AccountStandIn &service, const QString &providerBase);

    static QJsonObject user();
    QJsonArray playlists() const;

private:
    void install();
    QJsonObject makePlaylist(int id, const QString &publicId, const QString &name, const QString &password,
                             bool apiSupport, const QString &lock) const;

    testsupport::AccountStandIn &m_service;
    QString m_providerBase;
    mutable QMutex m_mutex;
    QJsonArray m_playlists;
    int m_nextId = 100;
};

} // namespace demo
