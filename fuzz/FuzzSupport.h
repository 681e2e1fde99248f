/*
 * Gives fuzz targets one application object per process and turns the fuzzer's raw input into the
 * QByteArray that Qt code takes.
 */
#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Some code under test needs an application object (settings, event loop).
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps a reference to argc and the argv pointers, so they are static like
    // the application itself.
    static int argc = 1;
    static char name[] = "lumivex-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player Fuzz"));
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

} // namespace fuzzsupport
