#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QDnsLookup;
class QNetworkReply;

namespace net {

// Finds the account service's servers at run time: a DNS TXT record asked of
// a public resolver, with DNS over HTTPS as the fallback. Also keeps the id of
// the server that last gave a verified answer.
class EndpointResolver : public QObject
{
    Q_OBJECT
public:
    struct Server
    {
        int id = 0;
        QString host; // base URL (scheme, host, optional port); empty = no server
    };

    explicit EndpointResolver(QObject *parent = nullptr);
    ~EndpointResolver() override;

    static QString defaultApiHost();
    static int savedApiServerId();
    static void rememberApiServerId(int id);
    static void forgetApiServer();

    // Whether a discovered base URL may be used: its scheme is one the
    // built-in values allow (https in the shipping program) and its host is a
    // built-in service domain or under one.
    static bool isAllowedServer(const QString &host);

    // Trims, drops one pair of enclosing quotes and unescapes \" sequences.
    static QByteArray unwrap(const QByteArray &bytes);

    void resolve();
    Server nextServer();
    Server serverForId(int id) const;
    void reset();

    // The accepted list and the position of the next server handed out.
    const QList<Server> &servers() const { return m_servers; }
    int cursor() const { return m_cursor; }
    bool hasNextServer() const { return m_cursor < m_servers.size(); }
    // The number of the latest resolve(); a resolved signal always belongs
    // to it, since the results of older ones are dropped.
    quint64 generation() const { return m_generation; }

    // Time a TXT lookup may take before the DNS-over-HTTPS fallback; tests
    // shorten it.
    void setLookupTimeout(int ms) { m_lookupTimeoutMs = ms; }

    // Parses one config document; public for the config tests.
    bool applyConfig(const QByteArray &bytes, const QString &via);

Q_SIGNALS:
    void resolved(bool ok);

private:
    void startDnsLookup();
    void onDnsFinished();
    void onLookupTimeout();
    void startDohFallback();
    void onDohFinished(QNetworkReply *reply, quint64 generation);
    void finish(bool ok);

    QPointer<QDnsLookup> m_lookup;
    QTimer m_lookupTimer;
    QList<Server> m_servers;
    int m_cursor = 0;
    int m_lookupTimeoutMs = 5000;
    // Each resolve() starts a new generation; a DNS-over-HTTPS answer of an
    // older one is dropped, so one result never reaches two handlers.
    quint64 m_generation = 0;
};

} // namespace net
