#include "ui/pages/detail/DetailImages.h"

// Static libraries need the explicit start-up call of their resources.
static void initDetailImages()
{
    Q_INIT_RESOURCE(page_images);
}

namespace xui::detail {

QImage placeholderPoster()
{
    static const bool registered = [] {
        initDetailImages();
        return true;
    }();
    Q_UNUSED(registered);
    return QImage(QStringLiteral(":/images/preview.png"));
}

} // namespace xui::detail
