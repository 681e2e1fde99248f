#pragma once

#include <QByteArray>

namespace xtreamcodes {

// The shape check of a list answer (the category and item lists), made before
// the body is read as a list.
//
// A provider that cannot serve a list often answers with JSON of another
// shape: the account object of an expired or refused account
// ({"user_info":{"auth":0}}), an error object ({"error":"…"}), an empty object
// or a single value. Read as a list, such an answer would pass for an empty or
// one-item catalogue and replace the stored one. This throws a RequestError
// instead: with the provider's own words for an answer holding "user_info" or
// "error", else naming the shape.
//
// An array, and an object whose members are all objects (a list keyed by id,
// which some panels send), pass. A body that is no JSON at all passes too: the
// JSON decoder reports it.
void rejectNonListAnswer(const QByteArray &body);

} // namespace xtreamcodes
