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

} // namespace backend::network
