/*
 * Decides row by row what the log list shows, testing the severity bit first and the message text
 * only if that passes. The setters store a changed criterion and invalidate the filter, which
 * makes Qt call filterAcceptsRow again.
 */
#include "ui/shell/logs/LogFilterProxy.h"

#include "ui/shell/logs/LogModel.h"

namespace xui {

LogFilterProxy::LogFilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

void LogFilterProxy::setSeverityMask(int mask)
{
    if (mask == m_severityMask)
        return;
    m_severityMask = mask;
    invalidateFilter();
}

void LogFilterProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    m_searchText = trimmed;
    invalidateFilter();
}

bool LogFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const int severity = index.data(LogModel::SeverityRole).toInt();
    // Mask 13 (binary 1101) hides severity 1; the & 31 keeps the shift within an int.
    if (!(m_severityMask & (1 << (severity & 31))))
        return false;
    if (m_searchText.isEmpty())
        return true;
    // A plain substring of the message; category and time are not searched.
    return index.data(LogModel::MessageRole).toString().contains(m_searchText, Qt::CaseInsensitive);
}

} // namespace xui
