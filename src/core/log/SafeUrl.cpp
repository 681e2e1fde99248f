/*
 * Turns URLs and free text into forms fit for a log by masking user-info, selected query and
 * fragment values, and path segments that carry an account's name and password. For a QUrl,
 * safeUrl and redactUrl work on its parsed parts; for plain text, sanitizeCredentials finds the
 * URLs by pattern and rewrites them as text, and maskRequestUrl first replaces the spellings of
 * one known URL. Both routes share maskPath, which consults a lock-guarded list of provider
 * addresses. That list is filled by registerProviderBase, so a path recognisable only by its base
 * is masked only once the base is registered.
 */
#include "SafeUrl.h"

#include <QReadWriteLock>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Query keys whose values never reach a log line through safeUrl, on any
// host: tokens and secrets, and the credentials of provider accounts.
constexpr std::array<QStringView, 10> kSafeUrlMaskedKeys = {
    u"token",    u"secret",   u"api_key", u"id_token", u"access_token",
    u"username", u"password", u"user",    u"pass",     u"pwd",
};

// A subset of the list above, used by redactUrl. Entries in both lists must be lower-case, because
// they are compared with a key that has already been lowered.
constexpr std::array<QStringView, 6> kRedactUrlMaskedKeys = {
    u"token", u"secret", u"api_key", u"password", u"id_token", u"access_token",
};

// Path keywords after which provider stream URLs carry user name and password.
constexpr std::array<QStringView, 4> kStreamKinds = {u"live", u"movie", u"series", u"timeshift"};

// Compares whole keys exactly, so "tokens" does not match "token". Callers pass the key through
// decodedLowerKey first.
template <std::size_t N> bool containsKey(const std::array<QStringView, N> &keys, const QString &key)
{
    for (QStringView k : keys) {
        if (key == k)
            return true;
    }
    return false;
}

// Decoding comes before lowering, so a key written "Pass%77ord" becomes "password" and is still
// found.
QString decodedLowerKey(const QString &encodedKey)
{
    return QUrl::fromPercentEncoding(encodedKey.toUtf8()).toLower();
}

// Replaces the values of the query items whose key (decoded, any case) is one of `keys`.
template <std::size_t N>
void maskQueryValues(QUrl &u, const std::array<QStringView, N> &keys, const QString &mask)
{
    if (!u.hasQuery() || u.query().isEmpty())
        return;
    QUrlQuery query(u);
    // Items are read in encoded form and put back the same way, so an escaped "&" or "=" inside a
    // value cannot split it. For "?a=1&Token=x" only the second value changes, and its key keeps
    // its spelling.
    auto items = query.queryItems(QUrl::FullyEncoded);
    bool replaced = false;
    for (auto &item : items) {
        if (containsKey(keys, decodedLowerKey(item.first))) {
            item.second = mask;
            replaced = true;
        }
    }
    // The query is rebuilt only after a hit; otherwise the URL keeps its query untouched.
    if (replaced) {
        query.setQueryItems(items);
        u.setQuery(query);
    }
}

// Sign-in answers and hand-made links put key=value pairs in the fragment as
// well ("#access_token=...", "#password=..."); mask them as query items.
template <std::size_t N>
void maskFragmentValues(QUrl &u, const std::array<QStringView, N> &keys, const QString &mask)
{
    // Without a "=" the fragment is a plain anchor such as "#top" and is left alone.
    if (!u.hasFragment() || !u.fragment(QUrl::FullyEncoded).contains(u'='))
        return;
    QUrlQuery pairs(u.fragment(QUrl::FullyEncoded));
    auto items = pairs.queryItems(QUrl::FullyEncoded);
    bool replaced = false;
    for (auto &item : items) {
        if (containsKey(keys, decodedLowerKey(item.first))) {
            item.second = mask;
            replaced = true;
        }
    }
    if (replaced) {
        pairs.setQueryItems(items);
        u.setFragment(pairs.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    }
}

// One registered address in the form used for comparison. Lookups must normalise host, port and
// path in the same way or they will not match.
struct ProviderBase
{
    QString host;         // lower-case
    int port = -1;        // effective port
    QStringList segments; // path prefix segments (non-empty ones)
};

int effectivePort(const QString &scheme, int port)
{
    if (port >= 0)
        return port;
    const QString s = scheme.toLower();
    if (s == u"https")
        return 443;
    if (s == u"http" || s.isEmpty())
        return 80;
    return -1;
}

QStringList nonEmptySegments(const QString &path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

// The lock guards the vector: lookups take it for reading, registering and clearing for writing.
struct BaseRegistry
{
    QReadWriteLock lock;
    std::vector<ProviderBase> bases;
};

BaseRegistry &registry()
{
    // Being a local static, it is built on first use, with initialisation that is safe across
    // threads.
    static BaseRegistry r;
    return r;
}

bool underRegisteredBase(const QString &host, int port, const QStringList &segments, qsizetype firstSegment,
                         qsizetype *prefixLength)
{
    BaseRegistry &r = registry();
    QReadLocker locker(&r.lock);
    for (const ProviderBase &base : r.bases) {
        if (base.host != host || base.port != port)
            continue;
        const qsizetype n = base.segments.size();
        // Exactly three segments must follow the prefix: user, password and id. With base "/tv" (n
        // = 1), "/tv/U/P/42" has 4 segments after the leading empty one and fits; "/tv/U/P" does
        // not.
        if (segments.size() - firstSegment != n + 3)
            continue;
        bool prefixMatches = true;
        for (qsizetype i = 0; i < n && prefixMatches; ++i)
            prefixMatches = segments.at(firstSegment + i) == base.segments.at(i);
        if (prefixMatches) {
            *prefixLength = n;
            return true;
        }
    }
    return false;
}

// A stream id, with an optional extension. Punctuation that ends the sentence
// around a URL quoted in free text (":", ")", ",", ".") does not make it
// another kind of segment.
bool isNumericId(const QString &segment)
{
    // Accepts "42", "42.ts" and "42.ts)," but not "42abc" or "a42".
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[A-Za-z0-9]+)?[:),.;]*$"));
    return re.match(segment).hasMatch();
}

// Indices (into `segments`, a path split on "/" with empty parts kept) of the
// two segments that carry a provider user name and password, or {-1, -1}.
std::pair<qsizetype, qsizetype> credentialSegments(const QString &host, int port, const QStringList &segments)
{
    // Skip the empty part before the leading slash.
    const qsizetype first = (!segments.isEmpty() && segments.first().isEmpty()) ? 1 : 0;
    // Three path shapes are tried in turn and the first hit wins. The last and loosest one asks
    // for a numeric id, since neither a keyword nor a known base backs it up.
    const qsizetype count = segments.size();

    // <prefix>/live|movie|series|timeshift/U/P/<at least one more segment>
    for (qsizetype i = first; i + 3 < count; ++i) {
        // The keyword may stand at any depth. "/live/U/P/7.ts" splits into "", "live", "U", "P",
        // "7.ts"; the hit at i = 1 returns {2, 3}. The loop bound keeps i + 3 a valid index.
        bool kind = false;
        for (QStringView k : kStreamKinds)
            kind = kind || segments.at(i).compare(k, Qt::CaseInsensitive) == 0;
        if (kind && !segments.at(i + 1).isEmpty() && !segments.at(i + 2).isEmpty() &&
            !segments.at(i + 3).isEmpty())
            return {i + 1, i + 2};
    }

    // <registered base>/U/P/<id>
    qsizetype prefix = 0;
    // The id may be any non-empty text here, as the base is known. For base "/tv" and path
    // "/tv/U/P/x", first and prefix are both 1, so segments 2 and 3 are returned.
    if (underRegisteredBase(host, port, segments, first, &prefix)) {
        const qsizetype u = first + prefix;
        if (!segments.at(u).isEmpty() && !segments.at(u + 1).isEmpty() && !segments.at(u + 2).isEmpty())
            return {u, u + 1};
    }

    // /U/P/<digits>[.ext] as the whole path, on any host.
    if (count - first == 3 && !segments.at(first).isEmpty() && !segments.at(first + 1).isEmpty() &&
        isNumericId(segments.at(first + 2)))
        return {first, first + 1};

    return {-1, -1};
}

// Splitting keeps empty parts, so joining restores doubled and trailing slashes exactly. Without
// credentials the path comes back unchanged, which safeUrl relies on to see whether anything was
// masked.
QString maskPath(const QString &path, const QString &host, int port, const QString &mask)
{
    QStringList segments = path.split(u'/');
    const auto [u, p] = credentialSegments(host, port, segments);
    if (u < 0)
        return path;
    segments[u] = mask;
    segments[p] = mask;
    return segments.join(u'/');
}

} // namespace

namespace logger {

bool backendTraceEnabled()
{
    // Read once, at the first call, and kept for the life of the process; a later change of the
    // setting has no effect until restart. Default-constructed QSettings uses the application's
    // organisation and name, so these must be set before that call.
    static const bool enabled = [] {
        QSettings settings;
        settings.beginGroup(QStringLiteral("diagnostics"));
        return settings.value(QStringLiteral("backend_trace"), false).toBool();
    }();
    return enabled;
}

bool isBackendHost(const QString &host)
{
    const QString h = host.trimmed().toLower();
    const QLatin1StringView domain(kAccountServiceDomain);
    if (h == domain)
        return true;
    // Accepts subdomains only at a label boundary: with a domain "example.org", "a.example.org"
    // matches and "notexample.org" does not. The size test comes first so that the index of the
    // dot cannot be negative.
    return h.size() > domain.size() && h.endsWith(domain) && h.at(h.size() - domain.size() - 1) == u'.';
}

QString safeUrl(const QUrl &url)
{
    QUrl u = url;
    u.setUserInfo(QString());
    const QString mask = QString::fromLatin1(kUrlMask);

    // On this host every query value, the whole path and the fragment are masked, whatever their
    // keys; query keys stay readable. The function returns here, so the key lists and path shapes
    // below apply to other hosts only.
    if (isBackendHost(u.host(QUrl::FullyDecoded))) {
        if (u.hasQuery() && !u.query().isEmpty()) {
            QUrlQuery query(u);
            auto items = query.queryItems(QUrl::FullyEncoded);
            for (auto &item : items)
                item.second = mask;
            query.setQueryItems(items);
            u.setQuery(query);
        }
        const QString path = u.path();
        if (!path.isEmpty() && path != u"/")
            u.setPath(QStringLiteral("/") + mask);
        if (u.hasFragment() && !u.fragment().isEmpty())
            u.setFragment(mask);
        return u.toString();
    }

    maskQueryValues(u, kSafeUrlMaskedKeys, mask);
    maskFragmentValues(u, kSafeUrlMaskedKeys, mask);

    // The encoded path keeps "%2F" inside a segment from being taken for a separator.
    const QString path = u.path(QUrl::FullyEncoded);
    const QString masked =
        maskPath(path, u.host(QUrl::FullyDecoded).toLower(), effectivePort(u.scheme(), u.port()), mask);
    // The masked path is still percent-encoded. The default mode of setPath would treat "%" as a
    // literal and encode it again, turning "%20" into "%2520".
    if (masked != path)
        u.setPath(masked, QUrl::TolerantMode);
    return u.toString();
}

// Works by key names alone: unlike safeUrl it has no special case for a host and leaves the path
// as it is.
QString redactUrl(const QUrl &url)
{
    QUrl u = url;
    if (!u.userInfo().isEmpty())
        u.setUserInfo(QString());
    maskQueryValues(u, kRedactUrlMaskedKeys, QString::fromLatin1(kUrlMask));
    maskFragmentValues(u, kRedactUrlMaskedKeys, QString::fromLatin1(kUrlMask));
    return u.toString();
}

// An empty input stays empty, so a log line still shows whether a value was set.
QString redactCredential(const QString &credential)
{
    return credential.isEmpty() ? QString() : QString::fromLatin1(kUrlMask);
}

void registerProviderBase(const QUrl &base)
{
    if (base.host().isEmpty())
        return;
    ProviderBase entry;
    entry.host = base.host(QUrl::FullyDecoded).toLower();
    entry.port = effectivePort(base.scheme(), base.port());
    entry.segments = nonEmptySegments(base.path(QUrl::FullyEncoded));
    BaseRegistry &r = registry();
    // The write lock spans both the duplicate search and the insertion, so two threads cannot add
    // the same base twice.
    QWriteLocker locker(&r.lock);
    for (const ProviderBase &known : r.bases) {
        if (known.host == entry.host && known.port == entry.port && known.segments == entry.segments)
            return;
    }
    r.bases.push_back(std::move(entry));
}

void clearProviderBases()
{
    BaseRegistry &r = registry();
    QWriteLocker locker(&r.lock);
    r.bases.clear();
}

} // namespace logger

namespace fmt {

namespace {

// Masks the user-info and the credential path segments of one URL written in
// free text, keeping every other character as written.
QString sanitizeUrlText(const QString &urlText)
{
    const QString textMask = QString::fromUtf16(kTextMask);
    const qsizetype schemeEnd = urlText.indexOf(u"://");
    if (schemeEnd < 0)
        return urlText;
    const QString scheme = urlText.left(schemeEnd);
    const qsizetype authorityStart = schemeEnd + 3;
    qsizetype authorityEnd = urlText.size();
    // The authority ends at the first "/", "?" or "#", or at the end of the text.
    for (qsizetype i = authorityStart; i < urlText.size(); ++i) {
        const QChar c = urlText.at(i);
        if (c == u'/' || c == u'?' || c == u'#') {
            authorityEnd = i;
            break;
        }
    }
    QString authority = urlText.mid(authorityStart, authorityEnd - authorityStart);
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0)
        authority = textMask + authority.mid(at);
    // By now the authority starts with the mask and "@", so both are skipped to reach the host.
    // "bob:x@h:8080" yields "h:8080".
    QString hostPort = at >= 0 ? authority.mid(textMask.size() + 1) : authority;
    QString host = hostPort;
    int port = -1;
    // An IPv6 host contains colons itself, so its port is looked for only after the bracket:
    // "[::1]:8080" gives host "::1" and port 8080.
    if (hostPort.startsWith(u'[')) {
        const qsizetype close = hostPort.indexOf(u']');
        host = hostPort.mid(1, close > 0 ? close - 1 : -1);
        if (close > 0 && close + 1 < hostPort.size() && hostPort.at(close + 1) == u':')
            port = hostPort.mid(close + 2).toInt();
    } else {
        const qsizetype colon = hostPort.lastIndexOf(u':');
        if (colon >= 0) {
            host = hostPort.left(colon);
            bool ok = false;
            const int p = hostPort.mid(colon + 1).toInt(&ok);
            // A port that is not a number counts as absent, and effectivePort then falls back to
            // the scheme's default.
            port = ok ? p : -1;
        }
    }

    qsizetype pathEnd = urlText.size();
    for (qsizetype i = authorityEnd; i < urlText.size(); ++i) {
        const QChar c = urlText.at(i);
        if (c == u'?' || c == u'#') {
            pathEnd = i;
            break;
        }
    }
    // Only the path is examined here; the query and fragment are appended as written, and
    // sanitizeCredentials masks their values afterwards by key.
    const QString path = urlText.mid(authorityEnd, pathEnd - authorityEnd);
    QString maskedPath = path;
    if (!logger::isBackendHost(QUrl::fromPercentEncoding(host.toUtf8())))
        maskedPath = maskPath(path, QUrl::fromPercentEncoding(host.toUtf8()).toLower(),
                              effectivePort(scheme, port), textMask);

    return scheme + QStringLiteral("://") + authority + maskedPath + urlText.mid(pathEnd);
}

} // namespace

QString maskRequestUrl(QString text, const QUrl &url, const QString &replacement)
{
    if (text.isEmpty() || url.isEmpty())
        return sanitizeCredentials(text);
    const QString masked = replacement.isEmpty() ? logger::safeUrl(url) : replacement;
    // Every way Qt prints a URL: encoded, pretty-decoded and wholly decoded,
    // with or without the user-info. Longer forms go first, so a form that is
    // part of another never leaves the rest of it behind.
    QStringList forms;
    for (const QUrl::FormattingOptions strip :
         {QUrl::FormattingOptions(QUrl::None), QUrl::FormattingOptions(QUrl::RemovePassword),
          QUrl::FormattingOptions(QUrl::RemoveUserInfo)}) {
        const QString encoded = url.toString(strip | QUrl::FullyEncoded);
        forms << encoded << url.toString(strip | QUrl::PrettyDecoded)
              << QUrl::fromPercentEncoding(encoded.toUtf8());
    }
    forms.removeDuplicates();
    std::sort(forms.begin(), forms.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // An empty form is skipped because replacing an empty string would insert the mask between
    // characters. The final pass then handles any other URLs in the text.
    for (const QString &form : std::as_const(forms)) {
        if (!form.isEmpty() && form != masked)
            text.replace(form, masked);
    }
    return sanitizeCredentials(text);
}

QString sanitizeCredentials(const QString &text)
{
    if (text.isEmpty())
        return text;

    static const QRegularExpression urlPattern(QStringLiteral("[A-Za-z][A-Za-z0-9+.\\-]*://[^\\s\"'<>]+"));
    static const QRegularExpression keyPattern(
        QStringLiteral(
            "([?&#])(username|password|user|pass|pwd|token|secret|api_key|id_token|access_token)=(["
            "^&\\s\"]+)"),
        QRegularExpression::CaseInsensitiveOption);

    QString result;
    result.reserve(text.size());
    qsizetype last = 0;
    auto it = urlPattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(last, m.capturedStart() - last);
        // Sentence punctuation right after a quoted URL is not part of it.
        QString urlText = m.captured();
        qsizetype end = urlText.size();
        while (end > 0 && QStringView(u".,:;)!").contains(urlText.at(end - 1)))
            --end;
        result += sanitizeUrlText(urlText.left(end));
        result += QStringView(urlText).mid(end);
        last = m.capturedEnd();
    }
    result += QStringView(text).mid(last);

    // Runs over the whole result, so pairs outside a recognised URL are masked too if "?", "&" or
    // "#" precedes the key. A value extends to the next "&", whitespace or double quote, so in
    // "?token=ab#top" the "#top" is masked with it.
    result.replace(keyPattern, QStringLiteral("\\1\\2=") + QString::fromUtf16(kTextMask));
    return result;
}

} // namespace fmt
