/*
 * Stacks page widgets in one container and shows one at a time, stretched over the whole of it.
 * Pages are held by position in guarded pointers: a page destroyed elsewhere leaves a null entry,
 * so the other indexes stay valid. Adding and switching both end in applyCurrent, and resizeEvent
 * keeps the visible page filling the container.
 */
#include "ui/shell/PageStack.h"

#include <QResizeEvent>

PageStack::PageStack(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageStack"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int PageStack::addWidget(QWidget *page)
{
    if (!page)
        return -1;
    // Also true when the current page has been destroyed: the next page added then becomes
    // current.
    const bool first = currentWidget() == nullptr;
    m_pages.append(page);
    const int index = int(m_pages.size()) - 1;
    if (page->parentWidget() != this)
        page->setParent(this);
    if (first) {
        m_currentIndex = index;
        page->show();
    } else {
        page->hide();
    }
    applyCurrent();
    return index;
}

void PageStack::setCurrentWidget(QWidget *page)
{
    const int index = indexOf(page);
    if (index < 0 || index == m_currentIndex)
        return;
    m_currentIndex = index;
    applyCurrent();
    // The size hint is the current page's, so a parent layout has to ask again after a switch.
    updateGeometry();
}

QWidget *PageStack::currentWidget() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_pages.size())
        return nullptr;
    return m_pages.at(m_currentIndex).data();
}

int PageStack::indexOf(QWidget *page) const
{
    if (!page)
        return -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).data() == page)
            return i;
    }
    return -1;
}

QSize PageStack::sizeHint() const
{
    if (QWidget *page = currentWidget())
        return page->sizeHint();
    return QSize(0, 0);
}

QSize PageStack::minimumSizeHint() const
{
    return QSize(0, 0);
}

void PageStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden pages are left alone here; applyCurrent sizes a page when it becomes current.
    if (QWidget *page = currentWidget())
        page->setGeometry(rect());
}

void PageStack::applyCurrent()
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *page = m_pages.at(i).data();
        if (!page)
            continue;
        if (i == m_currentIndex) {
            page->setGeometry(0, 0, width(), height());
            page->show();
        } else {
            page->hide();
        }
    }
}
