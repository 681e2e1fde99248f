#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The attribute list of an HLS tag ("NAME=value,NAME="quoted value",…"), read
// the way a lenient player reads it: blanks around names, values and commas
// are allowed, and a value may be quoted or not. The stream relay reads every
// list this way and writes the playlist anew from what it read
// (HlsPlaylist.h), so a value's spelling (an address quoted or not, spaces
// around the "=") changes nothing of what the engine is given.
namespace net::hls {

struct Attribute
{
    QByteArray name;  // upper case
    QByteArray value; // without its quotes
    bool quoted = false;
};

// The attributes of `list` in their order, a repeated name kept once (the
// first); nothing when the list is malformed (a name that is not
// [A-Z0-9-], a quote left open, a quote inside an unquoted value).
std::optional<QList<Attribute>> parseAttributes(QByteArrayView list);

// The value of `name` in `attributes`, or nothing.
const Attribute *findAttribute(const QList<Attribute> &attributes, QByteArrayView name);

} // namespace net::hls
