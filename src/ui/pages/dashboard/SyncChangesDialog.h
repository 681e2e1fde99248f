#pragma once

#include "kit/layers/LayerWidget.h"
#include "kit/widgets/Badge.h"
#include "storage/SyncDiff.h"

#include <QString>

namespace xui {

class Button;
class DialogHeader;
class StableStackedWidget;
class TabBar;

// The column of one side (added or removed) of a kind: a counted header and
// the scrolling list of titles.
QWidget *buildChangeColumn(const QString &title, Badge::Variant variant, const QString &badgeIcon, int count,
                           const QList<storage::SyncChangeEntry> &entries, const QString &entryIcon,
                           bool showGroups, const QString &emptyText, QWidget *parent);
// The list of titles inside a column, or the empty text when there is none.
QWidget *buildEntryList(const QList<storage::SyncChangeEntry> &entries, const QString &entryIcon,
                        bool showGroups, const QString &emptyText, QWidget *parent);

// The in-window dialog that lists, per content kind, the titles the last sync
// added and removed, one tab per kind that changed.
class SyncChangesDialog : public LayerWidget
{
    Q_OBJECT
public:
    explicit SyncChangesDialog(QWidget *parent = nullptr);

    void setContent(const storage::SyncContentDiff &summary, bool isXtreamKind);
    void rebuildContent();
    void retranslateUi();

    DialogHeader *header() const { return m_header; }
    QWidget *tabRow() const { return m_tabRow; }
    TabBar *tabBar() const { return m_tabBar; }
    StableStackedWidget *stack() const { return m_stack; }
    QWidget *footer() const { return m_footer; }
    Button *closeButton() const { return m_closeButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHeader *m_header = nullptr;
    QWidget *m_tabRow = nullptr;
    TabBar *m_tabBar = nullptr;
    StableStackedWidget *m_stack = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_closeButton = nullptr;
    storage::SyncContentDiff m_diff;
    bool m_isXtreamKind = false;
    bool m_hasContent = false;
};

} // namespace xui
