#pragma once

#include "HttpServer.h"
#include "XtreamCatalogue.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <mutex>
#include <optional>

namespace testsupport {

// The account the stand-in serves. Requests whose username and password differ
// from these are treated as a refused account (see XtreamStandIn).
struct XtreamAccount
{
    QString username = QStringLiteral("user");
    QString password = QStringLiteral("pass");
    int auth = 1;                              // 0: the provider refuses the account
    QString status = QStringLiteral("Active"); // "Active", "Expired", "Banned", "Disabled"
    std::optional<QDateTime> expiry;           // none: "exp_date" is null (no expiry)
    bool trial = false;
    int activeConnections = 0;
    int maxConnections = 1;
    QStringList allowedOutputFormats = {QStringLiteral("m3u8"), QStringLiteral("ts")};
    QString message = QStringLiteral("Welcome");
    QString timezone = QStringLiteral("UTC");
};

// How one kind of request is to be answered instead of (or around) the normal
// answer. Defaults change nothing.
struct XtreamFault
{
    int status = 200;               // other than 200: that status with a short HTML page
    int delayMs = 0;                // wait before answering
    bool notJson = false;           // 200 with an HTML page instead of the JSON/XML document
    std::optional<QByteArray> body; // replace the body by exactly these bytes
    qint64 cutAfterBytes = -1;      // send this many body bytes, then close (a cut body)
    qint64 stallAfterBytes = -1;    // send this many body bytes, then stall with the connection open
    qint64 bytesPerSecond = 0;      // > 0: throttle the body (a slow body)
    bool hold = false;              // wait until http().release()
    bool neverAnswer = false;       // never answer, keep the connection open
    bool closeEarly = false;        // close the connection without any answer
    bool resetEarly = false;        // reset the connection without any answer
};

// A loopback Xtream Codes provider for tests and benchmarks, built on
// HttpServer (its own thread, a free port on 127.0.0.1).
//
// Entry points:
//   /player_api.php  every action of the JSON API, from the generated catalogue:
//                    (none) account information, get_live_categories, get_vod_categories,
//                    get_series_categories, get_live_streams, get_vod_streams, get_series
//                    (each with an optional category_id), get_vod_info (vod_id),
//                    get_series_info (series_id), get_short_epg (stream_id, limit),
//                    get_simple_data_table (stream_id). An unknown action gets "[]".
//   /get.php         the M3U playlist of the same catalogue (type, output)
//   /xmltv.php       an XMLTV guide of the same channels
//
// Credentials: a request whose username/password differ from the account's
// (and from every other account's), or any request while the account's auth
// is 0, gets the account answer {"user_info":{"auth":0}} without an action and
// status 401 with an empty body for every other request.
//
// Faults are keyed by the fault key of a request: the action name for
// player_api.php ("" for the account information), kM3uKey for get.php and
// kXmltvKey for xmltv.php; kAnyKey applies to every request without a fault of
// its own. Every request is recorded by the underlying HttpServer.
class XtreamStandIn : public QObject
{
    Q_OBJECT
public:
    static inline const QString kAnyKey = QStringLiteral("*");
    static inline const QString kM3uKey = QStringLiteral("get.php");
    static inline const QString kXmltvKey = QStringLiteral("xmltv.php");

    explicit XtreamStandIn(const XtreamCatalogueSpec &spec = {}, QObject *parent = nullptr);
    ~XtreamStandIn() override;

    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1", the port as text and the whole base "http://127.0.0.1:<port>".
    QString server() const { return QStringLiteral("http://127.0.0.1"); }
    QString port() const { return QString::number(m_server.port()); }
    QUrl baseUrl() const { return m_server.baseUrl(); }
    // The playlist URL a user would enter: <base>/get.php?username=…&password=…&type=m3u_plus&output=ts
    QString playlistUrl() const;

    const XtreamCatalogue &catalogue() const { return m_catalogue; }
    HttpServer &http() { return m_server; }

    XtreamAccount account() const;
    void setAccount(const XtreamAccount &account);
    // Another account of the same provider (an expired or banned one): a
    // request with its username and password gets its account information
    // as it stands and status 401 for everything else, as a provider answers
    // an account it no longer serves.
    void addOtherAccount(const XtreamAccount &account);

    void setFault(const QString &key, const XtreamFault &fault);
    void clearFault(const QString &key);
    void clearFaults();

    // Queries received on a path ("/player_api.php" when empty), in arrival order.
    QList<QUrlQuery> queries(const QString &path = QStringLiteral("/player_api.php")) const;
    // The "action" values received on player_api.php, in order ("" for the account information).
    QStringList actions() const;
    int requestCount() const { return m_server.requestCount(); }
    void clearRequests() { m_server.clearRequests(); }

    // The answer the stand-in gives to a request, without any fault (for assertions).
    QByteArray normalBody(const QString &path, const QUrlQuery &query) const;

private:
    HttpResponse answer(const QString &path, const QUrlQuery &query) const;
    QByteArray accountJson(const XtreamAccount &account) const;

    XtreamCatalogue m_catalogue;
    HttpServer m_server;
    mutable std::mutex m_mutex;
    XtreamAccount m_account;
    QList<XtreamAccount> m_otherAccounts;
    QHash<QString, XtreamFault> m_faults;
};

} // namespace testsupport
