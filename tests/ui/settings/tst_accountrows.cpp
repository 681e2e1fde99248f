/*
 * Checks the functions that make up the account settings rows: the labels looked up in the preset
 * tables, the numeric date texts, and the builders that add a row to a layout and hand the created
 * widgets back through pointers or a small struct. The tests share no state. The builder tests put
 * their rows on a card that is never shown, so they look at the properties of the widgets and not
 * at their size or place.
 */
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "ui/settings/AccountRows.h"

#include <QTest>
#include <QVBoxLayout>

using namespace xui;

class tst_AccountRows : public QObject
{
    Q_OBJECT

private slots:
    void presetLabels_data()
    {
        // The table number picks the function under test: 0 for the cache labels, 1 for the guide
        // refresh labels, 2 for the time zones.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::newRow("cache never") << 0 << -1 << QStringLiteral("Never");
        QTest::newRow("cache 72") << 0 << 72 << QStringLiteral("3 days");
        // A number missing from its table falls back to a fixed entry instead of an empty text: 48
        // hours reads "6 hours", and a time zone of 90 minutes reads as the automatic one.
        QTest::newRow("cache unknown") << 0 << 48 << QStringLiteral("6 hours");
        QTest::newRow("guide daily") << 1 << 24 << QStringLiteral("Every 24 hours (daily)");
        QTest::newRow("guide unknown") << 1 << 0 << QStringLiteral("Every hour");
        QTest::newRow("tz auto") << 2 << account::kTzAuto << QStringLiteral("Auto (system timezone)");
        // Time zones are counted in minutes: 5 * 60 + 45 = 345.
        QTest::newRow("tz 5:45") << 2 << 345 << QStringLiteral("UTC +05:45");
        QTest::newRow("tz unknown") << 2 << 90 << QStringLiteral("Auto (system timezone)");
    }
    void presetLabels()
    {
        QFETCH(int, table);
        QFETCH(int, number);
        QFETCH(QString, label);
        const QString got = table == 0   ? account::cacheTtlPresetLabel(number)
                            : table == 1 ? account::epgRefreshOptionLabel(number)
                                         : account::tzPresetLabel(number);
        QCOMPARE(got, label);
    }

    void tablesHaveTheirRows()
    {
        QCOMPARE(std::size(account::kCacheTtlPresets), size_t(7));
        QCOMPARE(std::size(account::kEpgRefreshOptions), size_t(8));
        QCOMPARE(std::size(account::kTzPresets), size_t(30));
        // The automatic entry comes first and uses the smallest int, a value no real offset can
        // take. Zero or a small negative number would be a valid offset from UTC.
        QCOMPARE(account::kTzPresets[0].minutes, std::numeric_limits<int>::min());
    }

    void dates()
    {
        // One-digit parts and a day that differs from the month show both the order, day first,
        // and the padding with zeros.
        const QDateTime when(QDate(2026, 3, 9), QTime(7, 5, 3));
        QCOMPARE(account::numericDateTime(when), QStringLiteral("09/03/2026 07:05:03"));
        QCOMPARE(account::numericDateTimeShort(when), QStringLiteral("09/03/2026 07:05"));
        QCOMPARE(account::numericDate(when), QStringLiteral("09/03/2026"));
        // An invalid date gives a dash in each of the three formats.
        QCOMPARE(account::numericDateTime(QDateTime()), QStringLiteral("-"));
        QCOMPARE(account::numericDateTimeShort(QDateTime()), QStringLiteral("-"));
        QCOMPARE(account::numericDate(QDateTime()), QStringLiteral("-"));
    }

    void controlRowInfoButton()
    {
        QWidget card;
        auto *layout = new QVBoxLayout(&card);
        IconButton *info = nullptr;
        // An empty help text makes no info button. The card is shared, so the count after the
        // second row covers both rows.
        account::makeControlRow(layout, &card, QStringLiteral("A"), QString(), nullptr, false, QString());
        QCOMPARE(card.findChildren<IconButton *>().size(), 0);
        account::makeControlRow(layout, &card, QStringLiteral("B"), QString(), nullptr, false,
                                QStringLiteral("Help"));
        QCOMPARE(card.findChildren<IconButton *>().size(), 1);
        // A non-null value that is never followed. It proves that the builder really writes null
        // for a row without a description, which a pointer starting as null could not show.
        Text *description = reinterpret_cast<Text *>(1);
        account::makeStackedRow(layout, &card, QStringLiteral("C"), QString(), nullptr, false, nullptr,
                                &description, &info);
        QCOMPARE(description, nullptr);
        QVERIFY(info);
        QCOMPARE(info->toolTip(), QStringLiteral("Show info"));
    }

    void staticRowStartsWithDash()
    {
        QWidget card;
        auto *layout = new QVBoxLayout(&card);
        Text *value = nullptr;
        account::makeStaticRow(layout, &card, QStringLiteral("Status"), &value);
        QCOMPARE(value->text(), QStringLiteral("-"));
        QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void footerStartsClean()
    {
        QWidget card;
        auto *layout = new QVBoxLayout(&card);
        const auto footer = account::addCardSaveFooter(layout, &card);
        QVERIFY(!footer.save->isEnabled());
        QVERIFY(footer.restore->isEnabled());
        // isHidden() tells whether the row itself was hidden. isVisible() would be false for
        // anything on this card, which is never shown.
        QVERIFY(footer.pendingRow->isHidden());
        QCOMPARE(footer.pendingText->text(), QStringLiteral("Pending changes · click Save to apply"));
        QCOMPARE(footer.save->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(tst_AccountRows)
#include "tst_accountrows.moc"
