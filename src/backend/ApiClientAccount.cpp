// Profile, parental-password e-mail, issue reports, reviews and the version
// check of the account-service client.
#include "backend/ApiClient.h"

#include "backend/JsonWholeInt.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

// Returns the error's code in double quotes for the log lines below, with a dash for an empty
// code, so the code= field is never blank.
QString quotedCode(const ApiClient::Error &error)
{
    return QLatin1Char('"') + (error.code.isEmpty() ? QStringLiteral("-") : error.code) + QLatin1Char('"');
}

// Takes the "data" object out of an answer. Qt's JSON calls hand on empty values instead of
// failing, so a body that does not parse, is not an object or has no "data" object gives an empty
// object, and callers must check what they read from it.
QJsonObject dataObject(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toObject();
}

} // namespace

// Reads a user leniently: a field that is missing or of the wrong type falls back to its empty
// value instead of failing the whole record. For example {"id": 7, "firstname": null} gives id 7
// and empty texts. Whether the result is usable is left to the caller, as fetchMe() does.
ApiClient::UserFull ApiClient::userFromJson(const QJsonObject &o)
{
    UserFull user;
    user.id = backend::wholeInt(o.value(QStringLiteral("id")), 0);
    const auto text = [&](const char *key) {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? v.toString() : QString();
    };
    user.firstname = text("firstname");
    user.lastname = text("lastname");
    user.email = text("email");
    user.avatarUrl = text("avatar_url");
    return user;
}

// Asks for the signed-in user and ends in either meFetched or meFailed. Unlike the three posts
// below, the failure path does not call checkSession(); it only logs and reports the error.
void ApiClient::fetchMe()
{
    qCDebug(lcAuth) << "fetching account info";
    // The two flags after the timeout are bearer and jsonBody: this call carries the token but no
    // body.
    QNetworkReply *reply = send(Call{Verb::Get, "/v1/account/me", {}, "account.me", 10000, true, false, {}});
    // Passing this as the context drops the connection when the client is destroyed, so the
    // handler cannot run on a dead object.
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        QByteArray body;
        const Verdict verdict = judge(reply, &body);
        if (!verdict.ok) {
            qCDebug(lcAuth).noquote() << QStringLiteral("fetch account info failed (ignored) code=%1")
                                             .arg(quotedCode(verdict.error));
            emit meFailed(verdict.error);
            return;
        }
        const QJsonObject userObject = dataObject(body).value(QStringLiteral("user")).toObject();
        const UserFull user = userFromJson(userObject);
        // All five fields must be empty for the user to count as missing; id 0 with a first name
        // is still accepted and cached.
        const bool emptyUser = user.id == 0 && user.firstname.isEmpty() && user.lastname.isEmpty() &&
                               user.email.isEmpty() && user.avatarUrl.isEmpty();
        if (emptyUser) {
            // An answer without a usable user must not wipe the cached one.
            Error error;
            error.kind = Error::ServerError;
            // The backend did answer, only without a usable user, so the error is marked as coming
            // from it and keeps the status of that answer.
            error.fromBackend = true;
            error.httpStatus = verdict.error.httpStatus;
            error.code = QStringLiteral("invalid_response");
            qCDebug(lcAuth).noquote()
                << QStringLiteral("fetch account info failed (ignored) code=%1").arg(quotedCode(error));
            emit meFailed(error);
            return;
        }
        // The cache is written before the signal, so a slot that calls cachedUser() already sees
        // the new data.
        cacheUser(user);
        emit meFetched(user);
    });
}

void ApiClient::requestParentalPasswordEmail(const QString &password)
{
    const QJsonObject body{{QStringLiteral("password"), password}};
    qCInfo(lcAuth) << "requesting parental password email";
    QNetworkReply *reply = send(Call{Verb::Post,
                                     "/v1/account/parental-password/email",
                                     {},
                                     "account.parental.email",
                                     10000,
                                     true,
                                     true,
                                     body});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        const Verdict verdict = judge(reply);
        if (!verdict.ok) {
            // The session check comes before the failure signal, so its effects are in place when
            // listeners react to the error.
            checkSession(verdict.error);
            qCWarning(lcAuth).noquote()
                << QStringLiteral("parental password email failed code=%1").arg(quotedCode(verdict.error));
            emit parentalPasswordEmailFailed(verdict.error);
            return;
        }
        qCInfo(lcAuth) << "parental password email sent";
        emit parentalPasswordEmailSent();
    });
}

// Sends a problem report with an optional screenshot and log. The two optional parts are left out
// of the JSON altogether when empty.
void ApiClient::reportIssue(const QString &subject, const QString &message, const QByteArray &screenshot,
                            const QString &log)
{
    QJsonObject body{{QStringLiteral("subject"), subject}, {QStringLiteral("message"), message}};
    if (!screenshot.isEmpty()) {
        body.insert(QStringLiteral("screenshot"), QString::fromLatin1(screenshot.toBase64()));
        // The format is a fixed label and the bytes are not converted here, so the caller has to
        // pass JPEG data.
        body.insert(QStringLiteral("screenshot_format"), QStringLiteral("jpeg"));
    }
    if (!log.isEmpty())
        body.insert(QStringLiteral("log"), log);
    // Only sizes are logged, not the report's text. The log is measured in UTF-8 because
    // QString::size() counts UTF-16 units: "é" is one unit but two bytes.
    qCInfo(lcUi).noquote() << QStringLiteral("submitting issue report screenshot=%1 logBytes=%2")
                                  .arg(screenshot.size())
                                  .arg(log.toUtf8().size());
    QNetworkReply *reply =
        send(Call{Verb::Post, "/v1/support/report", {}, "support.report", 15000, true, true, body});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        const Verdict verdict = judge(reply);
        if (!verdict.ok) {
            checkSession(verdict.error);
            qCWarning(lcUi).noquote()
                << QStringLiteral("issue report failed code=%1").arg(quotedCode(verdict.error));
            emit issueReportFailed(verdict.error);
            return;
        }
        qCInfo(lcUi) << "issue report sent";
        emit issueReportSent();
    });
}

// Sends the rating as passed. An empty comment still goes out as an empty string, unlike the
// optional parts of reportIssue().
void ApiClient::submitReview(int rating, const QString &comment)
{
    const QJsonObject body{{QStringLiteral("rating"), rating}, {QStringLiteral("comment"), comment}};
    qCInfo(lcUi).noquote() << QStringLiteral("submitting review rating=%1 commentBytes=%2")
                                  .arg(rating)
                                  .arg(comment.toUtf8().size());
    QNetworkReply *reply =
        send(Call{Verb::Post, "/v1/reviews", {}, "reviews.submit", 15000, true, true, body});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        const Verdict verdict = judge(reply);
        if (!verdict.ok) {
            checkSession(verdict.error);
            qCWarning(lcUi).noquote()
                << QStringLiteral("review submit failed code=%1").arg(quotedCode(verdict.error));
            emit reviewSubmitFailed(verdict.error);
            return;
        }
        qCInfo(lcUi) << "review submitted";
        emit reviewSubmitted();
    });
}

// Turns the version answer into an offer without judging it; isValidOffer() does that afterwards.
// Unusable fields keep defaults, and for the size and digest those defaults fail the check of a
// direct download.
ApiClient::AppUpdate ApiClient::appUpdateFromJson(const QJsonObject &d)
{
    AppUpdate u;
    const auto text = [&](const char *key) {
        const QJsonValue v = d.value(QLatin1String(key));
        return v.isString() ? v.toString() : QString();
    };
    // Only a real JSON boolean counts. The string "false" for "enabled" therefore yields the
    // fallback, true.
    const auto flag = [&](const char *key, bool fallback) {
        const QJsonValue v = d.value(QLatin1String(key));
        return v.isBool() ? v.toBool() : fallback;
    };
    u.platform = text("platform");
    u.enabled = flag("enabled", true);
    u.latest = text("latest");
    u.force = flag("force", false);
    u.url = text("url");
    // The size may come as a number or as a string of digits, so 1048576 and "1048576" give the
    // same value. A string such as "-5" or "1e6" leaves it at 0, and so does one too long for 64
    // bits, as toLongLong() returns 0 on overflow.
    const QJsonValue size = d.value(QStringLiteral("size_bytes"));
    if (size.isDouble()) {
        // A size beyond the 64-bit range reads as no size, which fails validation.
        u.sizeBytes = backend::roundedInt64(size, 0);
    } else if (size.isString()) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        const QString s = size.toString();
        if (digits.match(s).hasMatch())
            u.sizeBytes = s.toLongLong();
    }
    // The digest pattern in isValidOffer() takes lowercase hex only, so surrounding blanks and
    // uppercase are evened out here.
    u.sha256 = text("sha256").trimmed().toLower();
    u.browserDownload = flag("browser_download", false);
    const QJsonArray args = d.value(QStringLiteral("install_args")).toArray();
    for (const QJsonValue &arg : args) {
        // Entries that are not strings are skipped, which moves later arguments forward: ["/a", 5,
        // "/b"] becomes "/a", "/b".
        if (arg.isString())
            u.installArgs.append(arg.toString());
    }
    u.releasedAt = text("released_at");
    u.notes = text("notes");
    return u;
}

// Checks version, address and, for a direct download, size and digest. "1.2.3" passes, while "1.2"
// and "v1.2.3" do not. The enabled, platform and force fields play no part, so listeners of
// appVersionFetched have to look at them themselves.
bool ApiClient::isValidOffer(const AppUpdate &u)
{
    static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    // Three runs of ASCII digits: \d alone would also take other scripts' digits.
    for (const QChar c : u.latest) {
        // This also stops a trailing line break, which the $ of the version pattern would let
        // through.
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    if (!version.match(u.latest).hasMatch())
        return false;
    if (!u.url.startsWith(QLatin1String("https://")))
        return false;
    // An offer opened in the browser needs neither size nor digest, so sizeBytes may still be 0 in
    // an accepted offer.
    if (u.browserDownload)
        return true;
    return u.sizeBytes >= 1 && digest.match(u.sha256).hasMatch();
}

// Fetches the update offer without a bearer token, so the check does not depend on a sign-in. An
// offer that fails validation is reported through appVersionFailed, just like a failed request.
void ApiClient::fetchAppVersion()
{
    qCInfo(lcUpdate) << "update check requesting version info";
    QNetworkReply *reply =
        send(Call{Verb::Get, "/v1/app/version", {}, "app.version", 10000, false, false, {}});
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        QByteArray body;
        const Verdict verdict = judge(reply, &body);
        if (!verdict.ok) {
            qCDebug(lcUpdate).noquote()
                << QStringLiteral("update check failed (ignored) code=%1").arg(quotedCode(verdict.error));
            emit appVersionFailed(verdict.error);
            return;
        }
        const AppUpdate update = appUpdateFromJson(dataObject(body));
        if (!isValidOffer(update)) {
            // The version text has failed no less than the rest may have, so it goes through
            // logValue(). The two-argument arg() fills both markers in one pass, so a "%2" inside
            // that text is not replaced.
            qCWarning(lcUpdate).noquote()
                << QStringLiteral("update check payload failed validation, ignoring latest=%1 size=%2")
                       .arg(util::logValue(update.latest, util::LogQuotes::WhenNeeded),
                            QString::number(update.sizeBytes));
            Error error;
            error.kind = Error::BackendError;
            error.fromBackend = true;
            // The status stays 0 although an answer arrived; the code is what tells this case from
            // a refused request.
            error.httpStatus = 0;
            error.code = QStringLiteral("update_payload_invalid");
            error.message = QStringLiteral("Update payload failed validation.");
            emit appVersionFailed(error);
            return;
        }
        qCInfo(lcUpdate).noquote() << QStringLiteral("update check latest=%1 force=%2 size=%3")
                                          .arg(update.latest, update.force ? QStringLiteral("true")
                                                                           : QStringLiteral("false"))
                                          .arg(update.sizeBytes);
        emit appVersionFetched(update);
    });
}
