/*
 * Checks that the backend-trace switch follows the settings and then holds its first value while
 * the process lives. The program has two roles, chosen in main by an environment variable: the
 * parent runs the tests, and the child prints the switch and ends. runChild connects them by
 * starting the child and returning its trimmed output.
 */
#include "core/log/SafeUrl.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <cstdio>

// The backend-trace switch is read once per process, so this test has a
// program of its own and starts itself again for the fresh-process cases.
namespace {
constexpr char kChildVariable[] = "LUMIVEX_TST_BACKENDTRACE_CHILD";

QString runChild()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Matches neither "true" nor "false", so a child that hangs fails the comparison.
    if (!child.waitForFinished(30000))
        return QStringLiteral("timeout");
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed();
}
} // namespace

class TstLogBackendTrace : public QObject
{
    Q_OBJECT

private slots:
    void missingSettingMeansOff()
    {
        testsupport::TestHome home;
        QCOMPARE(runChild(), QStringLiteral("false"));
    }

    void settingOnIsRead()
    {
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        // The value must be on disk before the child, a separate process, reads it.
        QSettings().sync();
        QCOMPARE(runChild(), QStringLiteral("true"));
    }

    void keptForTheRestOfTheProcess()
    {
        testsupport::TestHome home;
        {
            QSettings settings;
            settings.setValue(QStringLiteral("diagnostics/backend_trace"), true);
        }
        // The first reading in the parent process; an earlier one in another slot would already
        // have fixed the value.
        QVERIFY(logger::backendTraceEnabled());
        {
            QSettings settings;
            settings.setValue(QStringLiteral("diagnostics/backend_trace"), false);
        }
        QCOMPARE(QSettings().value(QStringLiteral("diagnostics/backend_trace")).toBool(), false);
        // The stored value is now false, yet the answer stays true.
        QVERIFY(logger::backendTraceEnabled());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The parent's isolated home is inherited through the environment.
        testsupport::applyApplicationIdentity();
        std::printf("%s\n", logger::backendTraceEnabled() ? "true" : "false");
        return 0;
    }
    TstLogBackendTrace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logbackendtrace.moc"
