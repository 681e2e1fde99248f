// Start-up server choice and fail-over of the account-service client.
#include "backend/ApiClient.h"

#include "backend/EndpointResolver.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"

#include <QMetaObject>
#include <QNetworkReply>

namespace {

bool traced()
{
    return logger::backendTraceEnabled() && lcNetwork().isDebugEnabled();
}

} // namespace

void ApiClient::resolveStartupServer()
{
    if (m_currentServerId != 0) {
        if (traced())
            qCDebug(lcNetwork) << "startup server resolving";
        connect(m_resolver, &net::EndpointResolver::resolved, this, &ApiClient::onStartupResolved,
                Qt::SingleShotConnection);
        m_resolver->resolve();
        return;
    }
    if (traced())
        qCDebug(lcNetwork) << "startup server using default";
    QMetaObject::invokeMethod(this, &ApiClient::startupServerReady, Qt::QueuedConnection);
}

void ApiClient::onStartupResolved(bool ok)
{
    if (ok) {
        const net::EndpointResolver::Server server = m_resolver->serverForId(m_currentServerId);
        if (!server.host.isEmpty()) {
            m_baseUrl = server.host;
            if (traced())
                qCDebug(lcNetwork) << "startup server resolved";
            emit startupServerReady();
            return;
        }
        qCWarning(lcNetwork) << "startup server unavailable, using fallback";
        net::EndpointResolver::forgetApiServer();
    } else {
        qCWarning(lcNetwork) << "startup server unavailable, using fallback";
    }
    m_currentServerId = 0;
    m_baseUrl = net::EndpointResolver::defaultApiHost();
    emit startupServerReady();
}

void ApiClient::failover()
{
    if (!m_resolver->servers().isEmpty()) {
        if (traced())
            qCDebug(lcNetwork) << "failover reusing resolved server list";
        probeNextServer();
        return;
    }
    if (traced())
        qCDebug(lcNetwork) << "failover resolving endpoints";
    connect(m_resolver, &net::EndpointResolver::resolved, this, &ApiClient::onFailoverResolved,
            Qt::SingleShotConnection);
    m_resolver->resolve();
}

void ApiClient::onFailoverResolved(bool ok)
{
    if (!ok) {
        qCWarning(lcNetwork) << "failover endpoint resolve failed";
        emit failoverReady(false);
        return;
    }
    if (traced())
        qCDebug(lcNetwork) << "failover probing servers";
    probeNextServer();
}

void ApiClient::probeNextServer()
{
    if (!m_resolver->hasNextServer()) {
        qCCritical(lcNetwork) << "failover exhausted, all servers rejected";
        m_resolver->reset();
        emit failoverReady(false);
        return;
    }
    const net::EndpointResolver::Server server = m_resolver->nextServer();
    m_currentServerId = server.id;
    m_baseUrl = server.host;
    if (traced())
        qCDebug(lcNetwork).noquote() << QStringLiteral("failover probing server id=%1").arg(server.id);
    QNetworkReply *reply =
        send(Call{Verb::Get, "/v1/app/version", {}, "failover.probe", 10000, false, false, {}});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { onProbeFinished(reply); });
}

void ApiClient::onProbeFinished(QNetworkReply *reply)
{
    const Verdict verdict = judge(reply);
    // Any verified answer, whatever its status, proves the server alive.
    if (verdict.error.fromBackend) {
        if (traced()) {
            qCDebug(lcNetwork).noquote() << QStringLiteral("failover server verified id=%1 status=%2")
                                                .arg(m_currentServerId)
                                                .arg(verdict.error.httpStatus);
        }
        emit failoverReady(true);
        return;
    }
    if (traced()) {
        qCDebug(lcNetwork).noquote() << QStringLiteral(
                                            "failover server rejected, trying next id=%1 status=%2")
                                            .arg(m_currentServerId)
                                            .arg(verdict.error.httpStatus);
    }
    probeNextServer();
}

void ApiClient::rememberReachableHost()
{
    net::EndpointResolver::rememberApiServerId(m_currentServerId);
    m_resolver->reset();
}
