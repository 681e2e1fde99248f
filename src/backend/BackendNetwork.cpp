#include "backend/BackendNetwork.h"

#include <QNetworkAccessManager>
#include <QThreadStorage>

namespace backend::network {

QNetworkAccessManager *manager()
{
    static QThreadStorage<QNetworkAccessManager *> perThread;
    if (!perThread.hasLocalData())
        perThread.setLocalData(new QNetworkAccessManager);
    return perThread.localData();
}

QNetworkRequest request(const QUrl &url, const net::Profile &profile)
{
    QNetworkRequest request(url);
    if (!profile.userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, profile.userAgent);
    if (profile.timeoutMs > 0)
        request.setTransferTimeout(profile.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, profile.redirectPolicy);
    return request;
}

} // namespace backend::network
