// Scene of the browsing pages' result chips and titled list columns: chips
// of each kind, a favourite, the hovered cross, a long title, and three
// columns with chips, an empty state and a count line.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/Text.h"
#include "ui/pages/browse/ListColumn.h"
#include "ui/pages/browse/ResultChip.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Makes a row with just the fields a chip scene needs. The one number serves as both id and
// position, and the category may be empty.
storage::ContentRow item(const QString &kind, int id, const QString &name, const QString &category)
{
    storage::ContentRow row;
    row.num = id;
    row.id = id;
    row.kind = kind;
    row.name = name;
    row.categoryName = category;
    return row;
}

// The chip becomes a child of the scrolled content, not of the column's root, so that it moves
// with the list. The place is asked for anew for each chip, since the list grows with every
// insertion.
ResultChip *addChip(list_column::Column &column, const storage::ContentRow &row)
{
    auto *chip = new ResultChip(row, column.scroll->widget());
    column.list->insertWidget(list_column::insertionIndex(column), chip);
    return chip;
}

// Builds three columns with dividers between them, fills two with chips and leaves the third
// empty. The counts in the headings are plain strings, so they must be changed along with the
// chips: three in the first column, two in the second.
void buildResultChips(gallery::Stage &stage)
{
    auto *layout = new QHBoxLayout(stage.page());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    // This stretch and the one after the last column share the spare width, which keeps the
    // columns centred.
    layout->addStretch(1);
    list_column::Column live =
        list_column::build(stage.page(), QStringLiteral("LIVE"), QStringLiteral(":/icons/tv.svg"),
                           QStringLiteral("3 results"), true);
    list_column::Column movies =
        list_column::build(stage.page(), QStringLiteral("MOVIES"), QStringLiteral(":/icons/film.svg"),
                           QStringLiteral("2 favorites"), true);
    list_column::Column series =
        list_column::build(stage.page(), QStringLiteral("SERIES"), QStringLiteral(":/icons/clapperboard.svg"),
                           QStringLiteral("0 results"), true);
    // The callback does nothing, because the scene shows the control and has no list to clear. The
    // chips below get empty callbacks in the same way.
    list_column::setClearable(movies, [] {});
    auto *first = new VerticalGradientDivider(stage.page());
    auto *second = new VerticalGradientDivider(stage.page());
    first->setFixedHeight(list_column::kDividerHeight);
    second->setFixedHeight(list_column::kDividerHeight);
    layout->addWidget(live.root);
    layout->addWidget(first, 0, Qt::AlignVCenter);
    layout->addWidget(movies.root);
    layout->addWidget(second, 0, Qt::AlignVCenter);
    layout->addWidget(series.root);
    layout->addStretch(1);

    addChip(live, item(QStringLiteral("live"), 1, QStringLiteral("Morning News HD"), QStringLiteral("News")));
    ResultChip *favourite = addChip(
        live, item(QStringLiteral("live"), 2, QStringLiteral("Sports Arena 1"), QStringLiteral("Sports")));
    favourite->setFavoriteToggleCallback([] {});
    favourite->setFavorite(true);
    ResultChip *hovered =
        addChip(live, item(QStringLiteral("live"), 3, QStringLiteral("Cinema Classics"), QString()));
    hovered->setFavoriteToggleCallback([] {});
    // The hover is played by an event, as no real pointer is over the chip. sendEvent() delivers
    // it before it returns, so an event on the stack is enough.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QApplication::sendEvent(hovered, &enter);

    ResultChip *cross =
        addChip(movies, item(QStringLiteral("movie"), 4,
                             QStringLiteral("A title far too long to fit on one line of a chip"),
                             QStringLiteral("Drama and more drama")));
    cross->setDeleteCallback([] {});
    QEnterEvent enterCross(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QApplication::sendEvent(cross, &enterCross);
    // This kind is none of the three that the columns stand for, so it shows how a chip copes with
    // a kind it does not know.
    addChip(movies, item(QStringLiteral("radio"), 5, QStringLiteral("Unknown kind"), QStringLiteral("Other")))
        ->setDeleteCallback([] {});

    list_column::setEmptyState(series, QStringLiteral(":/icons/search-x.svg"), QStringLiteral("No matches"));
    for (list_column::Column *column : {&live, &movies, &series})
        column->root->show();
    // The two columns with chips hide their empty state, and the third keeps the one set above.
    list_column::setEmptyStateVisible(live, false);
    list_column::setEmptyStateVisible(movies, false);
    // Comes last because it takes all three columns into account, after they have been shown.
    list_column::updateDividerVisibility(first, second, live, movies, series);
}

gallery::Registration chips({QStringLiteral("result-chips"), buildResultChips, 50});

} // namespace
