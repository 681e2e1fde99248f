// Hostile URLs through the log masking and the credential masking of free text.
#include "FuzzSupport.h"

#include "core/log/SafeUrl.h"

#include <QUrl>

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
    (void)logger::safeUrl(tolerant);
    (void)logger::safeUrl(strict);
    (void)logger::redactUrl(tolerant);
    (void)fmt::sanitizeCredentials(text);
    return 0;
}
