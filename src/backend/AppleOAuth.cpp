/*
 * Runs a browser sign-in that answers to a local listener. start binds the listener first, because
 * the start URL must carry its port, then arms the timeout and opens the browser. The callback
 * handlers answer the browser and then emit codeReceived, failed or cancelled. The inherited
 * m_awaitingCallback lets failTimeout and cancel act only while an answer is still awaited.
 */
#include "backend/AppleOAuth.h"

#include "core/util/LogValue.h"

#include "core/log/LogCategories.h"
#include "core/system/UrlOpener.h"

#include <QTimer>

namespace {} // namespace

AppleOAuth::AppleOAuth(QObject *parent)
    : LoopbackCallbackFlow(parent)
{}

void AppleOAuth::start(const QString &baseUrl)
{
    qCInfo(lcAuth) << "apple sign in flow starting";

    QString error;
    if (!restartListener(&error)) {
        qCWarning(lcAuth).noquote()
            << QStringLiteral("apple callback listener failed error=%1").arg(util::logValue(error));
        // The timer of an earlier attempt may still be running, and no new wait begins here. It is
        // null until a first bind has succeeded.
        if (m_timeoutTimer)
            m_timeoutTimer->stop();
        emit failed(tr("Failed to start local callback listener: %1").arg(error));
        return;
    }
    const quint16 port = listenerPort();
    qCDebug(lcAuth).noquote() << QStringLiteral("apple callback listener bound port=%1").arg(port);

    m_startUrl = QUrl(baseUrl + QStringLiteral("/v1/auth/oauth/apple/start"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("rport"), QString::number(port));
    m_startUrl.setQuery(query);

    // Created once and reused, so the timeout is connected a single time. Starting it while it
    // runs begins the full wait again.
    if (!m_timeoutTimer) {
        m_timeoutTimer = new QTimer(this);
        m_timeoutTimer->setSingleShot(true);
        connect(m_timeoutTimer, &QTimer::timeout, this, &AppleOAuth::failTimeout);
    }
    m_timeoutTimer->start(kTimeoutMs);
    m_awaitingCallback = true;
    qCInfo(lcAuth) << "apple opening consent screen";
    desktop::openUrl(m_startUrl);
}

void AppleOAuth::onCallbackFinished()
{
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
}

void AppleOAuth::onMalformedRequest(QTcpSocket *socket)
{
    qCWarning(lcAuth) << "apple callback malformed request line";
    finishCallback(socket, QByteArrayLiteral("<h1>Bad Request</h1>"));
    emit failed(tr("Invalid sign-in callback request."));
}

void AppleOAuth::onMissingQuery(QTcpSocket *socket)
{
    qCWarning(lcAuth) << "apple callback missing query parameters";
    finishCallback(socket, QByteArrayLiteral("<h1>Missing query parameters</h1>"));
    emit failed(tr("Sign-in callback missing query parameters."));
}

// error is tested before code, so a callback with both counts as cancelled, as does one with any
// error value. An absent item and an empty one read the same, so "code=" is a missing code.
void AppleOAuth::onCallback(QTcpSocket *socket, const QUrlQuery &query)
{
    const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (!error.isEmpty()) {
        qCInfo(lcAuth) << "apple sign in cancelled in browser";
        m_flowCancelled = true;
        finishCallback(socket, cancelledPage("AppleOAuth"));
        emit cancelled();
        return;
    }
    if (!code.isEmpty()) {
        qCInfo(lcAuth) << "apple handoff code received";
        finishCallback(socket, signedInPage("AppleOAuth"));
        emit codeReceived(code);
        return;
    }
    qCWarning(lcAuth) << "apple callback missing handoff code";
    finishCallback(socket, QByteArrayLiteral("<h1>Missing sign-in code.</h1>"));
    emit failed(tr("Sign-in code missing from callback."));
}

void AppleOAuth::failTimeout()
{
    if (!m_awaitingCallback)
        return;
    qCWarning(lcAuth) << "apple sign in timed out waiting for callback";
    // Cleared before the signal, so a slot that answers failed by calling cancel does not cause a
    // second ending.
    m_awaitingCallback = false;
    stopListener();
    emit failed(tr("Sign in timed out. Please try again."));
}

void AppleOAuth::cancel()
{
    if (!m_awaitingCallback)
        return;
    qCInfo(lcAuth) << "apple sign in cancelled by app";
    m_awaitingCallback = false;
    m_flowCancelled = true;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    stopListener();
    emit cancelled();
}
