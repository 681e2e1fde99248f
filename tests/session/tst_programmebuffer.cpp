// The packed programme buffer between the guide's parse and its import: what
// goes in comes out unchanged and in order, across block boundaries, with
// texts longer than a block, non-Latin and astral characters, and absent
// against empty values, as texts and as the bytes the import binds; a buffer
// taken whole leaves an empty one.
#include "session/guide/ProgrammeBuffer.h"

#include <QTest>

using guide::ProgrammeBuffer;
using storage::EpgProgrammeRow;

namespace {

// Builds the row for index i with no stored state, so the tests can call it once to fill a buffer
// and again later for the expected value. The cycles of 5, 4, 3 and 7 share no factor, so any 420
// consecutive indexes cover each combination of stop, title and description kinds.
EpgProgrammeRow programme(int i)
{
    EpgProgrammeRow row;
    row.channelId = QStringLiteral("channel.%1").arg(i % 97);
    row.startUtc = 1'700'000'000LL + qint64(i) * 1800;
    if (i % 5 != 0)
        row.stopUtc = row.startUtc + 1800;
    switch (i % 4) {
    case 0:
        row.title = QString(); // no title element
        break;
    case 1:
        row.title = QStringLiteral(""); // a blank title
        break;
    case 2:
        // Mixes UTF-8 lengths in one text: Cyrillic letters take two bytes, the Japanese ones
        // three, and the emoji four, being a surrogate pair in UTF-16.
        row.title = QStringLiteral("Новости %1 \U0001F4FA 東京").arg(i);
        break;
    default:
        row.title = QStringLiteral("Show %1").arg(i);
    }
    // The multiple of 3 wins over the multiple of 7: 21 gets "About 21: " and 21 accented letters,
    // 7 gets an empty description, and 1 gets none.
    if (i % 3 == 0)
        row.description = QStringLiteral("About %1: ").arg(i) + QString(i % 50, QChar(u'é'));
    else if (i % 7 == 0)
        row.description = QStringLiteral("");
    return row;
}

void compareRows(const EpgProgrammeRow &actual, const EpgProgrammeRow &expected)
{
    QCOMPARE(actual.channelId, expected.channelId);
    QCOMPARE(actual.startUtc, expected.startUtc);
    QCOMPARE(actual.stopUtc, expected.stopUtc);
    // QString's equality treats a null and an empty string as equal, so a lost distinction between
    // absent and blank titles would show only here.
    QCOMPARE(actual.title.isNull(), expected.title.isNull());
    QCOMPARE(actual.title, expected.title);
    QCOMPARE(actual.description.has_value(), expected.description.has_value());
    // A mismatch in presence has already returned above, so actual.description holds a value
    // whenever it is dereferenced here.
    if (expected.description)
        QCOMPARE(*actual.description, *expected.description);
}

} // namespace

class tst_ProgrammeBuffer : public QObject
{
    Q_OBJECT

private slots:
    void roundTripAcrossBlocks()
    {
        ProgrammeBuffer buffer;
        const int count = 40000; // several blocks
        for (int i = 0; i < count; ++i)
            buffer.append(programme(i));
        QCOMPARE(buffer.size(), count);
        // Proves that the rows outgrew one block; otherwise the loop below could pass without
        // crossing a boundary.
        QVERIFY(buffer.capacityBytes() > ProgrammeBuffer::kBlockBytes);
        ProgrammeBuffer::Reader reader(buffer);
        // One row object serves all the reads, so a field left over from the row before shows up:
        // row 3 has a description and row 4 has none.
        EpgProgrammeRow row;
        for (int i = 0; i < count; ++i) {
            QVERIFY2(reader.next(row), qPrintable(QString::number(i)));
            compareRows(row, programme(i));
        }
        QVERIFY(!reader.next(row));
    }

    // The byte views the import binds read the same values as the texts.
    void bytesMatchTheTexts()
    {
        ProgrammeBuffer buffer;
        const int count = 30000;
        for (int i = 0; i < count; ++i)
            buffer.append(programme(i));
        ProgrammeBuffer::Reader reader(buffer);
        storage::ProgrammeBytes bytes;
        for (int i = 0; i < count; ++i) {
            QVERIFY(reader.next(bytes));
            const EpgProgrammeRow expected = programme(i);
            // The length is passed along with the pointer, so the check doesn't rely on a
            // terminating zero.
            QCOMPARE(QString::fromUtf8(bytes.channelId, bytes.channelIdSize), expected.channelId);
            QCOMPARE(bytes.startUtc, expected.startUtc);
            QCOMPARE(bytes.stopUtc, expected.stopUtc);
            QCOMPARE(bytes.titleNull, expected.title.isNull());
            if (!bytes.titleNull)
                QCOMPARE(QString::fromUtf8(bytes.title, bytes.titleSize), expected.title);
            QCOMPARE(bytes.hasDescription, expected.description.has_value());
            if (bytes.hasDescription)
                QCOMPARE(QString::fromUtf8(bytes.description, bytes.descriptionSize), *expected.description);
        }
        QVERIFY(!reader.next(bytes));
    }

    void textLongerThanABlock()
    {
        ProgrammeBuffer buffer;
        buffer.append(programme(1));
        EpgProgrammeRow big = programme(3);
        // This letter takes two bytes in UTF-8, so the description alone encodes to twice
        // kBlockBytes.
        big.description = QString(int(ProgrammeBuffer::kBlockBytes), QChar(u'ж'));
        buffer.append(big);
        // An ordinary row after the oversized one shows that appending and reading both carry on
        // past it.
        buffer.append(programme(2));
        ProgrammeBuffer::Reader reader(buffer);
        EpgProgrammeRow row;
        QVERIFY(reader.next(row));
        compareRows(row, programme(1));
        QVERIFY(reader.next(row));
        compareRows(row, big);
        QVERIFY(reader.next(row));
        compareRows(row, programme(2));
        QVERIFY(!reader.next(row));
    }

    void takeAllLeavesAnEmptyBuffer()
    {
        ProgrammeBuffer buffer;
        for (int i = 0; i < 10; ++i)
            buffer.append(programme(i));
        ProgrammeBuffer taken = buffer.takeAll();
        QVERIFY(buffer.isEmpty());
        QCOMPARE(taken.size(), 10);
        EpgProgrammeRow row;
        QVERIFY(!ProgrammeBuffer::Reader(buffer).next(row));
        // Appended before the taken rows are read, so storage still shared between the two buffers
        // could show up as a changed row below.
        buffer.append(programme(10));
        ProgrammeBuffer::Reader reader(taken);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(reader.next(row));
            compareRows(row, programme(i));
        }
        QVERIFY(ProgrammeBuffer::Reader(buffer).next(row));
        compareRows(row, programme(10));
        buffer.clear();
        QVERIFY(buffer.isEmpty());
        // Clearing must give the blocks back too, not just reset the row count.
        QCOMPARE(buffer.capacityBytes(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ProgrammeBuffer)
#include "tst_programmebuffer.moc"
