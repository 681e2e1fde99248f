/*
 * Maps libcurl's result codes and Qt's network errors onto one set of causes, and maps a cause
 * back to a Qt error or to a translated sentence. A transfer's CURLcode goes through classify,
 * while failureOf starts from a reply: it reads the cause a CurlReply recorded, or translates the
 * Qt error of another reply. The functions keep no state. The two Qt mappings are not inverses,
 * since several causes share one Qt error: Deadline becomes OperationCanceledError, which reads
 * back as Stalled.
 */
#include "core/net/http/NetFailure.h"

#include "core/net/http/CurlReply.h"

#include <QCoreApplication>

namespace net::http {

// Most codes settle the cause alone; only a time-out and an unsupported protocol need the other
// arguments. No code yields RedirectLocal, HeadTooLarge or FramingTooLarge, so whoever refuses a
// transfer for one of these has to keep that cause itself.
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
        // libcurl gives the same code whichever of its time limits ran out, so the caller's flag
        // has to tell them apart.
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
    // CURLE_WRITE_ERROR lands here too, the code libcurl gives when a write or header callback
    // takes fewer bytes than it was offered.
    default:
        return NetFailure::Other;
    }
}

// Several causes share one error, so the result is too coarse to recover the cause from; failureOf
// asks a CurlReply directly for that reason.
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
    // Read back through failureOfQtError, all three of these come out as Malformed.
    case NetFailure::HeadTooLarge:
    case NetFailure::FramingTooLarge:
    case NetFailure::Malformed:
        return QNetworkReply::ProtocolFailure;
    case NetFailure::Other:
        return QNetworkReply::UnknownNetworkError;
    }
    // The switch has no default, so a compiler that checks enum switches can point out a new cause
    // without a case. This return serves only values outside the enumeration.
    return QNetworkReply::UnknownNetworkError;
}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it unchanged; the
// lookup happens once, at the end. The context must be "human" in both places, and each text must
// stay a literal, or the translation is not found.
QString sentenceFor(NetFailure failure)
{
    const char *text = nullptr;
    switch (failure) {
    case NetFailure::None:
        return {};
    case NetFailure::Refused:
        text = QT_TRANSLATE_NOOP("human", "The server could not be reached: it refused the connection. It "
                                          "may be down, or the playlist's address may be wrong.");
        break;
    case NetFailure::HostNotFound:
        text = QT_TRANSLATE_NOOP("human", "The server could not be reached: its name was not found. Check "
                                          "the playlist's address and your connection.");
        break;
    case NetFailure::Stalled:
        text = QT_TRANSLATE_NOOP("human", "The server stopped answering. It may be busy, or your connection "
                                          "may be failing. Try again later.");
        break;
    case NetFailure::Deadline:
        text = QT_TRANSLATE_NOOP("human", "The download took longer than it is allowed and was stopped.");
        break;
    case NetFailure::ConnectionLost:
        text = QT_TRANSLATE_NOOP("human", "The connection to the server was lost while syncing. Check your "
                                          "connection and try again.");
        break;
    case NetFailure::Tls:
        text = QT_TRANSLATE_NOOP(
            "human", "Secure (HTTPS) connection failed. The certificate may be invalid or expired.");
        break;
    case NetFailure::RedirectScheme:
        text = QT_TRANSLATE_NOOP("human", "The server redirected to an address that is neither http nor "
                                          "https, which is not followed.");
        break;
    case NetFailure::InsecureRedirect:
        text = QT_TRANSLATE_NOOP("human", "The server redirected from HTTPS to HTTP, which is not allowed.");
        break;
    case NetFailure::RedirectLocal:
        text = QT_TRANSLATE_NOOP("human", "The server redirected to an address on this computer or "
                                          "its local network, which is not followed.");
        break;
    case NetFailure::TooManyRedirects:
        text = QT_TRANSLATE_NOOP("human", "The server redirected too many times.");
        break;
    case NetFailure::HeadTooLarge:
        text = QT_TRANSLATE_NOOP("human", "The server's answer was refused: it sent more header lines or "
                                          "interim answers than allowed.");
        break;
    case NetFailure::FramingTooLarge:
        text = QT_TRANSLATE_NOOP("human", "The server's answer was refused: it sent more chunk framing "
                                          "than allowed.");
        break;
    case NetFailure::Malformed:
        text = QT_TRANSLATE_NOOP("human", "Protocol error. The server's response is malformed.");
        break;
    case NetFailure::Canceled:
        text = QT_TRANSLATE_NOOP("human", "The transfer was cancelled.");
        break;
    case NetFailure::Other:
        text = QT_TRANSLATE_NOOP("human", "Network request failed.");
        break;
    }
    // Translating at call time follows the translators installed at that moment. A value without a
    // case leaves the pointer null and gives an empty string.
    return text ? QCoreApplication::translate("human", text) : QString();
}

NetFailure failureOf(const QNetworkReply *reply)
{
    // A missing reply counts as a failure: None would read as an answer that came.
    if (!reply)
        return NetFailure::Other;
    // This must come before the Qt error is read, because that error loses detail: FramingTooLarge
    // would become ProtocolFailure and then Malformed. The recorded cause is None while the
    // transfer still runs, so ask once the reply has finished.
    if (const auto *own = qobject_cast<const CurlReply *>(reply))
        return own->failure();
    return failureOfQtError(reply->error());
}

NetFailure failureOfQtError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return NetFailure::None;
    case QNetworkReply::ConnectionRefusedError:
        return NetFailure::Refused;
    case QNetworkReply::HostNotFoundError:
        return NetFailure::HostNotFound;
    // A reply ended by abort() carries the cancelled error as well and so reads as Stalled; a
    // caller that aborts has to remember that it did.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        // Qt's reader ends a request past its transfer time-out as cancelled.
        return NetFailure::Stalled;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return NetFailure::ConnectionLost;
    case QNetworkReply::SslHandshakeFailedError:
        return NetFailure::Tls;
    case QNetworkReply::ProtocolUnknownError:
        return NetFailure::RedirectScheme;
    case QNetworkReply::InsecureRedirectError:
        return NetFailure::InsecureRedirect;
    case QNetworkReply::TooManyRedirectsError:
        return NetFailure::TooManyRedirects;
    case QNetworkReply::ProtocolFailure:
        return NetFailure::Malformed;
    // A 404, for example, arrives as ContentNotFoundError and gives None. None therefore does not
    // mean success: the caller still has to look at the HTTP status.
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return NetFailure::None; // an answer came: its status says what failed
    // Proxy errors and UnknownNetworkError end here, among others.
    default:
        return NetFailure::Other;
    }
}

} // namespace net::http
