#pragma once

#include "core/net/http/NetFailure.h"

#include <QString>

#include <stdexcept>

namespace xtreamcodes {

// The one exception of the Xtream Codes client: a failed request, or an
// operation called without the value it needs. what() is the message in UTF-8;
// `failure` is the network's cause (net::http::failureOf), for the sentence a
// person reads: None when an answer came but was of no use (an error status,
// a body that is no catalogue) or the call itself was wrong.
class RequestError : public std::runtime_error
{
public:
    explicit RequestError(const QString &message, net::http::NetFailure failure = net::http::NetFailure::None)
        : std::runtime_error(message.toUtf8().toStdString())
        , message(message)
        , failure(failure)
    {}

    QString message;
    net::http::NetFailure failure = net::http::NetFailure::None;
};

// A request whose answer was refused for what it would cost to take in (its
// size, its count of entries) before it was read whole. `sentence` says so to
// the user; what() is the technical text, which may name the request.
class RefusedAnswer : public RequestError
{
public:
    RefusedAnswer(const QString &technical, const QString &sentence)
        : RequestError(technical)
        , sentence(sentence)
    {}

    QString sentence;
};

} // namespace xtreamcodes
