/*
 * Reads a checked-in fixture whole into memory, from a path built on the data directory compiled
 * in as LUMIVEX_TEST_DATA_DIR.
 */
#include "support/TestData.h"

#include <QFile>
#include <QString>

namespace testsupport {

QByteArray testData(const char *folder, const char *name)
{
    QFile file(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/") + QLatin1String(folder) + QLatin1Char('/') +
               QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

} // namespace testsupport
