// The main thread's network client must go before the application object: a
// network access manager that outlives it would be torn down after Qt's own
// network state. This runs its own application objects, so it has a main of
// its own instead of the Qt Test one.
#include "core/net/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

#include <cstdio>

namespace {

struct Outcome
{
    bool clientDestroyed = false;
    bool appAliveThen = false;
    bool managerDestroyed = false;
};

Outcome runOneApplication(int argc, char **argv, net::HttpClient **seen, bool clientFirst = false)
{
    Outcome out;
    // A client asked for before the application object exists goes with it too.
    net::HttpClient *early = clientFirst ? net::HttpClient::instance() : nullptr;
    {
        QCoreApplication app(argc, argv);
        net::HttpClient *client = net::HttpClient::instance();
        if (clientFirst && client != early)
            return out;
        *seen = client;
        QPointer<QNetworkAccessManager> manager = client->manager();
        QObject::connect(client, &QObject::destroyed, [&out]() {
            out.clientDestroyed = true;
            out.appAliveThen = QCoreApplication::instance() != nullptr;
        });
        QObject::connect(manager.data(), &QObject::destroyed, [&out]() { out.managerDestroyed = true; });
    }
    return out;
}

bool check(const char *name, bool ok, int &passed, int &failed)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", name);
    (ok ? passed : failed)++;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    int passed = 0;
    int failed = 0;
    net::HttpClient *first = nullptr;
    const Outcome a = runOneApplication(argc, argv, &first);
    check("main-thread client destroyed with the application", a.clientDestroyed, passed, failed);
    check("main-thread client destroyed before the application object", a.appAliveThen, passed, failed);
    check("manager destroyed with its client", a.managerDestroyed, passed, failed);

    // A later application object gets a fresh client that is released as well.
    net::HttpClient *second = nullptr;
    const Outcome b = runOneApplication(argc, argv, &second);
    check("second application gets a client", second != nullptr, passed, failed);
    check("second client released before its application", b.clientDestroyed && b.appAliveThen, passed,
          failed);

    net::HttpClient *third = nullptr;
    const Outcome c = runOneApplication(argc, argv, &third, true);
    check("client made before the application released before it", c.clientDestroyed && c.appAliveThen,
          passed, failed);

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
