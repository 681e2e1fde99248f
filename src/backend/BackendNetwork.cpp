#include "backend/BackendNetwork.h"

#include "core/net/HttpClient.h"

namespace backend::network {

QNetworkAccessManager *manager()
{
    return net::HttpClient::instance()->manager();
}

QNetworkRequest request(const QUrl &url, const net::Profile &profile)
{
    return net::HttpClient::instance()->request(url, profile);
}

QNetworkRequest secretBearingRequest(const QUrl &url, const net::Profile &profile)
{
    net::Profile pinned = profile;
    pinned.redirectPolicy = QNetworkRequest::ManualRedirectPolicy;
    QNetworkRequest built = request(url, pinned);
    // Set on the request itself too, whatever the client makes of the profile.
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return built;
}

} // namespace backend::network
