#pragma once

#include <QString>
#include <QUrl>

// Keeps credentials and tokens out of log lines and error texts.
namespace logger {

// The account service's own domain; the host itself and every sub-domain
// belong to it.
inline constexpr char kAccountServiceDomain[] = "lumivex.app";

// The mask that replaces URL parts and credentials.
inline constexpr char kUrlMask[] = "***";

// Whether verbose traces of account-service traffic may enter the log. Reads
// "diagnostics/backend_trace" (default false) from the default settings on
// the first call and keeps that value for the rest of the process.
bool backendTraceEnabled();

// True when the host (blanks trimmed, any case) is the account service's
// domain or a sub-domain of it.
bool isBackendHost(const QString &host);

// The one way a URL enters a log line. Always drops the user-info. On the
// account service's hosts every query value, the whole path and the fragment are masked.
// On every other host the values of credential and token query keys are
// masked (in the query and in key=value fragments), and so are the user name
// and password segments of provider stream paths:
//   .../live/U/P/..., .../movie/U/P/..., .../series/U/P/..., .../timeshift/U/P/...
//   /U/P/<id> under a registered provider base (see registerProviderBase)
//   /U/P/<digits>[.ext] as the whole path (three segments) on any host
QString safeUrl(const QUrl &url);

// General masker: drops the user-info and masks the values of the query keys
// token, secret, api_key, password, id_token and access_token. The path is
// never touched.
QString redactUrl(const QUrl &url);

// Empty for an empty credential, "***" for any other.
QString redactCredential(const QString &credential);

// Registers the base URL of a provider (scheme, host, port and optional path
// prefix) so that live URLs of the short form <base>/U/P/<id> are recognised
// by safeUrl and fmt::sanitizeCredentials. Thread-safe; registering the same
// base again has no effect.
void registerProviderBase(const QUrl &base);

// Forgets every registered provider base (for tests and sign-out).
void clearProviderBases();

} // namespace logger

namespace fmt {

// The mask for credentials inside free text: five U+25CF BLACK CIRCLE.
inline constexpr char16_t kTextMask[] = u"\u25CF\u25CF\u25CF\u25CF\u25CF";

// Masks credential values inside free text such as an error message that
// quotes a provider URL, with the same reach as safeUrl: the values of the
// query items username, password, user, pass and pwd and of the token items
// token, secret, api_key, id_token and access_token (after "?", "&" or "#", any
// case, key kept as written), the whole user-info of a
// "scheme://user:password@host" URL, and the user name and password segments
// of provider stream URLs (the shapes safeUrl masks).
QString sanitizeCredentials(const QString &text);

// For an error text that Qt built from a known request URL. Qt prints URLs
// decoded, so a user name or password with a blank, a quote or "&" would slip
// past sanitizeCredentials; every printed form of `url` is therefore replaced
// by `replacement` (safeUrl(url) when empty) first, and the rest of the text
// is then sanitised as above.
QString maskRequestUrl(QString text, const QUrl &url, const QString &replacement = QString());

} // namespace fmt
