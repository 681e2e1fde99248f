// Guide repair benchmark: a generated XMLTV guide of about 250 MB, read by the
// XML reader straight and through the repair that mends stray bytes and bare
// ampersands as the guide streams, once clean and once with a fault in every
// hundredth programme. Prints the repair's own throughput and what it adds to
// reading the guide.

#include "BenchSupport.h"
#include "session/guide/XmlRepairDevice.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QXmlStreamReader>

namespace {

QByteArray makeGuide(int programmes, bool withFaults)
{
    QByteArray doc;
    doc.reserve(qsizetype(programmes) * 180);
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int i = 0; i < programmes; ++i) {
        doc += "<programme start=\"20240101120000 +0000\" stop=\"20240101130000 +0000\" channel=\"channel.";
        doc += QByteArray::number(i % 10000);
        doc += ".example\"><title>Programme ";
        doc += QByteArray::number(i);
        if (withFaults && i % 100 == 0)
            doc += " Caf\xE9 & Bar";
        doc +=
            "</title><desc>A description of the programme, with some words &amp; more.</desc></programme>\n";
    }
    doc += "</tv>\n";
    return doc;
}

// Reads every token; returns the seconds taken, or -1 on an XML error.
double readAll(QIODevice &device)
{
    QElapsedTimer clock;
    clock.start();
    QXmlStreamReader reader(&device);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    if (reader.hasError() || tokens == 0)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kProgrammes = 1'400'000;
    constexpr qint64 kTokenBound = 16 * 1024 * 1024;

    QByteArray clean = makeGuide(kProgrammes, false);
    const double megabytes = clean.size() / (1024.0 * 1024.0);
    bench::printFigure("xml_repair_document_size", megabytes, "MB");

    // The repair alone, in the 64 KiB pieces the device reads.
    {
        guide::XmlBodyRepair repair(kTokenBound);
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        for (qsizetype at = 0; at < clean.size(); at += 65536) {
            out.clear();
            repair.push(clean.constData() + at, std::min<qsizetype>(65536, clean.size() - at), out);
        }
        repair.finish(out);
        bench::printFigure("xml_repair_throughput", megabytes / (clock.nsecsElapsed() / 1e9), "MB/s");
    }

    QBuffer plain(&clean);
    plain.open(QIODevice::ReadOnly);
    const double straight = readAll(plain);
    QBuffer source(&clean);
    source.open(QIODevice::ReadOnly);
    guide::XmlRepairDevice repaired(source, kTokenBound);
    const double through = readAll(repaired);
    bench::printFigure("xml_read_straight_seconds", straight, "s");
    bench::printFigure("xml_read_repaired_seconds", through, "s");
    bench::printFigure("xml_repair_overhead", (through - straight) / straight * 100.0, "%");
    clean.clear();

    QByteArray faulty = makeGuide(kProgrammes, true);
    QBuffer faultySource(&faulty);
    faultySource.open(QIODevice::ReadOnly);
    guide::XmlRepairDevice mended(faultySource, kTokenBound);
    bench::printFigure("xml_read_repaired_with_faults_seconds", readAll(mended), "s");
    bench::printFigure("xml_repair_bytes_replaced", double(mended.repair().bytesReplaced()), "bytes");
    bench::printFigure("xml_repair_ampersands_escaped", double(mended.repair().ampersandsEscaped()),
                       "ampersands");
    return 0;
}
