#pragma once

#include "xtreamcodes/parse/ParseWarning.h"

#include <stdexcept>

namespace xtreamcodes {

// Thrown in strict mode by the first warning of a parse. what() is the
// warning's message; the whole warning stays available.
class ParseError : public std::runtime_error
{
public:
    explicit ParseError(const ParseWarning &warning);
    ~ParseError() override;

    const ParseWarning &warning() const { return m_warning; }

private:
    ParseWarning m_warning;
};

} // namespace xtreamcodes
