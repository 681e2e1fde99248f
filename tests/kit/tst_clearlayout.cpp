/*
 * Checks a function that empties a layout but keeps the layout itself in place. Nested layouts and
 * spacers must be gone when it returns, while widgets are removed at once but deleted later
 * through the event loop. The tests watch deletions with QPointer and a flag-setting spacer, and
 * flush the deferred deletes by hand because no event loop runs between their steps.
 */
#include "kit/platform/ClearLayout.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A spacer that reports its own deletion.
class TrackedSpacer : public QSpacerItem
{
public:
    // QSpacerItem is not a QObject, so QPointer cannot follow it. The flag is borrowed and written
    // from the destructor, so it must still exist when the spacer dies.
    explicit TrackedSpacer(bool *deleted)
        : QSpacerItem(10, 10)
        , m_deleted(deleted)
    {}
    ~TrackedSpacer() override { *m_deleted = true; }

private:
    bool *m_deleted;
};

void flushDeferredDeletes()
{
    // Deferred deletes need to be asked for by type, since plain event processing may leave them
    // queued. A null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_ClearLayout : public QObject
{
    Q_OBJECT

private slots:
    void noLayout();
    void emptiesNestedLayouts();
    void widgetsDeletedThroughEventLoop();
    void layoutRefillsAfterClearing();
};

void tst_ClearLayout::noLayout()
{
    // There is nothing to compare: returning without a crash is the whole check.
    qtu::clearLayout(nullptr);
}

void tst_ClearLayout::emptiesNestedLayouts()
{
    QWidget container;
    auto *outer = new QVBoxLayout(&container);
    bool outerSpacerDeleted = false;
    bool innerSpacerDeleted = false;

    QPointer<QLabel> title = new QLabel(QStringLiteral("title"));
    outer->addWidget(title);
    outer->addItem(new TrackedSpacer(&outerSpacerDeleted));

    QPointer<QHBoxLayout> row = new QHBoxLayout;
    outer->addLayout(row);
    QPointer<QPushButton> first = new QPushButton(QStringLiteral("first"));
    row->addWidget(first);
    row->addItem(new TrackedSpacer(&innerSpacerDeleted));

    QPointer<QVBoxLayout> deepest = new QVBoxLayout;
    row->addLayout(deepest);
    QPointer<QPushButton> second = new QPushButton(QStringLiteral("second"));
    deepest->addWidget(second);

    qtu::clearLayout(outer);

    QCOMPARE(outer->count(), 0);
    QCOMPARE(container.layout(), outer);
    // Checked before the flush, so nested layouts and spacers must be deleted synchronously.
    QVERIFY(row.isNull());
    QVERIFY(deepest.isNull());
    QVERIFY(outerSpacerDeleted);
    QVERIFY(innerSpacerDeleted);

    flushDeferredDeletes();
    QVERIFY(title.isNull());
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

void tst_ClearLayout::widgetsDeletedThroughEventLoop()
{
    // A button that clears the layout it sits in from its own click handler
    // must survive until its signal has returned.
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    QPointer<QPushButton> button = new QPushButton(QStringLiteral("clear"));
    layout->addWidget(button);
    bool stillAliveAfterClear = false;
    connect(button, &QPushButton::clicked, &container, [&] {
        qtu::clearLayout(layout);
        stillAliveAfterClear = !button.isNull();
    });

    button->click();

    QVERIFY(stillAliveAfterClear);
    // click() has returned but no event loop has run, so the deletion is still pending.
    QVERIFY(!button.isNull());
    QCOMPARE(layout->count(), 0);
    flushDeferredDeletes();
    QVERIFY(button.isNull());
}

void tst_ClearLayout::layoutRefillsAfterClearing()
{
    QWidget container;
    auto *layout = new QHBoxLayout(&container);
    layout->addWidget(new QLabel(QStringLiteral("old")));
    layout->addStretch();

    qtu::clearLayout(layout);
    // A removed label remains a child of the container until it is deleted. Without this flush the
    // findChildren check below would count two labels.
    flushDeferredDeletes();
    auto *fresh = new QLabel(QStringLiteral("new"));
    layout->addWidget(fresh);

    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), fresh);
    QCOMPARE(container.findChildren<QLabel *>().size(), 1);
}

QTEST_MAIN(tst_ClearLayout)
#include "tst_clearlayout.moc"
