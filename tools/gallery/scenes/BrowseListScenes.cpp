// Scene of the category list: the gutter list with the category row painter,
// selected, hovered, with counts and lock marks.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/PolishedListDelegate.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Builds a list of eight sample categories in a titled column and registers it as a scene. Each
// row carries its count and lock mark as item data under the pane_chrome roles, while name and
// icon are ordinary item properties. The list is set up first, then filled, and only then gets its
// selection.
void buildCategoryList(gallery::Stage &stage)
{
    auto *layout = new QHBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    QWidget *column = gallery::column(stage.page(), QStringLiteral("Category list: selected, counts, locks"));
    auto *list = new pane_chrome::GutterListWidget(column);
    pane_chrome::setupCategoryList(list);
    list->setFixedSize(300, 420);
    struct Entry
    {
        const char *name;
        int count;
        bool locked;
    };
    // The rows cover the edge cases: a five-digit count, a name too long for a short label, a zero
    // count, and a lock both with and without a count.
    const Entry entries[] = {{"All channels", 12480, false},
                             {"News & Info", 214, false},
                             {"Sport", 96, false},
                             {"Documentaries and nature from everywhere", 1532, false},
                             {"Kids", 0, false},
                             {"Adults", 48, true},
                             {"Regional", -1, true},
                             {"Music", -1, false}};
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(svg::listItemFolderIcon(16), QString::fromLatin1(entry.name));
        // A negative count leaves the role unset, which is different from zero: "Kids" stores 0,
        // while "Regional" and "Music" return an invalid QVariant for this role.
        if (entry.count >= 0)
            item->setData(pane_chrome::CategoryCountRole, entry.count);
        item->setData(pane_chrome::CategoryLockRole, entry.locked ? 1 : 0);
        list->addItem(item);
    }
    // Row 1 is "News & Info". It can be selected only once the items exist.
    list->setCurrentRow(1);
    column->layout()->addWidget(list);
    layout->addWidget(column);
    layout->addStretch();
}

gallery::Registration categoryList({QStringLiteral("category-list"), buildCategoryList, 100});

} // namespace
