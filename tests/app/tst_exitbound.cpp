// Quitting while background work still runs: the program ends within the
// one bound every piece of background work shares, whether that work is a
// picture decode, a decode job that never returns or an old player whose
// stop never returns inside the engine. Each run is a second process that
// ends the way the player does (ExitBoundChild.cpp).
#include "core/thread/ExitWork.h"
#include "support/TestHome.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

class tst_ExitBound : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void quittingEndsWithinTheBound_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("hostile jpeg decoding") << QStringLiteral("hostile-jpeg");
        QTest::newRow("decode job never returns") << QStringLiteral("decode-stuck");
        QTest::newRow("old player never stops") << QStringLiteral("player-stuck");
    }

    void quittingEndsWithinTheBound()
    {
        QFETCH(QString, work);
        testsupport::TestHome home;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(EXITBOUND_CHILD), {work});
        QVERIFY(child.waitForStarted(30000));
        // From the moment the child asks its event loop to end.
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 60000);
        QCOMPARE(child.readLine().trimmed(), QByteArray("quitting"));
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        // Well past the bound, so that a child that waits without one is seen
        // still running rather than waited for.
        // (waitForFinished is false for a child that has already ended.)
        const bool ended = child.state() == QProcess::NotRunning || child.waitForFinished(30000);
        const qint64 elapsed = sinceQuit.elapsed();
        if (!ended) {
            child.kill();
            child.waitForFinished(5000);
        }
        QVERIFY2(ended, "still running 30 s after it quit");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // The bound, with room for a busy machine to end the process.
        QVERIFY2(elapsed < core::kExitWaitMs + 2000, qPrintable(QString::number(elapsed)));
    }
};

QTEST_GUILESS_MAIN(tst_ExitBound)
#include "tst_exitbound.moc"
