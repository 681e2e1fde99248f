/*
 * Turns a failed reply or a bare HTTP status into one translated sentence for the user. A reply is
 * judged by its status first, when that is 400 or above, then by the cause its own reader
 * recorded, and for other replies by Qt's error code. The tables return untranslated source text
 * or nullptr; the functions that call them translate what they find, or fall back to a more
 * general sentence.
 */
#include "core/net/HumanMessages.h"

#include "core/net/http/CurlReply.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace human {
namespace {

// The context must be the same "human" that the QT_TRANSLATE_NOOP marks use; under another one the
// lookup finds nothing and the English source text is shown.
QString tr(const char *source)
{
    return QCoreApplication::translate("human", source);
}

// Gives the source text for a status that has its own sentence. QT_TRANSLATE_NOOP only marks the
// literal for the translation tools, so the caller still has to pass the result through tr(). The
// pointer is to a string literal and stays valid.
const char *statusSentence(int status)
{
    switch (status) {
    case 400:
        return QT_TRANSLATE_NOOP("human",
                                 "Bad request format (HTTP 400). The server didn't understand the request.");
    case 401:
        return QT_TRANSLATE_NOOP("human",
                                 "Authentication failed (HTTP 401). Check your username and password.");
    case 402:
        return QT_TRANSLATE_NOOP("human", "Payment required (HTTP 402). Your subscription may be inactive.");
    case 403:
        return QT_TRANSLATE_NOOP(
            "human", "Access denied (HTTP 403). Your account may be expired or your IP may be blocked.");
    case 404:
        return QT_TRANSLATE_NOOP("human", "The playlist URL was not found on the server (HTTP 404).");
    case 405:
        return QT_TRANSLATE_NOOP("human", "The server doesn't allow this method (HTTP 405).");
    case 406:
        return QT_TRANSLATE_NOOP("human",
                                 "The server can't return the playlist in a usable format (HTTP 406).");
    case 407:
        return QT_TRANSLATE_NOOP("human", "Proxy authentication required (HTTP 407).");
    case 408:
        return QT_TRANSLATE_NOOP("human", "The server timed out waiting for the request (HTTP 408).");
    case 409:
        return QT_TRANSLATE_NOOP("human", "Request conflicts with the server's state (HTTP 409).");
    case 410:
        return QT_TRANSLATE_NOOP("human", "The playlist is permanently gone from the server (HTTP 410).");
    case 411:
        return QT_TRANSLATE_NOOP("human", "The server requires a content length (HTTP 411).");
    case 412:
        return QT_TRANSLATE_NOOP("human", "A precondition failed (HTTP 412).");
    case 413:
        return QT_TRANSLATE_NOOP("human", "Request is too large (HTTP 413).");
    case 414:
        return QT_TRANSLATE_NOOP("human", "Request URL is too long (HTTP 414).");
    case 415:
        return QT_TRANSLATE_NOOP("human", "Unsupported content type (HTTP 415).");
    case 416:
        return QT_TRANSLATE_NOOP("human", "Requested range can't be satisfied (HTTP 416).");
    case 417:
        return QT_TRANSLATE_NOOP("human", "The server couldn't meet the request's expectations (HTTP 417).");
    case 421:
        return QT_TRANSLATE_NOOP("human", "The request was sent to the wrong server (HTTP 421).");
    case 422:
        return QT_TRANSLATE_NOOP("human",
                                 "The server understood the request but can't process it (HTTP 422).");
    case 423:
        return QT_TRANSLATE_NOOP("human", "The resource is locked (HTTP 423).");
    case 425:
        return QT_TRANSLATE_NOOP("human", "The server won't process an early request (HTTP 425).");
    case 426:
        return QT_TRANSLATE_NOOP("human", "The server requires an upgraded protocol (HTTP 426).");
    case 428:
        return QT_TRANSLATE_NOOP("human", "The server requires a precondition (HTTP 428).");
    case 429:
        return QT_TRANSLATE_NOOP("human", "Too many requests. Wait a moment and try again (HTTP 429).");
    case 431:
        return QT_TRANSLATE_NOOP("human", "Request headers are too large (HTTP 431).");
    case 451:
        return QT_TRANSLATE_NOOP("human", "The content is legally unavailable (HTTP 451).");
    case 500:
        return QT_TRANSLATE_NOOP(
            "human", "The server crashed while processing the request (HTTP 500). Try again later.");
    case 501:
        return QT_TRANSLATE_NOOP("human", "The server doesn't support this operation (HTTP 501).");
    case 502:
        return QT_TRANSLATE_NOOP("human",
                                 "Bad gateway. The server got a bad response from upstream (HTTP 502).");
    case 503:
        return QT_TRANSLATE_NOOP("human",
                                 "The server is temporarily unavailable (HTTP 503). Try again later.");
    case 504:
        return QT_TRANSLATE_NOOP("human", "Gateway timed out (HTTP 504). Try again later.");
    case 505:
        return QT_TRANSLATE_NOOP("human", "HTTP version not supported by the server (HTTP 505).");
    case 506:
        return QT_TRANSLATE_NOOP("human", "The server has a variant negotiation loop (HTTP 506).");
    case 507:
        return QT_TRANSLATE_NOOP("human", "The server is out of storage (HTTP 507).");
    case 508:
        return QT_TRANSLATE_NOOP("human", "The server detected a request loop (HTTP 508).");
    case 510:
        return QT_TRANSLATE_NOOP("human", "The server requires further request extensions (HTTP 510).");
    case 511:
        return QT_TRANSLATE_NOOP("human", "Network authentication required (HTTP 511).");
    // A status without its own sentence, such as 418 or 520, is left to httpMessage, which words
    // it by range.
    default:
        return nullptr;
    }
}

// The sentences of Qt's network errors that the client's causes have no
// name for (they reach only replies of Qt's reader); nullptr for the rest.
const char *qtOnlySentence(QNetworkReply::NetworkError error)
{
    switch (error) {
    // Reached when the caller asks about a reply that Qt itself counts as successful, for example
    // one whose content turned out to be unusable.
    case QNetworkReply::NoError:
        return QT_TRANSLATE_NOOP("human", "The server returned an unexpected response.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QT_TRANSLATE_NOOP("human", "Your network connection is failing.");
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QT_TRANSLATE_NOOP("human", "Background network requests are not allowed.");
    // The proxy errors share one sentence, since the user's remedy is the same for each: the proxy
    // settings.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QT_TRANSLATE_NOOP("human", "Proxy server error. Check your proxy settings.");
    // From here on, errors that stand for an HTTP status borrow that status's sentence, so the
    // wording is the same whether the status or only Qt's code is known. A status passed to
    // statusSentence here needs a case there, or the nullptr sends the error on to the general
    // mapping.
    case QNetworkReply::ContentAccessDenied:
        return statusSentence(403);
    case QNetworkReply::ContentOperationNotPermittedError:
        return QT_TRANSLATE_NOOP("human", "The requested operation isn't permitted on this content.");
    case QNetworkReply::ContentNotFoundError:
        return statusSentence(404);
    case QNetworkReply::AuthenticationRequiredError:
        return statusSentence(401);
    case QNetworkReply::ContentReSendError:
        return QT_TRANSLATE_NOOP("human",
                                 "The server asked us to resend the request, which can't be done safely.");
    case QNetworkReply::ContentConflictError:
        return statusSentence(409);
    case QNetworkReply::ContentGoneError:
        return statusSentence(410);
    case QNetworkReply::ProtocolInvalidOperationError:
        return statusSentence(400);
    case QNetworkReply::InternalServerError:
        return statusSentence(500);
    case QNetworkReply::OperationNotImplementedError:
        return statusSentence(501);
    case QNetworkReply::ServiceUnavailableError:
        return statusSentence(503);
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::UnknownServerError:
        return QT_TRANSLATE_NOOP("human", "An unknown network error occurred.");
    // Errors such as HostNotFoundError or TimeoutError end here; nullptr tells qtErrorMessage to
    // map them to one of the client's causes.
    default:
        return nullptr;
    }
}

QString qtErrorMessage(QNetworkReply::NetworkError error)
{
    // The table is asked first because its errors have no matching cause; only what it leaves out
    // goes through failureOfQtError.
    if (const char *sentence = qtOnlySentence(error))
        return tr(sentence);
    return net::http::sentenceFor(net::http::failureOfQtError(error));
}

} // namespace

// Tries the exact sentence first and then the ranges. 404 has its own sentence, 418 gets the
// rejected-request one, 302 the unexpected-response one and 520 the server-error one.
QString httpMessage(int status)
{
    if (const char *sentence = statusSentence(status))
        return tr(sentence);
    // The number goes in after translation, so one entry with %1 serves every status of the range
    // and a translator may place it freely.
    if (status >= 400 && status <= 499)
        return tr(QT_TRANSLATE_NOOP("human", "The server rejected the request (HTTP %1).")).arg(status);
    if (status < 400)
        return tr(QT_TRANSLATE_NOOP("human", "Unexpected HTTP response: %1")).arg(status);
    // Only 500 and above is left here, as the two checks before took everything lower.
    return tr(QT_TRANSLATE_NOOP("human", "Server error (HTTP %1). Try again later.")).arg(status);
}

QString replyMessage(const QNetworkReply *reply)
{
    // A null reply is accepted, so a caller whose request never produced one still gets a
    // sentence.
    if (!reply)
        return tr(QT_TRANSLATE_NOOP("human", "Network request failed."));
    // The attribute is invalid when no HTTP answer arrived, as after a failed connection; the
    // error then has to explain the failure.
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (statusValue.isValid()) {
        const int status = statusValue.toInt();
        // A status below 400 does not settle the matter: a transfer that began with 200 and then
        // broke off is explained by its cause further down.
        if (status >= 400)
            return httpMessage(status);
    }
    // The client's own replies carry their cause.
    if (qobject_cast<const net::http::CurlReply *>(reply)) {
        const net::http::NetFailure failure = net::http::failureOf(reply);
        // No cause means the transfer itself went through, so the text matches the one
        // qtOnlySentence gives for NoError.
        if (failure == net::http::NetFailure::None)
            return tr(QT_TRANSLATE_NOOP("human", "The server returned an unexpected response."));
        return net::http::sentenceFor(failure);
    }
    // Replies of the Qt manager, such as those of HttpClient::post, are worded from their error
    // code.
    return qtErrorMessage(reply->error());
}

} // namespace human
