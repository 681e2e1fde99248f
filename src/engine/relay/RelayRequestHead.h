#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// The engine's request to the stream relay (StreamRelay.h): a GET's head of a
// handful of lines, read before the relay spends anything on the connection.
// Bounded: a head past these sizes is refused, never read on.
namespace net::relay_request {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// libVLC's and FFmpeg's heads are a few hundred bytes; a relay address of a
// playlist's entry carries the entry's own address, a few kilobytes at most.
inline constexpr int kMaxHeadBytes = 16 * 1024;
inline constexpr int kMaxHeadLines = 64;

struct Request
{
    QByteArray target;
    Headers headers;
};

enum class Progress {
    Incomplete, // the head has not ended yet, within its bounds
    Complete,
    Refused, // not a GET, or past the bounds
};

struct Parsed
{
    Progress progress = Progress::Incomplete;
    Request request;
};

// The head at the start of `bytes` (what the connection sent so far).
Parsed parse(const QByteArray &bytes);

} // namespace net::relay_request
