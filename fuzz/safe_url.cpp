// Hostile URLs through the log masking and the credential masking of free text,
// with the property that a credential query value never survives the masking.
#include "FuzzSupport.h"

#include "core/log/SafeUrl.h"

#include <QUrl>
#include <QUrlQuery>

#include <cstdlib>

namespace {

const QStringList kCredentialKeys = {QStringLiteral("username"), QStringLiteral("password"),
                                     QStringLiteral("user"), QStringLiteral("pass"), QStringLiteral("pwd")};

// A value worth checking: long enough not to occur by chance in the rest of
// the line, and made of letters and digits so its printed form is itself.
bool isDistinctiveSecret(const QString &value, const QString &restOfUrl)
{
    if (value.size() < 6 || restOfUrl.contains(value, Qt::CaseInsensitive))
        return false;
    for (const QChar c : value) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// Aborts when a credential value of the query reaches the masked text.
void checkQueryCredentials(const QUrl &url, const QString &masked)
{
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!kCredentialKeys.contains(key, Qt::CaseInsensitive))
            continue;
        QUrlQuery others(query);
        others.removeAllQueryItems(key);
        QUrl rest(url);
        rest.setQuery(others);
        rest.setUserInfo(QString());
        if (isDistinctiveSecret(value, rest.toString()) && masked.contains(value, Qt::CaseInsensitive))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    logger::registerProviderBase(QUrl(QStringLiteral("http://provider.example:8080")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzsupport::bytes(data, size));
    const QUrl tolerant(text, QUrl::TolerantMode);
    const QUrl strict(text, QUrl::StrictMode);
    checkQueryCredentials(tolerant, logger::safeUrl(tolerant));
    checkQueryCredentials(strict, logger::safeUrl(strict));
    (void)logger::redactUrl(tolerant);
    (void)fmt::sanitizeCredentials(text);
    return 0;
}
