/*
 * Fetches the list of API servers and hands them out one at a time. resolve empties the list and
 * asks for a TXT record by DNS; if that fails or holds nothing usable, the same record is fetched
 * by DNS over HTTPS. Both ways feed applyConfig, which replaces the list only when at least one
 * entry is allowed, and end in finish, which emits resolved. Callers then step through the list
 * with nextServer. The saved server id is kept in QSettings, independent of the list.
 */
#include "backend/EndpointResolver.h"

#include "core/util/LogValue.h"

#include "backend/BackendNetwork.h"
#include "backend/BuiltinServiceValues.h"
#include "backend/JsonWholeInt.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/DownloadGuard.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"

#include <QDnsLookup>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSettings>

namespace net {

namespace {

const QString kServerIdKey = QStringLiteral("net/api_server_id");
const QString kLegacyHostKey = QStringLiteral("net/api_server_host");
const QString kLegacyWebHostKey = QStringLiteral("net/web_host");

bool trace()
{
    return logger::backendTraceEnabled();
}

} // namespace

EndpointResolver::EndpointResolver(QObject *parent)
    : QObject(parent)
{
    m_lookupTimer.setSingleShot(true);
    connect(&m_lookupTimer, &QTimer::timeout, this, &EndpointResolver::onLookupTimeout);

    QSettings settings;
    // The old host settings are deleted without being read. Once they are gone, later starts skip
    // this block.
    if (settings.contains(kLegacyHostKey) || settings.contains(kLegacyWebHostKey)) {
        settings.remove(kLegacyHostKey);
        settings.remove(kLegacyWebHostKey);
        if (trace())
            qCDebug(lcNetwork) << "dropped legacy host settings";
    }
}

EndpointResolver::~EndpointResolver() = default;

QString EndpointResolver::defaultApiHost()
{
    return backend::builtin::defaultApiHost();
}

// Gives 0 when nothing is saved or the stored value is not a number, the same as the default id of
// a Server.
int EndpointResolver::savedApiServerId()
{
    return QSettings().value(kServerIdKey, 0).toInt();
}

void EndpointResolver::rememberApiServerId(int id)
{
    QSettings settings;
    // An unchanged id is neither written nor logged again. As a missing setting reads as 0,
    // remembering id 0 with nothing saved stores nothing.
    if (settings.value(kServerIdKey, 0).toInt() == id)
        return;
    settings.setValue(kServerIdKey, id);
    qCInfo(lcNetwork).noquote() << QStringLiteral("remembered reachable server id=%1").arg(id);
}

void EndpointResolver::forgetApiServer()
{
    QSettings().remove(kServerIdKey);
    qCInfo(lcNetwork) << "cleared saved server id";
}

bool EndpointResolver::isAllowedServer(const QString &host)
{
    // The parsed host is compared, not the text, so a port or path does not matter. Text without a
    // scheme, such as "api.example.org", parses as a path with no host and is refused.
    const QUrl url(host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (!backend::builtin::discoveredServerSchemes().contains(url.scheme().toLower()))
        return false;
    const QString name = url.host().toLower();
    const QStringList domains = backend::builtin::serviceDomains();
    for (const QString &domain : domains) {
        const QString d = domain.toLower();
        // The dot in front matters: for the domain example.org, api.example.org passes but
        // myexample.org does not. Only the end is compared, so example.org.other.net fails as
        // well.
        if (name == d || name.endsWith(QLatin1Char('.') + d))
            return true;
    }
    return false;
}

QByteArray EndpointResolver::unwrap(const QByteArray &bytes)
{
    QByteArray text = bytes.trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one. As a
    // whole, "{\"a\":1}" with its outer quotes becomes {"a":1}.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.mid(1, text.size() - 2);
    text.replace("\\\"", "\"");
    return text.trimmed();
}

void EndpointResolver::resolve()
{
    if (trace())
        qCDebug(lcNetwork) << "starting endpoint resolution";
    // Raised before the new lookup, so a DNS-over-HTTPS reply still on its way carries an older
    // number and is dropped in onDohFinished. An older TXT lookup is cut off in startDnsLookup
    // instead.
    ++m_generation;
    reset();
    startDnsLookup();
}

// Each call moves the cursor on, and past the end it keeps returning a Server with an empty host
// rather than starting over. The trace counts from 1 because the cursor has already moved: the
// first of three shows index=1 count=3.
EndpointResolver::Server EndpointResolver::nextServer()
{
    if (m_cursor >= m_servers.size())
        return {};
    const Server server = m_servers.at(m_cursor);
    ++m_cursor;
    if (trace()) {
        qCDebug(lcNetwork).noquote() << QStringLiteral("selecting server index=%1 count=%2 id=%3")
                                            .arg(m_cursor)
                                            .arg(m_servers.size())
                                            .arg(server.id);
    }
    return server;
}

// Does not move the cursor. If ids repeat, the first entry wins; if none matches, the host is
// empty, which is what a caller should test.
EndpointResolver::Server EndpointResolver::serverForId(int id) const
{
    for (const Server &server : m_servers) {
        if (server.id == id)
            return server;
    }
    return {};
}

// Clears only the list and its position. A lookup in progress goes on and can fill them again.
void EndpointResolver::reset()
{
    if ((!m_servers.isEmpty() || m_cursor != 0) && trace())
        qCDebug(lcNetwork) << "resetting resolver session";
    m_servers.clear();
    m_cursor = 0;
}

void EndpointResolver::startDnsLookup()
{
    if (m_lookup) {
        // Disconnected first, because deleteLater leaves the object alive until the event loop
        // runs and its finished signal could otherwise still arrive.
        m_lookup->disconnect(this);
        m_lookup->deleteLater();
        m_lookup = nullptr;
    }
    const QString nameServer = backend::builtin::txtNameServer();
    if (trace())
        qCDebug(lcNetwork).noquote() << QStringLiteral("querying txt nameserver=%1").arg(nameServer);

    m_lookup =
        new QDnsLookup(QDnsLookup::TXT, backend::builtin::txtRecordName(), QHostAddress(nameServer), this);
    connect(m_lookup, &QDnsLookup::finished, this, &EndpointResolver::onDnsFinished);
    // Starting the timer again also discards what was left of an earlier lookup's time, so the new
    // one gets its full wait.
    m_lookupTimer.start(m_lookupTimeoutMs);
    m_lookup->lookup();
}

void EndpointResolver::onLookupTimeout()
{
    if (trace())
        qCWarning(lcNetwork) << "txt lookup timed out";
    // abort makes the lookup emit finished with a cancelled error, so a timeout reaches the
    // fallback through onDnsFinished. Starting the fallback here as well would run it twice.
    if (m_lookup)
        m_lookup->abort();
}

void EndpointResolver::onDnsFinished()
{
    m_lookupTimer.stop();
    QDnsLookup *lookup = m_lookup;
    if (!lookup || sender() != lookup)
        return;
    // Cleared before any result is handled, so a slot of resolved that calls resolve finds no old
    // lookup to take down. The object itself stays readable through the local pointer until the
    // event loop deletes it.
    m_lookup = nullptr;
    lookup->deleteLater();

    if (lookup->error() != QDnsLookup::NoError) {
        if (trace()) {
            qCWarning(lcNetwork).noquote() << QStringLiteral("txt lookup failed error=%1 falling back to doh")
                                                  .arg(util::logValue(lookup->errorString()));
        }
        startDohFallback();
        return;
    }

    const QList<QDnsTextRecord> records = lookup->textRecords();
    if (trace())
        qCDebug(lcNetwork).noquote() << QStringLiteral("txt returned records=%1").arg(records.size());
    const QString via = backend::builtin::txtNameServer();
    // A TXT record is made of strings of at most 255 bytes, so a 600-byte config can arrive as
    // 255, 255 and 90. They are joined without a separator to give the JSON back. The first usable
    // record wins.
    for (const QDnsTextRecord &record : records) {
        QByteArray joined;
        const QList<QByteArray> values = record.values();
        for (const QByteArray &value : values)
            joined += value;
        if (applyConfig(unwrap(joined), via)) {
            finish(true);
            return;
        }
    }
    if (trace())
        qCWarning(lcNetwork) << "no usable txt config falling back to doh";
    startDohFallback();
}

void EndpointResolver::startDohFallback()
{
    if (trace())
        qCDebug(lcNetwork) << "querying txt via doh";
    const QUrl url(backend::builtin::dohUrl());
    // Through the client on libcurl: an answer cut short never ends as whole.
    QNetworkReply *reply =
        net::HttpClient::instance()->getBounded(backend::network::request(url, net::profiles::app()), "doh");
    // A DNS answer is a few hundred bytes; a broken resolver or proxy that
    // sends without end is stopped at the account answers' bound.
    net::DownloadGuard::forWholeAnswer(reply, net::downloadLimits(net::DownloadKind::AccountAnswer));
    // Copied into the handler, so the reply is later compared with the number that was current
    // when it was sent.
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation]() { onDohFinished(reply, generation); });
}

void EndpointResolver::onDohFinished(QNetworkReply *reply, quint64 generation)
{
    // Queued at the top so that every return below frees the reply, which stays readable until
    // control is back in the event loop.
    reply->deleteLater();
    if (generation != m_generation) {
        // A newer resolution has started; its own result will follow.
        return;
    }
    // Looked at before the error and status, so a stopped answer is logged with the guard's own
    // reason. Without a guard the ordinary checks decide.
    const auto *guard = reply->findChild<net::DownloadGuard *>(QString(), Qt::FindDirectChildrenOnly);
    if (guard && guard->stopped()) {
        // Nothing of a stopped answer is read.
        qCWarning(lcNetwork).noquote() << QStringLiteral("doh answer stopped reason=%1").arg(guard->reason());
        finish(false);
        return;
    }
    // Without an HTTP answer the attribute is missing and reads as 0, which falls outside 200 to
    // 299 and counts as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        if (trace()) {
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("doh request failed http=%1 error=%2")
                       .arg(status)
                       .arg(util::logValue(fmt::sanitizeCredentials(reply->errorString())));
        }
        finish(false);
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (trace()) {
            qCWarning(lcNetwork).noquote() << QStringLiteral("doh response not valid json error=%1")
                                                  .arg(util::logValue(parseError.errorString()));
        }
        finish(false);
        return;
    }

    // A missing "Answer", or one that is not an array, gives an empty array, so the loop is
    // skipped and the resolution fails.
    const QJsonArray answers = doc.object().value(QStringLiteral("Answer")).toArray();
    if (trace())
        qCDebug(lcNetwork).noquote() << QStringLiteral("doh returned answers=%1").arg(answers.size());
    for (const QJsonValue &answer : answers) {
        const QByteArray data = answer.toObject().value(QStringLiteral("data")).toString().toUtf8();
        if (applyConfig(unwrap(data), QStringLiteral("DoH"))) {
            finish(true);
            return;
        }
    }
    if (trace())
        qCWarning(lcNetwork) << "no usable config in doh answers";
    finish(false);
}

// On false, the list and cursor are left as they were, so callers can try one record after another
// until one is accepted.
bool EndpointResolver::applyConfig(const QByteArray &bytes, const QString &via)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (trace()) {
            // Valid JSON of another kind, such as [1], carries no parse error, so the log needs
            // its own wording.
            const QString error = parseError.error != QJsonParseError::NoError
                                      ? parseError.errorString()
                                      : QStringLiteral("not an object");
            qCWarning(lcNetwork).noquote()
                << QStringLiteral("config not valid json via=%1 error=%2").arg(via, util::logValue(error));
        }
        return false;
    }

    QList<Server> list;
    const QJsonArray entries = doc.object().value(QStringLiteral("api_servers")).toArray();
    // Unusable entries are skipped one by one: of three, with one lacking a host and one outside
    // the service domains, the third alone is kept. The order of the config is the order in which
    // nextServer hands servers out.
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        const QString host = object.value(QStringLiteral("host")).toString().trimmed();
        if (host.isEmpty())
            continue;
        if (!isAllowedServer(host)) {
            // Only servers of the service's own domains are ever used.
            qCWarning(lcNetwork).noquote() << QStringLiteral("config server refused via=%1 host=%2")
                                                  .arg(via, logger::safeUrl(QUrl(host)));
            continue;
        }
        list.append(Server{backend::wholeInt(object.value(QStringLiteral("id")), 0), host});
    }

    if (list.isEmpty()) {
        if (trace())
            qCWarning(lcNetwork).noquote() << QStringLiteral("config has no api_servers via=%1").arg(via);
        return false;
    }

    m_servers = list;
    // The position belongs to the old list; a cursor left at 2 would make a new list of two
    // servers look used up.
    m_cursor = 0;
    if (trace()) {
        qCDebug(lcNetwork).noquote()
            << QStringLiteral("parsed config via=%1 servers=%2").arg(via, QString::number(list.size()));
        for (const Server &server : std::as_const(m_servers))
            qCDebug(lcNetwork).noquote() << QStringLiteral("config server id=%1").arg(server.id);
    }
    return true;
}

void EndpointResolver::finish(bool ok)
{
    if (trace()) {
        qCDebug(lcNetwork).noquote() << QStringLiteral("resolution finished result=%1")
                                            .arg(ok ? QStringLiteral("success") : QStringLiteral("failed"));
    }
    if (!ok)
        qCWarning(lcNetwork) << "endpoint resolution failed, backend unreachable";
    // Slots connected directly run before this returns and may call nextServer or resolve at once.
    // The signal therefore comes last, and the callers return right after finish.
    emit resolved(ok);
}

} // namespace net
