// The parental gate as it stands in for a locked category: empty, and after a
// wrong password.
#include "Gallery.h"

#include "kit/widgets/TextField.h"
#include "ui/settings/ParentalGate.h"

#include <QHBoxLayout>

using namespace xui;

namespace {

void buildParentalGate(gallery::Stage &stage)
{
    auto *layout = new QHBoxLayout(stage.page());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto *empty = new ParentalGate(stage.page());
    empty->setCategoryName(QStringLiteral("Late Night Movies"));
    layout->addWidget(empty);
    auto *wrong = new ParentalGate(stage.page());
    wrong->setCategoryName(QStringLiteral("Adults"));
    wrong->field()->setText(QStringLiteral("1234"));
    wrong->showError(QStringLiteral("Incorrect password"));
    layout->addWidget(wrong);
}

gallery::Registration parentalGateScene({QStringLiteral("parental-gate"), buildParentalGate, 50});

} // namespace
