#pragma once

#include "xtreamcodes/xmltv/EpgLite.h"

#include <QByteArray>

namespace xtreamcodes {

// Light reader of an XMLTV document, token by token: markup inside a title or
// description joins its text, and a channel or programme is kept only once its
// end tag has been read.
class EpgLiteParser
{
public:
    EpgLite parse(const QByteArray &body) const;
};

} // namespace xtreamcodes
