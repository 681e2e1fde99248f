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

void ApiClient::useServer(int id, const QString &baseUrl)
{
    m_currentServerId = id;
    m_baseUrl = baseUrl;
    ++m_serverEpoch;
}

void ApiClient::resolveStartupServer()
{
    if (m_currentServerId != 0) {
        if (traced())
            qCDebug(lcNetwork) << "startup server resolving";
        m_resolver->resolve();
        m_startupResolution = m_resolver->generation();
        return;
    }
    if (traced())
        qCDebug(lcNetwork) << "startup server using default";
    QMetaObject::invokeMethod(this, &ApiClient::startupServerReady, Qt::QueuedConnection);
}

void ApiClient::onResolved(bool ok)
{
    // Each result goes to the one handler that started its resolution.
    const quint64 resolution = m_resolver->generation();
    if (resolution == m_startupResolution) {
        m_startupResolution = 0;
        onStartupResolved(ok);
    } else if (resolution == m_failoverResolution) {
        m_failoverResolution = 0;
        onFailoverResolved(ok);
    }
}

void ApiClient::onStartupResolved(bool ok)
{
    if (ok) {
        const net::EndpointResolver::Server server = m_resolver->serverForId(m_currentServerId);
        if (!server.host.isEmpty()) {
            useServer(m_currentServerId, server.host);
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
    useServer(0, net::EndpointResolver::defaultApiHost());
    emit startupServerReady();
}

void ApiClient::failover()
{
    // One walk at a time: a retry asked while one runs joins it, and the one
    // failoverReady of that walk answers both.
    if (m_failoverRunning) {
        if (traced())
            qCDebug(lcNetwork) << "failover already running, joining it";
        return;
    }
    m_failoverRunning = true;
    if (!m_resolver->servers().isEmpty()) {
        if (traced())
            qCDebug(lcNetwork) << "failover reusing resolved server list";
        probeNextServer();
        return;
    }
    if (traced())
        qCDebug(lcNetwork) << "failover resolving endpoints";
    const bool startupWaiting = m_startupResolution != 0;
    m_resolver->resolve();
    m_failoverResolution = m_resolver->generation();
    if (startupWaiting) {
        // The new resolution replaces the start-up's, whose result is dropped:
        // the start-up goes on with the built-in server, as when no list could
        // be had, and keeps the saved id for the next start.
        m_startupResolution = 0;
        onStartupResolved(false);
    }
}

void ApiClient::onFailoverResolved(bool ok)
{
    if (!ok) {
        qCWarning(lcNetwork) << "failover endpoint resolve failed";
        finishFailover(false);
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
        finishFailover(false);
        return;
    }
    const net::EndpointResolver::Server server = m_resolver->nextServer();
    useServer(server.id, server.host);
    if (traced())
        qCDebug(lcNetwork).noquote() << QStringLiteral("failover probing server id=%1").arg(server.id);
    QNetworkReply *reply =
        send(Call{Verb::Get, "/v1/app/version", {}, "failover.probe", 10000, false, false, {}});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { onProbeFinished(reply); });
}

void ApiClient::finishFailover(bool ok)
{
    m_failoverRunning = false;
    emit failoverReady(ok);
}

void ApiClient::onProbeFinished(QNetworkReply *reply)
{
    // Only the answer of the server being probed now counts: one sent to a
    // server before the client moved on (a walk that no longer runs, a server
    // left behind) proves nothing about the server in use.
    const QVariant sentInEpoch = reply->request().attribute(kServerEpochAttribute);
    if (!m_failoverRunning || sentInEpoch.toULongLong() != m_serverEpoch) {
        reply->deleteLater();
        if (traced())
            qCDebug(lcNetwork) << "failover dropping probe answer of an earlier server";
        return;
    }
    const Verdict verdict = judge(reply);
    // Any verified answer, whatever its status, proves the server alive.
    if (verdict.error.fromBackend) {
        if (traced()) {
            qCDebug(lcNetwork).noquote() << QStringLiteral("failover server verified id=%1 status=%2")
                                                .arg(m_currentServerId)
                                                .arg(verdict.error.httpStatus);
        }
        finishFailover(true);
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
