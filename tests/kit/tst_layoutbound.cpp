// The cut that bounds what a widget lays out of an outside text: a single
// line elided as the whole text would be, several lines elided from a
// bounded layout, a tool tip of a bounded length.
#include "kit/draw/ElideMultiline.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

namespace {

// The longest text handed to the bound and the longest it let be laid out,
// for the scope's lifetime.
struct LayoutWatch
{
    qsizetype given = 0;
    qsizetype laidOut = 0;
    LayoutWatch()
    {
        text_utils::setLayoutObserverForTesting([this](qsizetype g, qsizetype l) {
            given = std::max(given, g);
            laidOut = std::max(laidOut, l);
        });
    }
    ~LayoutWatch() { text_utils::setLayoutObserverForTesting({}); }
    LayoutWatch(const LayoutWatch &) = delete;
    LayoutWatch &operator=(const LayoutWatch &) = delete;
};

// Words of five letters numbered along, `chars` characters in all.
QString words(qsizetype chars)
{
    QString text;
    text.reserve(chars + 16);
    for (int n = 0; text.size() < chars; ++n)
        text += QStringLiteral("w%1 ").arg(n % 1000, 3, 10, QLatin1Char('0'));
    text.truncate(chars);
    return text;
}

} // namespace

class tst_LayoutBound : public QObject
{
    Q_OBJECT

private slots:
    // A text a line can show whole, or one it elides: the line is the one
    // QFontMetrics gives for the whole text, on the side each mode drops.
    void lineIsElidedAsTheWholeTextWouldBe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::newRow("short, shown whole") << QStringLiteral("BBC One") << int(Qt::ElideRight) << 300;
        const QString long1 = words(1000 * 1000);
        for (const int width : {40, 300, 2000}) {
            QTest::addRow("1 MB elided right at %d px", width) << long1 << int(Qt::ElideRight) << width;
            QTest::addRow("1 MB elided left at %d px", width) << long1 << int(Qt::ElideLeft) << width;
            QTest::addRow("1 MB elided in the middle at %d px", width)
                << long1 << int(Qt::ElideMiddle) << width;
        }
        QTest::newRow("emoji pairs, elided right")
            << QString::fromUtf8("\xF0\x9F\x93\xBA").repeated(300000) << int(Qt::ElideRight) << 300;
    }

    void lineIsElidedAsTheWholeTextWouldBe()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, width);
        const QFontMetrics metrics(QGuiApplication::font());
        LayoutWatch watch;
        const QString shown = text_utils::elidedLine(metrics, text, Qt::TextElideMode(mode), width);
        QCOMPARE(watch.given, text.size());
        QVERIFY2(watch.laidOut <= text_utils::maxLineChars(width),
                 qPrintable(QStringLiteral("%1 characters laid out").arg(watch.laidOut)));
        QVERIFY(metrics.horizontalAdvance(shown) <= width);
        if (text.size() <= text_utils::maxLineChars(width)) {
            QCOMPARE(shown, metrics.elidedText(text, Qt::TextElideMode(mode), width));
            return;
        }
        // The part shown is the text's own head, tail or both ends.
        const QChar ellipsis(0x2026);
        const qsizetype at = shown.indexOf(ellipsis);
        QVERIFY2(at >= 0, qPrintable(shown));
        QVERIFY(text.startsWith(shown.left(at)));
        QVERIFY(text.endsWith(shown.mid(at + 1)));
        if (mode == Qt::ElideLeft)
            QCOMPARE(at, 0);
        if (mode == Qt::ElideRight)
            QCOMPARE(at, shown.size() - 1);
        // No surrogate pair is split.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).isHighSurrogate())
                QVERIFY(i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate());
            else if (shown.at(i).isLowSurrogate())
                QVERIFY(i > 0 && shown.at(i - 1).isHighSurrogate());
        }
    }

    // Lines wrapped from a text of megabytes: the layout is given no more
    // than the lines shown and the elided one can hold.
    void severalLinesLayOutABoundedText_data()
    {
        QTest::addColumn<int>("chars");
        QTest::newRow("1 MB") << 1000 * 1000;
        QTest::newRow("4 MB") << 4 * 1000 * 1000;
    }

    void severalLinesLayOutABoundedText()
    {
        QFETCH(int, chars);
        const QString text = words(chars);
        constexpr int kWidth = 300;
        constexpr int kLines = 3;
        LayoutWatch watch;
        const QString shown = text_utils::elideMultiline(text, QGuiApplication::font(), kWidth, kLines);
        QCOMPARE(watch.given, text.size());
        // The lines and the elided one, and the ellipsis that marks the cut.
        QVERIFY2(watch.laidOut <= (kLines + 1) * text_utils::maxLineChars(kWidth) + 1,
                 qPrintable(QStringLiteral("%1 characters laid out").arg(watch.laidOut)));
        QCOMPARE(shown.count(QLatin1Char('\n')), kLines);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(shown.section(QLatin1Char('\n'), 0, 0)));
    }

    void toolTipIsCut_data()
    {
        QTest::addColumn<int>("chars");
        QTest::newRow("1 MB") << 1000 * 1000;
        QTest::newRow("4 MB") << 4 * 1000 * 1000;
    }

    void toolTipIsCut()
    {
        QFETCH(int, chars);
        const QString tip = xui::plainToolTip(QString(chars, u'x'));
        QCOMPARE(tip, QStringLiteral("<qt>") + QString(xui::kToolTipMaxChars, u'x') + QChar(0x2026) +
                          QStringLiteral("</qt>"));
    }
};

QTEST_MAIN(tst_LayoutBound)
#include "tst_layoutbound.moc"
