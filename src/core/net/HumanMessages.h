#pragma once

#include <QNetworkReply>
#include <QString>

// One sentence a user understands for a failed HTTP request, in the current
// interface language (translation context "human").
namespace human {

QString httpMessage(int status);
// The status sentence when the reply has a status of 400 or more, else the
// sentence of the cause it failed of (net::http::failureOf, sentenceFor);
// "Network request failed." without a reply. A reply of Qt's reader (a
// request still sent through it) says its cause's sentence, or one of its
// own for the errors the causes have no name for.
QString replyMessage(const QNetworkReply *reply);

} // namespace human
