#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace xui {

class Button;
class IconButton;
class TextField;

// A short list of key/value text pairs: one row per pair with a key field, a
// value field and a remove button, and an "Add parameter" button below, up
// to a row limit. User edits emit changed(); loading with setPairs does not.
// GUI thread only.
class KeyValueEditor : public QWidget
{
    Q_OBJECT

public:
    struct Row
    {
        QWidget *container = nullptr;
        TextField *keyField = nullptr;
        TextField *valueField = nullptr;
        IconButton *removeButton = nullptr;
    };
    using Pairs = QList<QPair<QString, QString>>;

    explicit KeyValueEditor(int maxRows, QWidget *parent = nullptr);

    void setPairs(const Pairs &pairs);
    // Trimmed pairs of the rows whose trimmed key is not empty, in row order.
    Pairs pairs() const;
    void addTrailingWidget(QWidget *widget);

    const QList<Row> &rows() const { return m_rows; }
    Button *addButton() const { return m_addButton; }
    QWidget *footer() const { return m_footer; }
    int rowLimit() const { return m_maxRows; }

    void appendRow(const QString &key, const QString &value);
    void removeRow(QWidget *container);
    void clearRows();

signals:
    void changed();

private:
    void updateAddEnabled();
    void retranslateUi();
    void retranslateRow(Row &row);
    void retintAddIcon();

    int m_maxRows;
    QVBoxLayout *m_rowsLayout = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    Button *m_addButton = nullptr;
    QList<Row> m_rows;
};

} // namespace xui
