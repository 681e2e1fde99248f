#pragma once

// What the image cache benchmarks share: the set-up of a run (a home of its
// own, a loopback server, the cache's folder in that home and the parts the
// command line asks for) and a tally of the service's outcomes.

#include "imagecache/Service.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QEventLoop>
#include <QString>
#include <QStringList>

namespace imagecachebench {

// The set-up of a run. The first argument names the parts to run, separated
// by commas; none or "all" runs every part.
class Run
{
public:
    Run(int argc, char **argv)
        : m_parts(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all"))
    {}
    bool wanted(const char *part) const
    {
        return m_parts == u"all" || m_parts.split(QLatin1Char(',')).contains(QLatin1String(part));
    }

    testsupport::TestHome home;
    testsupport::HttpServer server;
    // The cache's folder, as the app places it in its home.
    const QString root = home.path() + QStringLiteral("/cache/images");

private:
    QString m_parts;
};

// Counts the service's outcomes until `expected` have arrived, then stops
// the loop.
struct Tally
{
    int ready = 0;
    int failed = 0;
    int expected = 0;
    QEventLoop loop;

    explicit Tally(imagecache::Service &service)
    {
        QObject::connect(&service, &imagecache::Service::imageReady, &loop, [this] {
            ++ready;
            check();
        });
        QObject::connect(&service, &imagecache::Service::imageFailed, &loop, [this] {
            ++failed;
            check();
        });
    }
    void check()
    {
        if (expected > 0 && ready + failed >= expected)
            loop.quit();
    }
    void waitFor(int count)
    {
        expected = count;
        if (ready + failed < count)
            loop.exec();
    }
};

} // namespace imagecachebench
