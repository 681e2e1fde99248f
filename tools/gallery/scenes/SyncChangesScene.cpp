// The sync changes dialog over a page: the titles a sync added and removed,
// one tab per kind that changed.
#include "Gallery.h"

#include "kit/widgets/Text.h"
#include "ui/pages/dashboard/SyncChangesDialog.h"

#include <QVBoxLayout>

using namespace xui;

namespace {

void buildSyncChanges(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->addWidget(
        new Text(QStringLiteral("Playlist updated"), Text::Variant::HeadlineMedium, stage.page()));
    layout->addStretch();

    // The difference is put together by hand, so no sync has to run. Only live channels and movies
    // have entries, which makes two kinds that changed; live has both additions and a removal,
    // movies a single addition.
    storage::SyncContentDiff diff;
    for (const char *name : {"Arena Sports HD", "Cinema One", "Documentary Plus", "Kids World", "News 24"})
        diff.live.added.append({QString::fromUtf8(name), QString()});
    diff.live.removed.append({QStringLiteral("Old Music Channel"), QString()});
    diff.movies.added.append({QStringLiteral("The Long Road Home"), QString()});
    auto *dialog = new SyncChangesDialog(stage.page());
    // The dialog receives its content before it is shown, so it opens with its tabs already filled
    // from the difference.
    dialog->setContent(diff, true);
    stage.adopt(dialog);
    dialog->show();
}

gallery::Registration syncChangesScene({QStringLiteral("sync-changes-dialog"), buildSyncChanges, 50});

} // namespace
