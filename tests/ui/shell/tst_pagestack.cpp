// The main window's page container: one current page fills the stack, the
// others stay hidden with their old geometry.
#include "support/WindowWait.h"
#include "ui/shell/PageStack.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A page that counts how often it was moved or resized.
class CountingPage : public QWidget
{
public:
    using QWidget::QWidget;
    int geometryChanges = 0;
    QSize sizeHint() const override { return QSize(321, 123); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ++geometryChanges;
        QWidget::resizeEvent(event);
    }
};

} // namespace

class tst_PageStack : public QObject
{
    Q_OBJECT

private slots:
    void emptyStack()
    {
        PageStack stack;
        QCOMPARE(stack.currentWidget(), nullptr);
        QCOMPARE(stack.sizeHint(), QSize(0, 0));
        QCOMPARE(stack.minimumSizeHint(), QSize(0, 0));
        QWidget stranger;
        QCOMPARE(stack.indexOf(&stranger), -1);
        QCOMPARE(stack.indexOf(nullptr), -1);
        QCOMPARE(stack.addWidget(nullptr), -1);
        QCOMPARE(stack.count(), 0);
        // A page never added does not become current.
        stack.setCurrentWidget(&stranger);
        QCOMPARE(stack.currentWidget(), nullptr);
    }

    void firstPageBecomesCurrentAndLaterOnesWait()
    {
        PageStack stack;
        stack.resize(800, 500);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack, testsupport::kWindowWaitMs));
        auto *first = new QWidget;
        auto *second = new QWidget;
        QCOMPARE(stack.addWidget(first), 0);
        QCOMPARE(stack.addWidget(second), 1);
        QCOMPARE(first->parentWidget(), &stack);
        QCOMPARE(second->parentWidget(), &stack);
        QCOMPARE(stack.currentWidget(), first);
        QVERIFY(first->isVisible());
        QVERIFY(!second->isVisible());
        QCOMPARE(first->geometry(), QRect(0, 0, 800, 500));

        stack.setCurrentWidget(second);
        QCOMPARE(stack.currentWidget(), second);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
        QCOMPARE(second->geometry(), QRect(0, 0, 800, 500));
        QCOMPARE(stack.indexOf(second), 1);
    }

    void currentPageFollowsResizesHiddenPagesKeepTheirGeometry()
    {
        PageStack stack;
        stack.resize(400, 300);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack, testsupport::kWindowWaitMs));
        auto *first = new CountingPage;
        auto *second = new CountingPage;
        stack.addWidget(first);
        stack.addWidget(second);
        stack.setCurrentWidget(second);
        QCOMPARE(second->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(stack.sizeHint(), QSize(321, 123));

        stack.resize(1000, 700);
        QTRY_COMPARE(second->geometry(), QRect(0, 0, 1000, 700));
        // The hidden page keeps its old size until it becomes current.
        QCOMPARE(first->size(), QSize(400, 300));
        stack.setCurrentWidget(first);
        QCOMPARE(first->geometry(), QRect(0, 0, 1000, 700));

        // Making the current page current again lays nothing out.
        const int before = first->geometryChanges;
        stack.setCurrentWidget(first);
        QCOMPARE(first->geometryChanges, before);
    }

    void pagesStayWithTheStack()
    {
        auto *stack = new PageStack;
        QPointer<QWidget> page = new QWidget;
        stack->addWidget(page);
        stack->addWidget(page); // no duplicate check: the same page twice
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->indexOf(page), 0);
        delete stack;
        QVERIFY(page.isNull());
    }
};

QTEST_MAIN(tst_PageStack)
#include "tst_pagestack.moc"
