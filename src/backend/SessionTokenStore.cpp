#include "backend/SessionTokenStore.h"

#include <QSettings>

namespace backend::session_token {

namespace {

const QString kLegacyKey = QStringLiteral("auth/access_token");

QString &held()
{
    static QString token;
    return token;
}

} // namespace

QString read()
{
    QSettings settings;
    if (settings.contains(kLegacyKey)) {
        const QString legacy = settings.value(kLegacyKey).toString();
        settings.remove(kLegacyKey);
        if (!legacy.isEmpty())
            write(legacy);
    }
    return held();
}

void write(const QString &token)
{
    held() = token;
}

void remove()
{
    held().clear();
}

} // namespace backend::session_token
