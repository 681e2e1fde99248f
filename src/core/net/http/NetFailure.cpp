#include "core/net/http/NetFailure.h"

namespace net::http {

NetFailure classify(CURLcode code, const QByteArray &redirectUrl, bool startedSecure, bool pastDeadline)
{
    switch (code) {
    case CURLE_OK:
        return NetFailure::None;
    case CURLE_COULDNT_CONNECT:
        return NetFailure::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
        return NetFailure::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT:
        return pastDeadline ? NetFailure::Deadline : NetFailure::Stalled;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return NetFailure::ConnectionLost;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return NetFailure::Tls;
    case CURLE_UNSUPPORTED_PROTOCOL:
        if (startedSecure && redirectUrl.toLower().startsWith("http:"))
            return NetFailure::InsecureRedirect;
        return NetFailure::RedirectScheme;
    case CURLE_TOO_MANY_REDIRECTS:
        return NetFailure::TooManyRedirects;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return NetFailure::Malformed;
    case CURLE_ABORTED_BY_CALLBACK:
        return NetFailure::Canceled;
    default:
        return NetFailure::Other;
    }
}

QNetworkReply::NetworkError replyErrorFor(NetFailure failure)
{
    switch (failure) {
    case NetFailure::None:
        return QNetworkReply::NoError;
    case NetFailure::Refused:
        return QNetworkReply::ConnectionRefusedError;
    case NetFailure::HostNotFound:
        return QNetworkReply::HostNotFoundError;
    case NetFailure::Stalled:
    case NetFailure::Deadline:
    case NetFailure::Canceled:
        // Qt's reader ends a request past its transfer time-out as cancelled.
        return QNetworkReply::OperationCanceledError;
    case NetFailure::ConnectionLost:
        return QNetworkReply::RemoteHostClosedError;
    case NetFailure::Tls:
        return QNetworkReply::SslHandshakeFailedError;
    case NetFailure::RedirectScheme:
        return QNetworkReply::ProtocolUnknownError;
    case NetFailure::InsecureRedirect:
        return QNetworkReply::InsecureRedirectError;
    case NetFailure::RedirectLocal:
        // Qt has no code of its own for it: the sentence tells it.
        return QNetworkReply::UnknownNetworkError;
    case NetFailure::TooManyRedirects:
        return QNetworkReply::TooManyRedirectsError;
    case NetFailure::HeadTooLarge:
    case NetFailure::FramingTooLarge:
    case NetFailure::Malformed:
        return QNetworkReply::ProtocolFailure;
    case NetFailure::Other:
        return QNetworkReply::UnknownNetworkError;
    }
    return QNetworkReply::UnknownNetworkError;
}

QString sentenceFor(NetFailure failure)
{
    QString text;
    switch (failure) {
    case NetFailure::None:
        return {};
    case NetFailure::Refused:
        text = QStringLiteral("The server refused the connection.");
        break;
    case NetFailure::HostNotFound:
        text = QStringLiteral("The server's name was not found.");
        break;
    case NetFailure::Stalled:
        text = QStringLiteral("The server stopped sending within the time allowed.");
        break;
    case NetFailure::Deadline:
        text = QStringLiteral("The transfer took longer than its kind is allowed.");
        break;
    case NetFailure::ConnectionLost:
        text = QStringLiteral("The connection closed before the answer was whole.");
        break;
    case NetFailure::Tls:
        text = QStringLiteral("The secure connection failed: the certificate did not pass "
                              "the check or the handshake broke off.");
        break;
    case NetFailure::RedirectScheme:
        text = QStringLiteral("The server redirected to an address that is neither http "
                              "nor https, which is not followed.");
        break;
    case NetFailure::InsecureRedirect:
        text = QStringLiteral("The server redirected from https down to http, which is not "
                              "followed.");
        break;
    case NetFailure::RedirectLocal:
        text = QStringLiteral("The server redirected to an address on this computer or its "
                              "local network, which is not followed.");
        break;
    case NetFailure::TooManyRedirects:
        text = QStringLiteral("The server redirected too many times.");
        break;
    case NetFailure::HeadTooLarge:
        text = QStringLiteral("The server's answer was refused: its header lines or interim "
                              "answers went past their bound.");
        break;
    case NetFailure::FramingTooLarge:
        text = QStringLiteral("The server's answer was refused: its chunk framing went past "
                              "its bound.");
        break;
    case NetFailure::Malformed:
        text = QStringLiteral("The server's answer is malformed.");
        break;
    case NetFailure::Canceled:
        text = QStringLiteral("The transfer was cancelled.");
        break;
    case NetFailure::Other:
        text = QStringLiteral("The transfer failed.");
        break;
    }
    return text;
}

} // namespace net::http
