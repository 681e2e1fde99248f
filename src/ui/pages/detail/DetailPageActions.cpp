// The actions that leave the page's player for a window or a dialog: the
// trailer, the stream report and the scene preview.
#include "ui/pages/detail/DetailPage.h"

#include "core/log/LogCategories.h"

namespace xui {

void DetailPage::openTrailer()
{
    if (m_trailerUrl.isEmpty())
        return;
    qCInfo(lcUi) << "trailer requested";
}

void DetailPage::openStreamInfo()
{
    qCInfo(lcUi) << "stream info requested";
}

void DetailPage::openScenePreview(int count)
{
    qCInfo(lcUi) << "scene preview requested" << count;
}

} // namespace xui
