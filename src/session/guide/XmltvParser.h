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

// The longest texts a programme keeps, in UTF-16 code units. A provider's
// guide may hold a title of hundreds of megabytes, or a channel id as long,
// split by comments or CDATA sections into pieces the reader joins: only
// this much of each is ever held, whatever the document holds.
inline constexpr qsizetype kMaxChannelIdLength = 256;
inline constexpr qsizetype kMaxTitleLength = 2048;
inline constexpr qsizetype kMaxDescriptionLength = 8192;

struct XmltvParseResult
{
    QList<storage::EpgProgrammeRow> programmes; // document order, nothing merged or sorted
    int skippedTimezoneLess = 0;
    int skippedUnparseable = 0;
    // Programmes dropped because their channel id is longer than
    // kMaxChannelIdLength: cut, it would name another channel.
    int skippedLongChannelId = 0;
    // Titles and descriptions kept cut to their bound.
    int textsCut = 0;
    // Set when the reader stopped on malformed or cut XML; the programmes read
    // until then are kept, but the document counts as unreadable.
    QString xmlError;
    bool canceled = false;
};

// Asked once per 256 reader passes, and inside a long programme or after a
// megabyte of document read without asking; returning true stops the parse.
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
