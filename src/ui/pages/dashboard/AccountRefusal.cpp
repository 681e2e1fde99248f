/*
 * Turns a playlist URL into the parameters for a provider account check, and the provider's answer
 * into a yes or no and a text for the user. connectionParams takes its credentials from
 * credentialsOf; isOpenable judges the answer and refusalFor words a refusal. Both read the
 * optional fields with the same defaults, so a missing auth or status counts against the account.
 * No state is kept between calls.
 */
#include "ui/pages/dashboard/AccountRefusal.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace account_check {

namespace {

// Free functions have no QObject context to translate in, so the context "account_check" is given
// by hand; translations are looked up under that name.
QString tr(const char *text)
{
    return QCoreApplication::translate("account_check", text);
}

} // namespace

Credentials credentialsOf(const QString &playlistUrl)
{
    const QUrl url(playlistUrl, QUrl::TolerantMode);
    const QUrlQuery query(url);
    return {query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded),
            query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded)};
}

xtreamcodes::Client::ConnectionParams connectionParams(const QString &playlistUrl, const QString &publicId)
{
    const QUrl url(playlistUrl, QUrl::TolerantMode);
    const Credentials credentials = credentialsOf(playlistUrl);
    xtreamcodes::Client::ConnectionParams params;
    params.server = QStringLiteral("%1://%2").arg(url.scheme(), url.host(QUrl::FullyDecoded));
    params.port = url.port() >= 1 ? QString::number(url.port()) : QString();
    params.username = credentials.username;
    params.password = credentials.password;
    params.profileKey = publicId;
    return params;
}

bool isOpenable(const xtreamcodes::UserInfo &userInfo)
{
    const bool authorised = userInfo.auth.value_or(false);
    const QString status = userInfo.status.value_or(QString()).trimmed();
    return authorised && status.compare(QStringLiteral("Active"), Qt::CaseInsensitive) == 0;
}

// Expects an answer that isOpenable turned down: an authorised "Active" account would fall into
// the last branch and be described as not active.
Refusal refusalFor(const xtreamcodes::UserInfo &userInfo)
{
    const QString status = userInfo.status.value_or(QString()).trimmed();
    const auto is = [&status](const char *word) {
        return status.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    Refusal refusal;
    // Tested before the status, so an unauthorised answer is reported as rejected credentials even
    // when its status says "Expired".
    if (!userInfo.auth.value_or(false)) {
        refusal = {
            tr("Credentials rejected"),
            tr("The provider rejected this playlist's username and password.\n\nOpen the playlist's edit "
               "menu and double-check the credentials, or contact your provider if you believe they should "
               "still work.")};
    } else if (is("Expired")) {
        QString message;
        // Without a valid date the sentence about the end is left out and only the advice to renew
        // remains.
        if (userInfo.expDate && userInfo.expDate->isValid()) {
            const QString when = QLocale::system().toString(userInfo.expDate->toLocalTime(),
                                                            QStringLiteral("ddd, dd MMM yyyy  ·  HH:mm"));
            message = tr("Your subscription ended on %1.\n\n").arg(when);
        }
        message += tr("Renew with your provider, then come back and try again.");
        refusal = {tr("Subscription expired"), message};
    } else if (is("Banned")) {
        refusal = {
            tr("Account banned"),
            tr("The provider has permanently banned this account.\n\nContact your provider to find out why. "
               "We can't open the playlist while the account is in this state.")};
    } else if (is("Disabled")) {
        refusal = {tr("Account disabled"),
                   tr("The provider has temporarily disabled this account.\n\nThis usually clears once the "
                      "provider re-enables it. Try again later, or contact them if it persists.")};
    } else {
        const QString quoted = status.isEmpty() ? QString() : tr(" (\"%1\")").arg(status);
        refusal = {tr("Account not active"),
                   tr("The provider returned an unexpected status%1 for this account, so we can't open the "
                      "playlist right now.")
                       .arg(quoted)};
    }
    const QString providerMessage = userInfo.message.value_or(QString()).trimmed();
    if (!providerMessage.isEmpty())
        refusal.message += tr("\n\nProvider message: %1").arg(providerMessage);
    return refusal;
}

qint64 remainingDelay(qint64 startedMs, qint64 nowMs, qint64 minimumMs)
{
    // Started at 1000 with a minimum of 500, an answer at 1200 waits 300 more; one at 1700 would
    // give -200, which is raised to 0.
    return std::max<qint64>(0, startedMs + minimumMs - nowMs);
}

} // namespace account_check
