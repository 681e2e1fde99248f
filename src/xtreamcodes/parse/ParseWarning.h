#pragma once

#include <QString>
#include <QVariant>

namespace xtreamcodes {

// One tolerated irregularity of a provider answer: a value that had to be
// coerced or dropped. The code is stable and machine-readable, the path names
// the JSON value ("$", "$.user_info.exp_date", "$[3].stream_id").
struct ParseWarning
{
    QString code;
    QString path;
    QVariant value; // the offending JSON value; invalid when there is none
    QString message;
};

} // namespace xtreamcodes
