#pragma once

#include <QString>

#include <stdexcept>

namespace xtreamcodes {

// The one exception of the Xtream Codes client: a failed request, or an
// operation called without the value it needs. what() is the message in UTF-8;
// `cause` says what happened on the network, for the sentence a person reads.
class RequestError : public std::runtime_error
{
public:
    enum class Cause {
        Other,          // an answer that was no usable answer, a bad call
        HttpStatus,     // the server answered with an error status
        ConnectionLost, // the connection closed or was reset before the answer was whole
        Refused,        // nothing accepted the connection
        HostNotFound,   // the server's name did not resolve
        Stalled,        // the answer stopped coming and the request's time limit ended it
    };

    explicit RequestError(const QString &message, Cause cause = Cause::Other)
        : std::runtime_error(message.toUtf8().toStdString())
        , message(message)
        , cause(cause)
    {}

    QString message;
    Cause cause = Cause::Other;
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
