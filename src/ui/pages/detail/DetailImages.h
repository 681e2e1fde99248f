#pragma once

#include <QImage>

namespace xui::detail {

// The poster placeholder (":/images/preview.png"); makes sure the resource
// packed with this library is registered first.
QImage placeholderPoster();

} // namespace xui::detail
