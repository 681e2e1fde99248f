/*
 * Stands in for a web view: nothing here fills m_container, so both accessors report none.
 */
#include "ui/pages/detail/WebViewPage.h"

#include <QWidget>

namespace webview {

bool Available()
{
    return false;
}

Page::Page(QWidget *parent)
    : QObject(parent)
{}

Page::~Page()
{
    // Null is fine here, and QPointer reads null once the widget is gone.
    delete m_container.data();
}

bool Page::valid() const
{
    return !m_container.isNull();
}

QWidget *Page::widget() const
{
    return m_container.data();
}

void Page::navigate(const QString &) {}

void Page::navigateHtml(const QString &) {}

void Page::reload() {}

void Page::focus() {}

} // namespace webview
