#pragma once

// What every guide worker test starts from: a home of its own, an open
// playlist database and a loopback server. A test class derives from it and
// calls setUpGuideWorker() in init() and tearDownGuideWorker() in cleanup().

#include "GuideTestKit.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QString>
#include <QTest>

#include <memory>

namespace guidetest {

class GuideWorkerFixture
{
protected:
    // Fails the test (QVERIFY) when a part cannot be set up.
    void setUpGuideWorker()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(m_home->isValid());
        m_db = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_db->open(1, QStringLiteral("pl1")));
        m_dbPath = m_db->dbPath();
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
    }

    // Imports a guide of `count` programmes titled "Old …" from "/old.xml":
    // the guide a person already has when a new one comes.
    void seedOldGuide(int count = 5)
    {
        const QByteArray old = xmltv(count, 3, "Old");
        m_server->route(QStringLiteral("/old.xml"), testsupport::HttpResponse::ok(old, "application/xml"));
        WorkerRig rig(m_dbPath);
        rig.check(m_server->url(QStringLiteral("/old.xml")).toString());
        QVERIFY(rig.waitForEnd());
        QCOMPARE(rig.completed->size(), 1);
        QCOMPARE(rig.completed->first().at(0).toBool(), true);
        m_server->clearRequests();
    }

    // In the reverse order of setting up.
    void tearDownGuideWorker()
    {
        m_server.reset();
        m_db.reset();
        m_home.reset();
    }

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<storage::PlaylistDb> m_db;
    std::unique_ptr<testsupport::HttpServer> m_server;
    QString m_dbPath;
};

} // namespace guidetest
