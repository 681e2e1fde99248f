// Scene of the poster grid: placeholder posters with names, rating pills,
// favourite hearts, and one card hovered with its accent ring.
#include "Gallery.h"

#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterDelegate.h"
#include "ui/pages/browse/PosterGridView.h"

#include <QVBoxLayout>

using namespace xui;

namespace {

// The page is the parent of the model, the delegate and the view, so all three live as long as the
// page does. Rows go in before favourites and hover, which refer to them.
void buildPosterGrid(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(24, 20, 24, 0);
    auto *model = new ContentModel(stage.page());
    auto *delegate = new PosterDelegate(stage.page());
    auto *grid = new PosterGridView(stage.page());
    grid->setObjectName(QStringLiteral("poster-grid"));
    grid->setPosterDelegate(delegate);
    grid->setModel(model);
    layout->addWidget(grid);
    const char *const names[] = {"The Long Night", "River of Stars", "Lost City",      "Ocean King",
                                 "Dark Garden",    "Blue Road",      "Fire and Storm", "Crème Brûlée",
                                 "Winter Light",   "Silent Orbit"};
    QList<storage::ContentRow> rows;
    for (int i = 0; i < 10; ++i) {
        storage::ContentRow row;
        row.num = i + 1;
        row.id = i + 1;
        row.kind = QStringLiteral("movie");
        row.name = QString::fromUtf8(names[i]);
        // Every third row has no rating, as with indexes 2, 5 and 8. The others spread between 5.0
        // and 9.9: index 1 gives 5.7, and index 7 gives 49 % 50, so 9.9.
        row.rating = i % 3 == 2 ? 0.0 : 5.0 + (i * 7 % 50) / 10.0;
        rows << row;
    }
    model->setRows(rows);
    model->setFavorite(QStringLiteral("movie"), 2, true);
    model->setFavorite(QStringLiteral("movie"), 7, true);
    // Sets the hover progress of the second row straight to its end, with no pointer involved. The
    // index is valid only once the model has rows.
    delegate->setCellProgress(QPersistentModelIndex(model->index(1, 0)), 1.0);
}

gallery::Registration posterGrid({QStringLiteral("poster-grid"), buildPosterGrid, 100});

} // namespace
