#pragma once

#include <QScrollArea>

namespace xui {

// A scroll area of a form or list body; it has no behaviour of its own and
// exists so that style sheets and tests can name the class.
class FormScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;
};

} // namespace xui
