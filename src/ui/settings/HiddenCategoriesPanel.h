#pragma once

#include <QSet>
#include <QStringList>
#include <QWidget>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace storage {
class PlaylistDb;
}

namespace xui {

class EmptyState;
class IconButton;
class Text;
class VerticalGradientDivider;

// The "Categories" tab: every category of the open playlist in three columns
// (live, movies, series), one switch per category, on = shown in the category
// browser. A change is written at once to the hidden-category store; a
// column's action hides or shows all of its categories in one write. The rows
// are rebuilt only when what they show has changed (the signature).
class HiddenCategoriesPanel : public QWidget
{
    Q_OBJECT

public:
    // One column of category rows.
    struct Column
    {
        QWidget *root = nullptr;
        Text *title = nullptr;
        Text *countLabel = nullptr;
        QScrollArea *scroll = nullptr;
        QVBoxLayout *list = nullptr;
        IconButton *actionButton = nullptr;
        // Every category of the column, in order. A long column shows its
        // first rows at once; the full list is built off screen in chunks
        // (`pending`, rows for the first `built` categories) and then put in
        // place in one step.
        QString kind;
        QStringList identities;
        QStringList names;
        QWidget *pending = nullptr;
        QVBoxLayout *pendingList = nullptr;
        int built = 0;
    };

    // Rows built at once per column; the rest follow per event-loop turn.
    static constexpr int kFirstRows = 60;
    static constexpr int kRowsPerTick = 400;

    explicit HiddenCategoriesPanel(QWidget *parent = nullptr);
    ~HiddenCategoriesPanel() override;

    void setDatabase(storage::PlaylistDb *db) { m_db = db; }
    void setContext(const QString &publicId, bool api);
    void retranslateUi();
    void refresh();

    QStringList buildSignature(const QSet<QString> &hidden) const;
    int fillColumn(Column &column, const QString &kind, const QSet<QString> &hidden);
    void addCategoryRow(Column &column, const QString &identity, const QString &name, bool hidden);
    void addCategoryRow(QVBoxLayout *list, const QString &identity, const QString &name, bool hidden);
    void refreshColumnAction(Column &column, int shown, int total);
    void updateColumnCounts();
    void toggleColumnAll(Column &column, const QString &kind);

    QStackedWidget *stack() const { return m_stack; }
    Column &column(int index) { return m_columns[index]; }
    QWidget *divider(int index) const;
    EmptyState *emptyState() const { return m_empty; }
    int rebuildCount() const { return m_rebuilds; }
    // Whether rows are still being added in chunks.
    bool isFilling() const { return m_filling; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    storage::PlaylistDb *m_db = nullptr;
    QString m_publicId;
    bool m_api = true;
    QStringList m_signature;
    bool m_forceRebuild = true;
    int m_rebuilds = 0;
    int m_fillGeneration = 0;
    bool m_filling = false;

    void buildRows(Column &column, QVBoxLayout *list, int from, int to, const QSet<QString> &hidden);
    void dropPending(Column &column);
    void scheduleMoreRows();
    void fillMoreRows(int generation);

    QStackedWidget *m_stack = nullptr;
    EmptyState *m_empty = nullptr;
    Column m_columns[3];
    VerticalGradientDivider *m_dividers[2] = {};
};

} // namespace xui
