#pragma once

#include <QtGlobal>

namespace xtreamcodes {

// Parse settings of one client. `strict` and `maxListEntries` are read while
// reading; the other three steer where the client's request pipeline parses a
// body.
struct ParseOptions
{
    int strict = 0;               // exactly 1: the first warning becomes a ParseError
    int executionMode = 1;        // 0 inline, 1 inline below the size limit, 2 always on the pool
    int jsonInlineLimit = 131072; // JSON bodies smaller than this are parsed inline in mode 1
    int xmlInlineLimit = 98304;   // XMLTV bodies smaller than this are parsed inline in mode 1
    // The entries a list answer may hold (0: no bound); the request's kind
    // sets it. A list past it is refused before any entry is built.
    qint64 maxListEntries = 0;
};

} // namespace xtreamcodes
