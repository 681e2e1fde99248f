// Scene of the M3U URL generator dialog with its first field check shown.
#include "Gallery.h"

#include "kit/widgets/TextField.h"
#include "ui/pages/dashboard/M3uGeneratorDialog.h"

using namespace xui;

namespace {

void buildGenerator(gallery::Stage &stage)
{
    auto *dialog = new M3uGeneratorDialog(stage.page());
    stage.adopt(dialog);
    dialog->usernameField()->setText(QStringLiteral("ada"));
    dialog->show();
    dialog->onOkClicked();
}

gallery::Registration generator({QStringLiteral("m3u-generator"), buildGenerator, 350});

} // namespace
