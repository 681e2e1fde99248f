// XMLTV documents through the guide worker's streaming parser, from memory and
// from a device as the import reads them, and its time parser. The parse on
// several threads must yield exactly what the single reader yields: any
// difference aborts.
#include "FuzzSupport.h"

#include "session/guide/XmltvParallelParser.h"
#include "session/guide/XmltvParser.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The fields by which the two parses are compared. Optionals are flattened into plain members so
// that the defaulted operator== covers everything.
struct Row
{
    QString channel;
    qint64 start;
    qint64 stop;
    // QString's == takes a null and an empty string as equal, so nullness is compared on its own.
    bool titleNull;
    QString title;
    bool hasDescription;
    QString description;
    bool operator==(const Row &) const = default;
};

Row rowOf(const storage::EpgProgrammeRow &row)
{
    // A missing stop is stored as -1; hasDescription tells a missing description from an empty
    // one, since both leave an empty string here.
    return {row.channelId,
            row.startUtc,
            row.stopUtc.value_or(-1),
            row.title.isNull(),
            row.title,
            row.description.has_value(),
            row.description.value_or(QString())};
}

void requireSame(bool same, const char *what)
{
    if (!same) {
        std::fprintf(stderr, "parse on threads differs from the single reader: %s\n", what);
        // Aborting is what makes the fuzzer report the input and keep it.
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzsupport::bytes(data, size);
    const auto never = [] { return false; };
    (void)guide::parseXmltv(body, never);

    // QBuffer does not own the array it reads, so this copy has to outlive each device opened on
    // it below.
    QByteArray copy = body;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    QList<Row> rows;
    const guide::XmltvParseResult single = guide::parseXmltv(
        device, never, [&rows](storage::EpgProgrammeRow &&row) { rows.append(rowOf(row)); });

    // Small pieces, so that even a short input is cut in many places.
    guide::ParallelParseSettings settings;
    settings.workers = 2;
    settings.pieceBytes = 16;
    settings.handOffBytes = 64;
    auto again = std::make_unique<QBuffer>(&copy);
    again->open(QIODevice::ReadOnly);
    QBuffer *first = again.get();
    // Hands out a fresh device at the start of the same bytes. The assignment destroys the
    // previous buffer, so a device obtained earlier, `first` included, is dangling once this has
    // run.
    const guide::DocumentRestart restart = [&]() -> QIODevice * {
        again = std::make_unique<QBuffer>(&copy);
        again->open(QIODevice::ReadOnly);
        return again.get();
    };
    QList<Row> parallelRows;
    const guide::XmltvParseResult parallel = guide::parseXmltvParallel(
        *first, restart, never,
        [&parallelRows](guide::ProgrammeBuffer &&buffer) {
            // The rows are appended without a lock, which relies on the parser making these calls
            // one at a time.
            guide::ProgrammeBuffer::Reader reader(buffer);
            storage::EpgProgrammeRow row;
            while (reader.next(row))
                parallelRows.append(rowOf(row));
        },
        settings);
    requireSame(parallel.xmlError == single.xmlError, "error");
    requireSame(parallel.skippedTimezoneLess == single.skippedTimezoneLess &&
                    parallel.skippedUnparseable == single.skippedUnparseable,
                "skipped counters");
    // QList compares element by element, so the programmes must also arrive in the single reader's
    // order.
    requireSame(parallelRows == rows, "programmes");

    (void)guide::parseXmltvTime(QString::fromUtf8(body.left(64)));
    return 0;
}
