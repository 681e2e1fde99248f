/*
 * Pins down the exact results of small helpers: texts for byte counts and clock times, joined
 * strings, checks of public ids, cleaned header values, the command that restarts the program, and
 * a few platform hooks. The text helpers are mostly driven by tables that put edge values next to
 * ordinary ones. The class keeps no state, so a row or test can be added without regard to the
 * others.
 */
#include "core/util/Format.h"
#include "core/util/HeaderValue.h"
#include "core/util/PlatformHooks.h"
#include "core/util/PublicId.h"
#include "core/util/Restart.h"
#include "core/util/Strings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_SmallHelpers : public QObject
{
    Q_OBJECT

private slots:
    void formatBytes_data();
    void formatBytes();
    void formatClock_data();
    void formatClock();
    void joinNonEmpty();
    void publicId_data();
    void publicId();
    void headerValue_data();
    void headerValue();
    void restartOutsideBundle();
    void restartInsideBundle();
    void platformHooks();
};

void tst_SmallHelpers::formatBytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 B";
    // A negative count is shown as zero, not with a minus sign.
    QTest::newRow("-5") << qint64(-5) << "0 B";
    QTest::newRow("1") << qint64(1) << "1 B";
    QTest::newRow("1023") << qint64(1023) << "1023 B";
    QTest::newRow("1024") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    // The unit is chosen from the byte count before rounding: 1048575 is below 1024 * 1024, so it
    // stays in KB, and 1023.999 then rounds to 1024.0.
    QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
    QTest::newRow("1073741823") << qint64(1073741823) << "1024.0 MB";
    // From here on two decimals are shown instead of one.
    QTest::newRow("1073741824") << qint64(1073741824) << "1.00 GB";
    QTest::newRow("5.5 GB") << qint64(5905580032) << "5.50 GB";
}

void tst_SmallHelpers::formatBytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(fmt::formatBytes(bytes), text);
}

void tst_SmallHelpers::formatClock_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    QTest::newRow("3725") << qint64(3725) << "01:02:05";
    QTest::newRow("-1") << qint64(-1) << "00:00:00";
    QTest::newRow("0") << qint64(0) << "00:00:00";
    QTest::newRow("59") << qint64(59) << "00:00:59";
    // Hours are padded to two digits but not cut or carried into days: 360000 / 3600 = 100.
    QTest::newRow("360000") << qint64(360000) << "100:00:00";
}

void tst_SmallHelpers::formatClock()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(fmt::formatClock(seconds), text);
}

void tst_SmallHelpers::joinNonEmpty()
{
    // Parts are trimmed first and dropped if nothing is left, so the two blank ones add no
    // separator.
    QCOMPARE(
        strings::joinNonEmpty({QStringLiteral(" a "), QString(), QStringLiteral(" "), QStringLiteral("b")},
                              QStringLiteral(" · ")),
        QStringLiteral("a · b"));
    QCOMPARE(strings::joinNonEmpty({QString(), QStringLiteral("\t")}, QStringLiteral(",")), QString());
}

void tst_SmallHelpers::publicId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "Ab_9-x" << true;
    // 64 characters is the longest id accepted; the next row is one over.
    QTest::newRow("64") << QString(64, QLatin1Char('z')) << true;
    QTest::newRow("65") << QString(65, QLatin1Char('z')) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("dot") << "a.b" << false;
    QTest::newRow("blank") << "a b" << false;
    // A regular expression ending in $ would let a final newline through, so the check must cover
    // the whole string.
    QTest::newRow("newline") << "ab\n" << false;
    QTest::newRow("non-ascii letter") << "\u00e9t\u00e9" << false;
    // U+FF11 counts as a digit for QChar::isDigit, so the check has to compare against ASCII
    // ranges.
    QTest::newRow("fullwidth digit") << "\uff11" << false;
}

void tst_SmallHelpers::publicId()
{
    QFETCH(QString, id);
    QFETCH(bool, ok);
    QCOMPARE(util::isValidPublicId(id), ok);
}

void tst_SmallHelpers::headerValue_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("clean") << "VLC/3.0 (x; y)"
                           << "VLC/3.0 (x; y)";
    // Without the line break, the rest stays part of the one value and cannot start a header of
    // its own.
    QTest::newRow("crlf") << "a\r\nSet-Cookie: x"
                          << "aSet-Cookie: x";
    // QStringLiteral takes its length from the literal, so the NUL and the text behind it are part
    // of the input.
    QTest::newRow("nul tab del") << QStringLiteral("a\0b\tc\x7f").replace(QChar(u'\0'), QChar(0)) << "abc";
    // U+0085 is a control character outside ASCII; it is dropped like the ASCII ones.
    QTest::newRow("c1") << QStringLiteral("a\u0085b") << "ab";
}

void tst_SmallHelpers::headerValue()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(util::sanitizeHeaderValue(in), out);
}

void tst_SmallHelpers::restartOutsideBundle()
{
    QTemporaryDir dir;
    // Neither the folder nor the executable is created, so the command must come from the path
    // alone.
    const QString exe = dir.filePath(QStringLiteral("bin/lumivex-player"));
    const util::RestartCommand cmd = util::restartCommand(exe);
    QCOMPARE(cmd.program, exe);
    QCOMPARE(cmd.arguments, QStringList{QStringLiteral("--restart")});
    QCOMPARE(cmd.workingDirectory, dir.filePath(QStringLiteral("bin")));
}

void tst_SmallHelpers::restartInsideBundle()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Lumivex Player.app/Contents/MacOS"))));
    const QString exe = dir.filePath(QStringLiteral("Lumivex Player.app/Contents/MacOS/Lumivex Player"));
    const util::RestartCommand cmd = util::restartCommand(exe);
    // Inside a bundle the .app folder is launched through open: -n starts a new instance even
    // while this one still runs, and what follows --args goes to the program.
    QCOMPARE(cmd.program, QStringLiteral("/usr/bin/open"));
    QCOMPARE(cmd.arguments,
             (QStringList{QStringLiteral("-n"), dir.filePath(QStringLiteral("Lumivex Player.app")),
                          QStringLiteral("--args"), QStringLiteral("--restart")}));
    QCOMPARE(cmd.workingDirectory, dir.filePath(QStringLiteral("Lumivex Player.app/Contents/MacOS")));
}

void tst_SmallHelpers::platformHooks()
{
    QCOMPARE(util::isElevated(), false);
    QCOMPARE(castfw::ruleExists(), true);
    const int granted = castfw::grantAccess();
    // Only the results 1 and 2 are ruled out; the exact value is left open.
    QVERIFY(granted != 1 && granted != 2);
}

QTEST_GUILESS_MAIN(tst_SmallHelpers)
#include "tst_smallhelpers.moc"
