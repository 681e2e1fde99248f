#pragma once

#include "storage/EpgProgrammeRow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QIODevice;

// Reads the part of an XMLTV programme guide that the guide views need: for
// every "programme" element its channel, start, stop, title and description.
namespace guide {

struct XmltvTime
{
    enum Status { Parsed = 0, TimezoneLess = 1, Unparseable = 2 };
    std::optional<qint64> utcSeconds;
    Status status = Unparseable;
};

struct XmltvParseResult
{
    QList<storage::EpgProgrammeRow> programmes; // document order, nothing merged or sorted
    int skippedTimezoneLess = 0;
    int skippedUnparseable = 0;
    // Set when the reader stopped on malformed or cut XML; the programmes read
    // until then are kept, but the document counts as unreadable.
    QString xmlError;
    bool canceled = false;
};

// Called once per 256 reader passes; returning true stops the parse.
using CancelPredicate = std::function<bool()>;
using ProgrammeSink = std::function<void(storage::EpgProgrammeRow &&)>;

XmltvTime parseXmltvTime(QStringView text);

// Parses a whole document held in memory.
XmltvParseResult parseXmltv(const QByteArray &xml, const CancelPredicate &cancel);
// The same, handing each accepted programme to the sink instead of the list.
XmltvParseResult parseXmltv(const QByteArray &xml, const CancelPredicate &cancel, const ProgrammeSink &sink);

// Parses a document read from a device and hands each accepted programme to
// the sink as it is read, so a large guide is never held as one list. The
// returned result carries the counters, the error and the cancel state; its
// programme list stays empty.
XmltvParseResult parseXmltv(QIODevice &device, const CancelPredicate &cancel, const ProgrammeSink &sink);

} // namespace guide
