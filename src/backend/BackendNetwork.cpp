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

} // namespace backend::network
