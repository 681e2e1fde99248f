/*
 * Turns both versions into three integers and compares them from the left, the first difference
 * deciding.
 */
#include "ui/shell/VersionCompare.h"

#include <QStringList>

#include <array>

namespace shell {

namespace {

std::array<int, 3> versionParts(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    std::array<int, 3> numbers{0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok, 10);
        numbers[static_cast<size_t>(i)] = ok ? value : 0;
    }
    return numbers;
}

} // namespace

bool isNewerVersion(const QString &offered, const QString &running)
{
    const auto a = versionParts(offered);
    const auto b = versionParts(running);
    // For 1.10.0 against 1.9.5 the second part decides, 10 over 9, where comparing text would put
    // 1.9.5 ahead.
    for (size_t i = 0; i < 3; ++i) {
        if (a[i] != b[i])
            return a[i] > b[i];
    }
    return false;
}

} // namespace shell
