#pragma once

#include <QString>

class QNetworkReply;

namespace net {

// A reply's error text with its credentials masked, for a log line, a stored
// status or a message. Qt builds the text from the request URL (or, after a
// redirect, from the final one) and prints it decoded; both URLs are masked
// in every printed form before the rest is sanitised.
QString maskedErrorString(const QNetworkReply *reply);

} // namespace net
