#pragma once

#include <QString>

#include <stdexcept>

namespace xtreamcodes {

// The one exception of the Xtream Codes client: a failed request, or an
// operation called without the value it needs. what() is the message in UTF-8.
class RequestError : public std::runtime_error
{
public:
    explicit RequestError(const QString &message)
        : std::runtime_error(message.toUtf8().toStdString())
        , message(message)
    {}

    QString message;
};

} // namespace xtreamcodes
