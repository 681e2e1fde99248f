#pragma once

#include "xtreamcodes/xmltv/Epg.h"

#include <QByteArray>

namespace xtreamcodes {

// Full reader of an XMLTV document in one forward pass. It never fails: a cut
// or malformed document yields what was read before the fault, the element
// being read included.
class EpgParser
{
public:
    EPG parse(const QByteArray &body) const;
};

} // namespace xtreamcodes
