#pragma once

#include "xtreamcodes/parse/ParseWarning.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

namespace xtreamcodes {

// What every request of the client delivers: the mapped record or list with
// the parse warnings of its answer and the meta data of the HTTP exchange.
template <typename T> struct ApiResult
{
    T value{};
    QList<ParseWarning> warnings;
    QUrl url;                        // the request URL as sent, not a redirect target
    int statusCode = 0;              // 200 for every delivered result
    QHash<QString, QString> headers; // the response's headers
    qint64 elapsedMs = 0;            // HTTP duration measured by the fetcher
    // The body was literally an empty JSON list ("[]", blanks aside). Only
    // such an answer says "nothing here": a list of nulls or of entries that
    // did not parse also gives an empty value.
    bool literalEmptyList = false;
};

} // namespace xtreamcodes
