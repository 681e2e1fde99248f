#pragma once

#include "session/guide/ProgrammeBuffer.h"
#include "session/guide/XmltvParser.h"

#include <functional>

class QIODevice;

namespace guide {

struct ParallelParseSettings
{
    int workers = 0;                // parsing threads; 0: by the machine's cores
    qsizetype pieceBytes = 1 << 20; // document bytes per piece handed to a thread
    qsizetype handOffBytes =
        4 << 20; // programme bytes per buffer handed to the sink on the single-reader path
};

// Reads the document again from its first byte for a parse that starts over,
// replacing any device it returned before; null when it cannot.
using DocumentRestart = std::function<QIODevice *()>;
// Receives the programmes in document order, a buffer at a time.
using ProgrammeBufferSink = std::function<void(ProgrammeBuffer &&)>;

// Parses a guide read from a device on several threads and yields exactly
// what parseXmltv(device, ...) yields: the same programmes in the same order,
// the same counters, the same error and cancel state.
//
// The document is cut between children of its root element; each piece goes
// to a thread with the document's own prolog and root start tag in front of
// it, and is read by the same reader as the whole document would be. A
// document the cut cannot serve (see findXmlProlog) is read by one reader
// from its start. A piece that does not read cleanly (broken or cut XML, a
// failed read) means the single reader's account of the fault is needed:
// the document is read again from its start, and the programmes already
// handed to the sink are skipped, so none is delivered twice.
//
// Memory stays bounded: at most about two pieces per thread are in flight,
// and the sink's own back-pressure holds the reading back.
XmltvParseResult parseXmltvParallel(QIODevice &device, const DocumentRestart &restart,
                                    const CancelPredicate &cancel, const ProgrammeBufferSink &sink,
                                    const ParallelParseSettings &settings = {});

} // namespace guide
