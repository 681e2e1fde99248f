#include "kit/platform/ClearLayout.h"

#include <QLayout>
#include <QWidget>

namespace qtu {

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        if (QLayout *nested = item->layout())
            clearLayout(nested);
        // A nested layout's item is the nested layout itself: this deletes it.
        delete item;
    }
}

} // namespace qtu
