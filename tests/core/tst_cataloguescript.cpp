#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// scripts/catalogues, the build's catalogue check and refresh, run on a small
// source folder and catalogue of the test's own: the check passes on a
// current catalogue, fails on a stale one without touching it, ignores moved
// lines, refuses a tr() call lupdate cannot place, and a refresh carries a
// translation to the context lupdate now qualifies with its namespace.
namespace {

struct Run
{
    int status = -1;
    QString output;
};

void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A class in a namespace, declared in a header the source includes by its
// path below the sources folder (as the program's own files do).
const QByteArray kHeader = R"(#pragma once
#include <QObject>
namespace ui {
class Card : public QObject
{
    Q_OBJECT
public:
    QString title() const;
};
}
)";

QByteArray source(const QByteArray &texts)
{
    return "#include \"ui/Card.h\"\nnamespace ui {\nQString Card::title() const\n{\n" + texts + "}\n}\n";
}

QByteArray catalogue(const QByteArray &context, const QStringList &sources)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
                      "language=\"de_DE\">\n<context>\n    <name>" +
                      context + "</name>\n";
    for (const QString &s : sources)
        text += "    <message>\n        <source>" + s.toUtf8() + "</source>\n        <translation>[" +
                s.toUtf8() + "]</translation>\n    </message>\n";
    return text + "</context>\n</TS>\n";
}

} // namespace

class TstCatalogueScript : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void currentCatalogueAndMovedLinesPass();
    void staleCatalogueFailsUntouched_data();
    void staleCatalogueFailsUntouched();
    void callOutsideAKnownClassFails();
    void refreshCarriesTranslationsToTheQualifiedContext();

private:
    Run run(const QStringList &arguments) const;
    QString src() const { return m_dir->filePath(QStringLiteral("src")); }
    QString ts() const { return m_dir->filePath(QStringLiteral("lumivexplayer_de-DE.ts")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstCatalogueScript::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    write(src() + QStringLiteral("/ui/Card.h"), kHeader);
    write(src() + QStringLiteral("/ui/Card.cpp"), source("    return tr(\"Watch now\") + tr(\"Later\");\n"));
    write(ts(), catalogue("ui::Card", {QStringLiteral("Later"), QStringLiteral("Watch now")}));
}

Run TstCatalogueScript::run(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(PYTHON3),
                  QStringList{QStringLiteral(CATALOGUES_SCRIPT), QStringLiteral("--lupdate"),
                              QStringLiteral(LUPDATE), QStringLiteral("--src"), src()} +
                      arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

void TstCatalogueScript::currentCatalogueAndMovedLinesPass()
{
    const QString stamp = m_dir->filePath(QStringLiteral("ok.stamp"));
    Run result = run({QStringLiteral("check"), QStringLiteral("--stamp"), stamp, ts()});
    QVERIFY2(result.status == 0, qPrintable(result.output));
    QVERIFY(QFile::exists(stamp));

    // The same texts on other lines: no location is kept, nothing is stale.
    write(src() + QStringLiteral("/ui/Card.cpp"),
          "\n\n\n" + source("    const QString a = tr(\"Later\");\n\n    return tr(\"Watch now\") + a;\n"));
    result = run({QStringLiteral("check"), ts()});
    QVERIFY2(result.status == 0, qPrintable(result.output));
}

void TstCatalogueScript::staleCatalogueFailsUntouched_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reported");
    QTest::newRow("new text")
        << QByteArray("    return tr(\"Watch now\") + tr(\"Later\") + tr(\"Resume\");\n")
        << QStringLiteral("1 texts of the sources missing from it, e.g.\n    ui::Card | \"Resume\"");
    QTest::newRow("text gone") << QByteArray("    return tr(\"Watch now\");\n")
                               << QStringLiteral(
                                      "1 entries the sources no longer have, e.g.\n    ui::Card | \"Later\"");
    QTest::newRow("now plural") << QByteArray("    return tr(\"Watch now\") + tr(\"Later\", nullptr, 2);\n")
                                << QStringLiteral("ui::Card | \"Later\" [plural]");
}

void TstCatalogueScript::staleCatalogueFailsUntouched()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reported);
    write(src() + QStringLiteral("/ui/Card.cpp"), source(body));
    const QByteArray before = read(ts());
    const QString stamp = m_dir->filePath(QStringLiteral("ok.stamp"));
    write(stamp, "from an earlier run");
    const Run result = run({QStringLiteral("check"), QStringLiteral("--stamp"), stamp, ts()});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.output.contains(QStringLiteral("lumivexplayer_de-DE.ts is out of date with the sources")),
             qPrintable(result.output));
    QVERIFY2(result.output.contains(reported), qPrintable(result.output));
    QVERIFY(result.output.contains(QStringLiteral("-DLUMIVEX_CATALOGUE_CHECK=OFF")));
    QCOMPARE(read(ts()), before);
    QVERIFY(!QFile::exists(stamp)); // a failed check leaves no stamp behind
}

void TstCatalogueScript::callOutsideAKnownClassFails()
{
    // A tr() helper of a namespace that translates in another context than
    // the one lupdate files its texts under.
    write(src() + QStringLiteral("/ui/Texts.cpp"),
          "#include <QCoreApplication>\nnamespace texts {\nnamespace {\nQString tr(const char *s) { return "
          "QCoreApplication::translate(\"Elsewhere\", s); }\n}\nQString hello() { return tr(\"Hello\"); "
          "}\n}\n");
    write(ts(),
          catalogue("ui::Card", {QStringLiteral("Later"), QStringLiteral("Watch now")})
              .replace("</TS>",
                       "<context>\n    <name>texts</name>\n    <message>\n        <source>Hello</source>\n"
                       "        <translation>Hallo</translation>\n    </message>\n</context>\n</TS>"));
    Run result = run({QStringLiteral("check"), ts()});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.output.contains(QStringLiteral("lupdate cannot tell the class of these tr() calls")),
             qPrintable(result.output));
    QVERIFY(result.output.contains(QStringLiteral("Texts.cpp:6: Class 'texts' lacks Q_OBJECT macro")));

    // Translating in the namespace's own context is what lupdate expects.
    write(src() + QStringLiteral("/ui/Texts.cpp"),
          "#include <QCoreApplication>\nnamespace texts {\nnamespace {\nQString tr(const char *s) { return "
          "QCoreApplication::translate(\"texts\", s); }\n}\nQString hello() { return tr(\"Hello\"); }\n}\n");
    result = run({QStringLiteral("check"), ts()});
    QVERIFY2(result.status == 0, qPrintable(result.output));
}

void TstCatalogueScript::refreshCarriesTranslationsToTheQualifiedContext()
{
    // A catalogue made without the sources folder as include path filed the
    // texts under "Card"; tr() looks them up under "ui::Card".
    write(ts(), catalogue("Card", {QStringLiteral("Later"), QStringLiteral("Watch now")}));
    QCOMPARE(run({QStringLiteral("check"), ts()}).status, 1);

    const Run refreshed = run({QStringLiteral("update"), ts()});
    QVERIFY2(refreshed.status == 0, qPrintable(refreshed.output));
    QVERIFY2(refreshed.output.contains(QStringLiteral("2 translations carried to their qualified context")),
             qPrintable(refreshed.output));
    const QByteArray text = read(ts());
    QVERIFY(text.contains("<name>ui::Card</name>"));
    QVERIFY(!text.contains("<name>Card</name>"));
    QVERIFY(text.contains("<translation>[Watch now]</translation>"));
    QVERIFY(!text.contains("unfinished"));
    QVERIFY(!text.contains("<location"));
    const Run checked = run({QStringLiteral("check"), ts()});
    QVERIFY2(checked.status == 0, qPrintable(checked.output));
}

QTEST_GUILESS_MAIN(TstCatalogueScript)
#include "tst_cataloguescript.moc"
