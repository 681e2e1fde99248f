/*
 * Builds the strict-mode exception, keeping a copy of the warning beside its UTF-8 message.
 */
#include "xtreamcodes/parse/ParseError.h"

namespace xtreamcodes {

ParseError::ParseError(const ParseWarning &warning)
    : std::runtime_error(warning.message.toUtf8().toStdString())
    , m_warning(warning)
{}

ParseError::~ParseError() = default;

} // namespace xtreamcodes
