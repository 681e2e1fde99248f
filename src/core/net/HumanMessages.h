#pragma once

#include <QNetworkReply>
#include <QString>

// One sentence a user understands for a failed HTTP request, in the current
// interface language (translation context "human").
namespace human {

QString httpMessage(int status);
// The status sentence when the reply has a status of 400 or more, else the
// sentence of its network error; "Network request failed." without a reply.
QString replyMessage(const QNetworkReply *reply);
// The sentence of a network error without a status: the one sentence of a
// refused connection or an unknown host, whichever road met it.
QString errorMessage(QNetworkReply::NetworkError error);

} // namespace human
