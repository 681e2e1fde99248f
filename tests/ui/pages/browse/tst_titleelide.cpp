// The rule that cuts titles to the room of a card or a result chip: whole
// when they fit, cut at the end otherwise, a short part in brackets at the
// end kept whole after the cut.
#include "ui/pages/browse/TitleElide.h"

#include <QFontMetrics>
#include <QTest>

class tst_TitleElide : public QObject
{
    Q_OBJECT

private slots:
    void cuts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("room"); // the title the width is measured from
        QTest::addColumn<QString>("kept"); // what the cut text ends with
        QTest::addColumn<bool>("cut");
        const QString retro = QStringLiteral("The Retro Cinema Collection (2019)");
        QTest::newRow("fits") << retro << retro << QStringLiteral("(2019)") << false;
        QTest::newRow("year kept") << retro << QStringLiteral("The Retro Cinema (20")
                                   << QStringLiteral("(2019)") << true;
        QTest::newRow("country in square brackets")
            << QStringLiteral("Evening News Tonight [UK]") << QStringLiteral("Evening News [UK]")
            << QStringLiteral("[UK]") << true;
        QTest::newRow("no bracket: the end goes")
            << QStringLiteral("The Retro Cinema Collection") << QStringLiteral("The Retro Cine")
            << QString(QChar(0x2026)) << true;
        QTest::newRow("a long bracket is text like the rest")
            << QStringLiteral("Night Shift (the long director's cut edition)")
            << QStringLiteral("Night Shift (the") << QString(QChar(0x2026)) << true;
        QTest::newRow("too little room for the rest: the end goes")
            << retro << QStringLiteral("The (2") << QString(QChar(0x2026)) << true;
    }

    void cuts()
    {
        QFETCH(QString, title);
        QFETCH(QString, room);
        QFETCH(QString, kept);
        QFETCH(bool, cut);
        const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 11));
        const int width = metrics.horizontalAdvance(room);
        const QString shown = xui::title_elide::elided(metrics, title, width);
        QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
        QCOMPARE(shown != title, cut);
        QVERIFY2(shown.endsWith(kept), qPrintable(shown));
        if (cut)
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    }
};

QTEST_MAIN(tst_TitleElide)
#include "tst_titleelide.moc"
