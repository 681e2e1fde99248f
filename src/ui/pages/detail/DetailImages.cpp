#include "ui/pages/detail/DetailImages.h"

// Static libraries need the explicit start-up call of their resources.
static void initDetailImages()
{
    Q_INIT_RESOURCE(page_images);
}

namespace xui::detail {

QImage placeholderPoster()
{
    // Decoded once, as the PNG it is: every detail page shows it while its
    // artwork loads, and a decode on each opening would take Qt's image
    // reader on the GUI thread each time.
    static const QImage placeholder = [] {
        initDetailImages();
        return QImage(QStringLiteral(":/images/preview.png"), "PNG");
    }();
    return placeholder;
}

} // namespace xui::detail
