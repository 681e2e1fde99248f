/*
 * Computes both size hints as the largest page width and the largest page height, taken
 * separately, so pages of 300x100 and 200x400 give 300x400.
 */
#include "ui/pages/dashboard/StableStackedWidget.h"

#include <algorithm>

namespace xui {

namespace {

template <typename Hint> QSize largestOverPages(const QStackedWidget *stack, Hint hint)
{
    // With no pages the result stays (-1, -1), Qt's invalid size, which means no hint.
    QSize size(-1, -1);
    for (int i = 0; i < stack->count(); ++i) {
        const QSize page = hint(stack->widget(i));
        size.setWidth(std::max(size.width(), page.width()));
        size.setHeight(std::max(size.height(), page.height()));
    }
    return size;
}

} // namespace

QSize StableStackedWidget::sizeHint() const
{
    return largestOverPages(this, [](const QWidget *page) { return page->sizeHint(); });
}

QSize StableStackedWidget::minimumSizeHint() const
{
    return largestOverPages(this, [](const QWidget *page) { return page->minimumSizeHint(); });
}

} // namespace xui
