#pragma once

#include "xtreamcodes/parse/ParseWarning.h"

#include <QList>

namespace xtreamcodes {

// What a parse job of the request pipeline yields: the record and every warning
// recorded while decoding and mapping the body. Built once and moved on.
template <typename T> struct ParseResult
{
    T value{};
    QList<ParseWarning> warnings;
    bool literalEmptyList = false; // see ApiResult
};

} // namespace xtreamcodes
