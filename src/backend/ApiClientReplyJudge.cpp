// Reply judging of the account-service client: what an answer is worth before
// any handler reads its body.
#include "backend/ApiClient.h"

#include "backend/ApiSignature.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/http/NetFailure.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkReply>

namespace {

QString quotedLabel(const QString &label)
{
    return QLatin1Char('"') + label + QLatin1Char('"');
}

// Causes that say what was wrong with the server's answer (or how long it
// took), whatever status its head gave: the answer is no verified one, and
// the person reads the cause's own sentence. The others (nothing listens, no
// such name, cancelled) read as a server that could not be reached.
bool answerFault(net::http::NetFailure failure)
{
    using F = net::http::NetFailure;
    switch (failure) {
    // A new cause that describes a faulty answer has to be listed here. Otherwise it falls to the
    // default, and an answer that came with a status would go on to the header and signature
    // checks in classify.
    case F::Stalled:
    case F::Deadline:
    case F::ConnectionLost:
    case F::Tls:
    case F::RedirectScheme:
    case F::InsecureRedirect:
    case F::RedirectLocal:
    case F::TooManyRedirects:
    case F::HeadTooLarge:
    case F::FramingTooLarge:
    case F::Malformed:
        return true;
    default:
        return false;
    }
}

} // namespace

// The checks run from least to most trust: was there a complete answer, does it claim to be the
// backend's, does its signature hold, and only then what its status says. Each failed step returns
// at once, so the error fields of a body are read only after the signature matched.
ApiClient::Verdict ApiClient::classify(QNetworkReply *reply, const QByteArray &body)
{
    Verdict verdict;
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 stands for "no status". The fromBackend flag is only a claim made by a header at this
    // point; takeUnreachable and takeMaintenance set it back to false when the claim does not
    // hold.
    verdict.error.httpStatus = statusValue.isValid() ? statusValue.toInt() : 0;
    verdict.error.fromBackend = reply->hasRawHeader("X-Backend");
    const bool edge = reply->hasRawHeader("X-Lumivex-Edge");

    const QNetworkRequest request = reply->request();
    QString label = request.attribute(kLabelAttribute).toString();
    if (label.isEmpty())
        label = QStringLiteral("?");
    const QVariant start = request.attribute(kStartAttribute);
    // Without a start time the trace shows -1, which cannot be mistaken for a fast answer.
    const qint64 elapsed = start.isValid() ? QDateTime::currentMSecsSinceEpoch() - start.toLongLong() : -1;
    // Kept from before the answer is judged, because the steps below change m_reachable and the
    // signals are sent only when the state changes. Three failed requests in a row give one
    // backendUnreachable, not three.
    const bool wasReachable = m_reachable;

    const net::http::NetFailure failure = net::http::failureOf(reply);
    // A status alone is not enough: an answer that began with 200 and then stalled has a valid
    // status but an incomplete body, and it is treated as unreachable.
    if (!statusValue.isValid() || verdict.error.httpStatus == 0 || answerFault(failure)) {
        verdict.error.message = fmt::sanitizeCredentials(reply->errorString());
        verdict.error.failure = failure;
        const char *text =
            failure == net::http::NetFailure::Stalled || failure == net::http::NetFailure::Deadline
                ? "unreachable (timeout)"
                : "unreachable (no response)";
        takeUnreachable(verdict, text, label, elapsed, reply, wasReachable);
        return verdict;
    }

    // Without the backend's header the edge header decides: with it the front is up and the state
    // is maintenance, without it the answer could come from any server. The status plays no part,
    // so even a 200 is refused here.
    if (!verdict.error.fromBackend) {
        if (edge)
            takeMaintenance(verdict, "maintenance (edge up, app not serving)", label, elapsed, reply,
                            wasReachable);
        else
            takeUnreachable(verdict, "unreachable (unverified server)", label, elapsed, reply, wasReachable);
        return verdict;
    }

    // The signature covers the body exactly as received, so the bytes have to arrive here unparsed
    // and unchanged. An error answer needs a valid signature just as a success does.
    const apisig::Result signature = apisig::verify(reply->rawHeader("X-Body-Signature"), body);
    if (signature.status != apisig::Ok) {
        if (logger::backendTraceEnabled())
            qCWarning(lcSystem).noquote()
                << QStringLiteral("response signature untrusted endpoint=%1").arg(quotedLabel(label));
        if (edge)
            takeMaintenance(verdict, "maintenance (edge up, bad signature)", label, elapsed, reply,
                            wasReachable);
        else
            takeUnreachable(verdict, "unreachable (bad signature)", label, elapsed, reply, wasReachable);
        return verdict;
    }

    // The answer is the backend's own.
    m_reachable = true;
    if (!wasReachable) {
        qCInfo(lcNetwork).noquote()
            << QStringLiteral("backend reachable again endpoint=%1").arg(quotedLabel(label));
        emit backendReachable();
    }
    // Save the server this request went to, and only while it is still the
    // one in use: a late answer of a request sent before a switch (to another
    // server, or to this one in an earlier use) never overwrites the saved id
    // or empties the list a fail-over is walking.
    const QVariant sentTo = request.attribute(kServerIdAttribute);
    const QVariant sentInEpoch = request.attribute(kServerEpochAttribute);
    // A request that carries no server id or epoch counts as current. If the epoch was 3 at
    // sending and is 4 now, the answer is late even when the id is the same; it is still judged
    // and returned, only the host is not remembered.
    const bool currentServer = (!sentTo.isValid() || sentTo.toInt() == m_currentServerId) &&
                               (!sentInEpoch.isValid() || sentInEpoch.toULongLong() == m_serverEpoch);
    if (currentServer)
        rememberReachableHost();

    const int status = verdict.error.httpStatus;
    if (status >= 200 && status <= 299) {
        verdict.ok = true;
        traceResponse(label, "ok", verdict, elapsed, reply);
        return verdict;
    }

    // A body that is not JSON, or has no "error" object, leaves code, message and details empty,
    // and displayMessage then falls back to a general sentence.
    const QJsonObject error =
        QJsonDocument::fromJson(body).object().value(QStringLiteral("error")).toObject();
    verdict.error.code = error.value(QStringLiteral("code")).toString();
    verdict.error.message = error.value(QStringLiteral("message")).toString();
    verdict.error.details = error.value(QStringLiteral("details")).toObject();
    // A 422 becomes a BackendError, whose message is shown to the user, while a 503 becomes a
    // ServerError with a fixed sentence. Any other status outside 200 to 299, such as 304, also
    // lands in ServerError.
    const bool clientError = status >= 400 && status <= 499;
    verdict.error.kind = clientError ? Error::BackendError : Error::ServerError;
    const QString code = verdict.error.code.isEmpty() ? QStringLiteral("-") : verdict.error.code;
    traceResponse(label, clientError ? "backend_error" : "server_error", verdict, elapsed, reply,
                  QStringLiteral("code=") + code);
    return verdict;
}

void ApiClient::takeUnreachable(Verdict &verdict, const char *verdictText, const QString &label,
                                qint64 elapsed, QNetworkReply *reply, bool wasReachable)
{
    verdict.error.kind = Error::Unreachable;
    // Clearing the flag keeps an unverified 401 from ending the session, since checkSession acts
    // only on errors that are the backend's own.
    verdict.error.fromBackend = false;
    // The state is changed before the signal below, so a slot that looks at it already sees the
    // backend as unreachable.
    m_reachable = false;
    traceResponse(label, verdictText, verdict, elapsed, reply);
    if (wasReachable) {
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("backend unreachable endpoint=%1").arg(quotedLabel(label));
        emit backendUnreachable();
    }
}

// Mirrors takeUnreachable with its own kind and signal. Both share m_reachable, so going from
// maintenance to unreachable, or back, sends no second signal until a verified answer has come in
// between.
void ApiClient::takeMaintenance(Verdict &verdict, const char *verdictText, const QString &label,
                                qint64 elapsed, QNetworkReply *reply, bool wasReachable)
{
    verdict.error.kind = Error::Maintenance;
    verdict.error.fromBackend = false;
    m_reachable = false;
    traceResponse(label, verdictText, verdict, elapsed, reply);
    if (wasReachable) {
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("backend in maintenance endpoint=%1").arg(quotedLabel(label));
        emit backendMaintenance();
    }
}

void ApiClient::traceResponse(const QString &label, const char *verdictText, const Verdict &verdict,
                              qint64 elapsed, QNetworkReply *reply, const QString &extra)
{
    // Both switches are tested before any text is built, so a disabled trace costs no formatting.
    if (!logger::backendTraceEnabled() || !lcNetwork().isDebugEnabled())
        return;
    // All eight values go into one arg call, which fills the markers in a single pass; a "%1"
    // inside an error string therefore stays plain text. The extra part brings its own leading
    // space, so an empty one leaves no trailing blank.
    qCDebug(lcNetwork).noquote()
        << QStringLiteral(
               "response endpoint=%1 verdict=%2 status=%3 elapsed=%4ms backend=%5 netErr=%6 (%7)%8")
               .arg(label, QLatin1String(verdictText), QString::number(verdict.error.httpStatus),
                    QString::number(elapsed),
                    verdict.error.fromBackend ? QStringLiteral("true") : QStringLiteral("false"),
                    QString::number(int(reply->error())), fmt::sanitizeCredentials(reply->errorString()),
                    extra.isEmpty() ? QString() : QLatin1Char(' ') + extra);
}

// Announces the loss of the session but clears nothing itself. Three things must agree: a verified
// backend answer, status 401 and one of the listed codes. A 401 with "totp_required", for example,
// leaves the session alone.
void ApiClient::checkSession(const Error &error)
{
    static const QStringList sessionCodes = {QStringLiteral("unauthorized"), QStringLiteral("invalid_token"),
                                             QStringLiteral("session_revoked")};
    if (!error.fromBackend || error.httpStatus != 401 || !sessionCodes.contains(error.code))
        return;
    qCWarning(lcAuth) << "session invalidated, signing out";
    emit sessionInvalidated();
}

// The kind is settled first, and only a BackendError gets past the switch. There the service's own
// message wins, and the code picks a sentence only when that message is empty.
QString ApiClient::Error::displayMessage() const
{
    switch (kind) {
    case Unreachable:
        // A fault in the answer itself gets its own sentence, because advice to check the
        // connection would mislead someone whose server did answer.
        if (answerFault(failure))
            return net::http::sentenceFor(failure);
        return QStringLiteral("Couldn't reach the server. Check your connection and try again.");
    case ServerError:
        // The one server error the program judges itself (an answer its
        // bounds stopped) says what happened.
        if (code == QLatin1String("response_stopped") && !message.isEmpty())
            return message;
        return QStringLiteral("The server ran into a problem. Please try again in a moment.");
    case Maintenance:
        return QStringLiteral("The service is briefly down for maintenance. Please try again shortly.");
    case BackendError:
        break;
    }
    if (!message.isEmpty())
        return message;
    if (code == QLatin1String("not_found"))
        return QStringLiteral("We couldn't find what you were looking for.");
    if (code == QLatin1String("unauthorized") || code == QLatin1String("invalid_token") ||
        code == QLatin1String("session_revoked"))
        return QStringLiteral("Your session has expired. Please sign in again.");
    if (code == QLatin1String("totp_invalid"))
        return QStringLiteral("That two-factor code isn't right.");
    if (code == QLatin1String("validation_failed"))
        return QStringLiteral("Please check the highlighted fields and try again.");
    if (code == QLatin1String("email_not_verified"))
        return QStringLiteral("Please verify your email address before signing in.");
    if (code == QLatin1String("invalid_credentials"))
        return QStringLiteral("Invalid email or password.");
    if (code == QLatin1String("unsupported_media_type"))
        return QStringLiteral("The app sent a request the server couldn't accept.");
    // Reached by a code not listed above, or by none at all, as long as there is no message.
    return QStringLiteral("Something went wrong. Please try again.");
}
