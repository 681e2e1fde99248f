/*
 * Exercises the store of hidden categories, which keeps one list per playlist identifier and mode
 * in QSettings. Every test function runs inside its own TestHome, made in init() and dropped in
 * cleanup(), and goes through the cathide functions before looking at the list or the raw settings
 * keys.
 */
#include "core/cathide/CategoryHide.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

class tst_CategoryHide : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void init() { m_home = std::make_unique<testsupport::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void manyAtOnceKeepsTheListUniqueAndOrdered()
    {
        const QString id = QStringLiteral("pl_many");
        cathide::setHidden(id, true, QStringLiteral("live|x2"), true);
        // x2 is hidden already, so the batch appends x1 and x3 behind it: the list becomes x2, x1,
        // x3, unsorted and without a second x2.
        cathide::setHiddenMany(id, true,
                               {QStringLiteral("live|x1"), QStringLiteral("live|x2"), QStringLiteral("live|x3")},
                               true);
        QCOMPARE(cathide::hiddenIdentities(id, true),
                 (QStringList{QStringLiteral("live|x2"), QStringLiteral("live|x1"), QStringLiteral("live|x3")}));
        QVERIFY(cathide::isHidden(id, true, QStringLiteral("live|x3")));
        // The other mode's list is separate.
        QVERIFY(cathide::hiddenIdentities(id, false).isEmpty());

        // x9 was not in the list; naming it beside x1 must not disturb x2 and x3.
        cathide::setHiddenMany(id, true, {QStringLiteral("live|x1"), QStringLiteral("live|x9")}, false);
        QCOMPARE(cathide::hiddenIdentities(id, true),
                 (QStringList{QStringLiteral("live|x2"), QStringLiteral("live|x3")}));
        // Emptied: the key goes.
        cathide::setHiddenMany(id, true, {QStringLiteral("live|x2"), QStringLiteral("live|x3")}, false);
        QVERIFY(!QSettings().contains(QStringLiteral("category_hide/list/pl_many/api")));
    }

    void malformedIdentifierTouchesNothing()
    {
        // The identifier becomes part of a settings key, so one shaped like a path has to be
        // refused before anything is written.
        cathide::setHiddenMany(QStringLiteral("../x"), true, {QStringLiteral("live|x1")}, true);
        QVERIFY(QSettings().allKeys().filter(QStringLiteral("category_hide")).isEmpty());
    }
};

QTEST_MAIN(tst_CategoryHide)
#include "tst_categoryhide.moc"
