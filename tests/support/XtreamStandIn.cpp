/*
 * Answers the provider's three entry points over loopback HTTP, with the credentials and faults a
 * test has set. Each path is routed to answer(), which copies the account and the matching fault
 * under the mutex, picks a normal or refused response, and then lays the fault over it. Normal
 * bodies come from the generated catalogue, except the account information, which is written here.
 * Setters run on the test's thread and handlers on the server's, so account, other accounts and
 * faults are touched only under m_mutex once routes are in place.
 */
#include "XtreamStandIn.h"

namespace testsupport {

namespace {

const QString kApiPath = QStringLiteral("/player_api.php");
const QString kM3uPath = QStringLiteral("/get.php");
const QString kXmltvPath = QStringLiteral("/xmltv.php");

// An absent key and a value that is not an integer both give nullopt, so category_id=abc returns
// the same unfiltered list as no category_id at all.
std::optional<int> intItem(const QUrlQuery &query, const QString &key)
{
    if (!query.hasQueryItem(key))
        return std::nullopt;
    bool ok = false;
    const int value = query.queryItemValue(key, QUrl::FullyDecoded).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The status appears only in the title; the heading stays the same even for 200, where the page
// stands in for a JSON or XML document.
QByteArray htmlPage(int status)
{
    return "<!DOCTYPE html><html><head><title>" + QByteArray::number(status) +
           "</title></head><body><h1>Service unavailable</h1><p>Please try again later.</p></body></html>";
}

// Quotes the text and puts a backslash before each quote and backslash: a"b becomes "a\"b".
QByteArray jsonText(const QString &text)
{
    QByteArray out = "\"";
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += '\\';
        out += QString(c).toUtf8();
    }
    return out + '"';
}

} // namespace

XtreamStandIn::XtreamStandIn(const XtreamCatalogueSpec &spec, QObject *parent)
    : QObject(parent)
    , m_catalogue(spec)
{
    // The path is captured by value because the loop variable is gone when a request arrives. The
    // routes are added in the constructor body, after the mutex and account that answer() uses
    // have been constructed.
    for (const QString &path : {kApiPath, kM3uPath, kXmltvPath}) {
        m_server.route(path,
                       [this, path](const HttpRequest &request) { return answer(path, request.query); });
    }
}

XtreamStandIn::~XtreamStandIn()
{
    // The handlers use the account and faults below, which go before the server.
    m_server.stop();
}

QString XtreamStandIn::playlistUrl() const
{
    // One copy supplies both fields, so a concurrent setAccount() cannot pair an old username with
    // a new password.
    const XtreamAccount a = account();
    QUrl url = m_server.url(kM3uPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), a.username);
    query.addQueryItem(QStringLiteral("password"), a.password);
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("m3u_plus"));
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("ts"));
    url.setQuery(query);
    return url.toString();
}

XtreamAccount XtreamStandIn::account() const
{
    // Returns a copy, so the caller can read it after the lock is released.
    std::lock_guard lock(m_mutex);
    return m_account;
}

void XtreamStandIn::setAccount(const XtreamAccount &account)
{
    std::lock_guard lock(m_mutex);
    m_account = account;
}

void XtreamStandIn::addOtherAccount(const XtreamAccount &account)
{
    std::lock_guard lock(m_mutex);
    m_otherAccounts.append(account);
}

void XtreamStandIn::setFault(const QString &key, const XtreamFault &fault)
{
    // Replaces an earlier fault of the same key. A request that has already copied its fault in
    // answer() keeps the old one.
    std::lock_guard lock(m_mutex);
    m_faults.insert(key, fault);
}

void XtreamStandIn::clearFault(const QString &key)
{
    // Without its own entry the key falls back to the kAnyKey fault, if one is set.
    std::lock_guard lock(m_mutex);
    m_faults.remove(key);
}

void XtreamStandIn::clearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

QList<QUrlQuery> XtreamStandIn::queries(const QString &path) const
{
    QList<QUrlQuery> result;
    for (const HttpRequest &request : m_server.requestsTo(path))
        result.append(request.query);
    return result;
}

QStringList XtreamStandIn::actions() const
{
    QStringList result;
    for (const QUrlQuery &query : queries(kApiPath))
        result.append(query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded));
    return result;
}

QByteArray XtreamStandIn::accountJson(const XtreamAccount &a) const
{
    // Read once, so that timestamp_now and time_now describe the same second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QByteArray out =
        "{\"user_info\":{\"username\":" + jsonText(a.username) + ",\"password\":" + jsonText(a.password);
    out += ",\"message\":" + jsonText(a.message) + ",\"auth\":" + QByteArray::number(a.auth);
    out += ",\"status\":" + jsonText(a.status) + ",\"exp_date\":";
    // Seconds since the epoch as a text: midnight UTC on 15 March 2024 becomes "1710460800".
    // Without an expiry the value is a bare null, not a quoted one.
    out += a.expiry ? '"' + QByteArray::number(a.expiry->toSecsSinceEpoch()) + '"' : QByteArray("null");
    out += ",\"is_trial\":\"" + QByteArray(a.trial ? "1" : "0") + '"';
    out += ",\"active_cons\":\"" + QByteArray::number(a.activeConnections) + '"';
    out +=
        ",\"created_at\":\"1600000000\",\"max_connections\":\"" + QByteArray::number(a.maxConnections) + '"';
    out += ",\"allowed_output_formats\":[";
    // The comma goes before every entry but the first, so m3u8 and ts give ["m3u8","ts"] and an
    // empty list gives [].
    for (qsizetype i = 0; i < a.allowedOutputFormats.size(); ++i)
        out += (i > 0 ? "," : "") + jsonText(a.allowedOutputFormats.at(i));
    out += "]},\"server_info\":{\"xui\":true,\"version\":\"1.5.12\",\"revision\":2,\"url\":\"127.0.0.1\"";
    out += ",\"port\":\"" + QByteArray::number(m_server.port()) + "\",\"https_port\":\"\"";
    out +=
        ",\"server_protocol\":\"http\",\"rtmp_port\":\"8880\",\"timestamp_now\":" + QByteArray::number(now);
    out +=
        ",\"time_now\":\"" +
        QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() +
        '"';
    out += ",\"timezone\":" + jsonText(a.timezone) + "}}";
    return out;
}

// Checks no credentials and applies no fault; answer() does both. It locks m_mutex through
// account(), so it must not be called with that mutex held.
QByteArray XtreamStandIn::normalBody(const QString &path, const QUrlQuery &query) const
{
    const QString action = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded);
    if (path == kM3uPath) {
        const XtreamAccount a = account();
        return m_catalogue.m3u(m_server.baseUrl().toString(), a.username, a.password,
                               query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded),
                               query.queryItemValue(QStringLiteral("output"), QUrl::FullyDecoded));
    }
    if (path == kXmltvPath)
        return m_catalogue.xmltv();

    const std::optional<int> category = intItem(query, QStringLiteral("category_id"));
    if (action.isEmpty())
        return accountJson(account());
    if (action == QLatin1String("get_live_categories"))
        return m_catalogue.liveCategoriesJson();
    if (action == QLatin1String("get_vod_categories"))
        return m_catalogue.vodCategoriesJson();
    if (action == QLatin1String("get_series_categories"))
        return m_catalogue.seriesCategoriesJson();
    if (action == QLatin1String("get_live_streams"))
        return m_catalogue.liveStreamsJson(category);
    if (action == QLatin1String("get_vod_streams"))
        return m_catalogue.vodStreamsJson(category);
    if (action == QLatin1String("get_series"))
        return m_catalogue.seriesJson(category);
    // A missing or malformed id becomes -1, which no item has since ids start at 1, so the request
    // is handled as one for an unknown id.
    if (action == QLatin1String("get_vod_info"))
        return m_catalogue.vodInfoJson(intItem(query, QStringLiteral("vod_id")).value_or(-1));
    if (action == QLatin1String("get_series_info"))
        return m_catalogue.seriesInfoJson(intItem(query, QStringLiteral("series_id")).value_or(-1));
    if (action == QLatin1String("get_short_epg")) {
        // The limit stays optional, leaving the catalogue to decide what an absent one means.
        return m_catalogue.shortEpgJson(intItem(query, QStringLiteral("stream_id")).value_or(-1),
                                        intItem(query, QStringLiteral("limit")));
    }
    if (action == QLatin1String("get_simple_data_table"))
        return m_catalogue.simpleDataTableJson(intItem(query, QStringLiteral("stream_id")).value_or(-1));
    return "[]";
}

HttpResponse XtreamStandIn::answer(const QString &path, const QUrlQuery &query) const
{
    const QString action = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded);
    const QString key = path == kM3uPath ? kM3uKey : path == kXmltvPath ? kXmltvKey : action;

    const QString username = query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    const QString password = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    XtreamAccount a;
    std::optional<XtreamAccount> other;
    std::optional<XtreamFault> fault;
    {
        // The lock covers only the copying. normalBody() and account() take the same non-recursive
        // mutex further down, so holding it beyond this block would deadlock.
        std::lock_guard lock(m_mutex);
        a = m_account;
        for (const XtreamAccount &candidate : m_otherAccounts) {
            if (candidate.username == username && candidate.password == password)
                other = candidate;
        }
        // A fault set for this very key wins over the kAnyKey one; the two are never merged.
        if (m_faults.contains(key))
            fault = m_faults.value(key);
        else if (m_faults.contains(kAnyKey))
            fault = m_faults.value(kAnyKey);
    }

    const QByteArray contentType = path == kM3uPath     ? QByteArray("audio/x-mpegurl")
                                   : path == kXmltvPath ? QByteArray("application/xml")
                                                        : QByteArray("application/json");
    HttpResponse response;
    // With auth 0 even the right username and password are refused.
    const bool accepted = a.auth != 0 && username == a.username && password == a.password;
    if (!accepted) {
        // Only the account information is given for another account, with its own status and
        // expiry, so a client can tell an expired subscription from wrong credentials.
        if (path == kApiPath && action.isEmpty() && other) {
            response = HttpResponse::json(accountJson(*other));
        } else if (path == kApiPath && action.isEmpty()) {
            response = HttpResponse::json("{\"user_info\":{\"auth\":0}}");
        } else {
            response = HttpResponse::withStatus(401);
        }
    } else {
        // A body the fault gives is served as it stands: the catalogue's own
        // text is not written for it (150k entries take a sanitizer build
        // on a busy machine longer than a download's time-out).
        response =
            HttpResponse::ok(fault && fault->body ? *fault->body : normalBody(path, query), contentType);
    }

    // Applies to refused requests as well: a fault with status 503 replaces the 401.
    if (fault) {
        // A status other than 200 takes precedence over notJson.
        if (fault->status != 200) {
            response = HttpResponse::withStatus(fault->status, htmlPage(fault->status));
            response.header("Content-Type", "text/html");
        } else if (fault->notJson) {
            response = HttpResponse::ok(htmlPage(200), "text/html");
        }
        // Comes after the HTML pages so that a given body wins over them; status and content type
        // stay as set above. With status 503 and a body, the client gets 503 with exactly those
        // bytes.
        if (fault->body)
            response.body = *fault->body;
        response.delayMs = fault->delayMs;
        response.hold = fault->hold;
        response.neverAnswer = fault->neverAnswer;
        response.closeEarly = fault->closeEarly;
        response.resetEarly = fault->resetEarly;
        response.bytesPerSecond = fault->bytesPerSecond;
        // A cut is a stall that ends by closing: cutAfterBytes 100 sends 100 body bytes and then
        // closes. It wins when both limits are set. Zero counts as a limit, and only negative
        // values switch it off.
        if (fault->cutAfterBytes >= 0) {
            response.stallAfterBytes = fault->cutAfterBytes;
            response.closeAfterStall = true;
        } else if (fault->stallAfterBytes >= 0) {
            response.stallAfterBytes = fault->stallAfterBytes;
        }
    }
    return response;
}

} // namespace testsupport
