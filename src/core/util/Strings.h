#pragma once

#include <QString>

#include <initializer_list>

namespace strings {

// Trims each text, drops the empty ones and joins the rest with the separator.
QString joinNonEmpty(std::initializer_list<QString> parts, const QString &separator);

} // namespace strings
