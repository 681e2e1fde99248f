#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The main window's page container (sign-in, dashboard, playlist page, update
// gate). It keeps every page it was given and shows exactly one, the current
// page, over its whole rectangle; every other page is hidden. It has no layout
// of its own and never deletes or removes a page: pages become its children
// and live as long as it does. GUI thread only.
class PageStack : public QWidget
{
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent = nullptr);

    // Appends the page (duplicates are not checked) and returns its index; a
    // null page gives -1. The first page added becomes current and visible,
    // later ones stay hidden until they are made current.
    int addWidget(QWidget *page);
    // Makes a page that was added current; a page never added, or the one
    // that is already current, changes nothing.
    void setCurrentWidget(QWidget *page);
    // The current page, or null when there is none.
    QWidget *currentWidget() const;
    // The page's first index, or -1.
    int indexOf(QWidget *page) const;
    int count() const { return int(m_pages.size()); }
    int currentIndex() const { return m_currentIndex; }

    QSize sizeHint() const override;
    // Always 0 x 0, so a page never forces a minimum size on the window.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCurrent();

    QList<QPointer<QWidget>> m_pages;
    int m_currentIndex = -1;
};
