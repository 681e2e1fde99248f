#pragma once

#include "core/net/Profile.h"

#include <QNetworkRequest>
#include <QUrl>

class QNetworkAccessManager;

// The network access of the account backend: the calling thread's HTTP
// client and requests built with a request profile.
namespace backend::network {

QNetworkAccessManager *manager();
QNetworkRequest request(const QUrl &url, const net::Profile &profile);

// A request that may carry a secret (bearer token, password, authorization
// code, client secret): it is never sent on to another address. A redirect
// answer ends the request as it stands and is judged like any other answer,
// so a server, or whoever stands in its place, cannot forward the secret.
QNetworkRequest secretBearingRequest(const QUrl &url, const net::Profile &profile);

} // namespace backend::network
