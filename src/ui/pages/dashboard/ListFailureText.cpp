/*
 * Maps an error kind to translated texts and a retry flag through a plain switch, without state.
 */
#include "ui/pages/dashboard/ListFailureText.h"

#include "backend/ApiClient.h"

#include <QCoreApplication>

namespace dashboard_failure {

namespace {

// These are free functions without a QObject, so the translation context is named here.
QString tr(const char *text)
{
    return QCoreApplication::translate("dashboard_failure", text);
}

} // namespace

// Must list the same kinds that forKind marks as retryable, or the two answers would disagree.
bool isRetryable(int kind)
{
    return kind == ApiClient::Error::Unreachable || kind == ApiClient::Error::ServerError ||
           kind == ApiClient::Error::Maintenance;
}

Text forKind(int kind, const QString &displayMessage)
{
    switch (kind) {
    case ApiClient::Error::Unreachable:
        return {tr("Couldn't reach the server"), tr("Check your connection and try again."), true};
    case ApiClient::Error::ServerError:
        return {tr("Something went wrong on the server"), tr("Please try again in a moment."), true};
    case ApiClient::Error::Maintenance:
        return {tr("Under maintenance"),
                tr("The service is briefly down for maintenance. Please try again shortly."), true};
    // displayMessage is shown just here; the cases above ignore it.
    default:
        return {tr("Couldn't load your playlists"), displayMessage, false};
    }
}

} // namespace dashboard_failure
