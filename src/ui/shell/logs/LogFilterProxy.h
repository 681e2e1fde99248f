#pragma once

#include <QSortFilterProxyModel>

namespace xui {

// Narrows the log viewer's rows to the severities switched on (bit n of the
// mask = severity n) and to messages containing the search text, in any case.
// Filters again only when the mask or the trimmed text really changes.
class LogFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int kAllSeverities = 15;

    explicit LogFilterProxy(QObject *parent = nullptr);

    void setSeverityMask(int mask);
    void setSearchText(const QString &text);
    int severityMask() const { return m_severityMask; }
    QString searchText() const { return m_searchText; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_severityMask = kAllSeverities;
    QString m_searchText;
};

} // namespace xui
