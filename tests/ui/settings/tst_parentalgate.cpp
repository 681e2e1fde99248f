/*
 * Tests the gate that asks for the parental password: its texts, its submitted signal, its error
 * state and what it logs. The tests play the owner's part by naming the category, showing an error
 * and receiving the typed password through the signal. The answer to a submit comes from outside,
 * through showError() or clearInput().
 */
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/settings/ParentalGate.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

class tst_ParentalGate : public QObject
{
    Q_OBJECT

private slots:
    void texts()
    {
        ParentalGate gate;
        QCOMPARE(gate.title()->text(), QStringLiteral("Locked category"));
        QCOMPARE(gate.unlockButton()->text(), QStringLiteral("Unlock"));
        QCOMPARE(gate.field()->edit()->echoMode(), QLineEdit::Password);
        QCOMPARE(gate.field()->edit()->placeholderText(), QStringLiteral("Enter password"));
        QCOMPARE(gate.subtitle()->text(),
                 QStringLiteral("Enter your parental password to view this category."));
        gate.setCategoryName(QStringLiteral("Kids <b>Zone</b>"));
        QCOMPARE(gate.subtitle()->text(),
                 QStringLiteral("Enter your parental password to view 'Kids <b>Zone</b>'."));
        // Provider names are shown as typed, never as markup.
        QCOMPARE(gate.subtitle()->textFormat(), Qt::PlainText);
        // An empty name brings back the general sentence instead of a pair of empty quotes.
        gate.setCategoryName(QString());
        QCOMPARE(gate.subtitle()->text(),
                 QStringLiteral("Enter your parental password to view this category."));
    }

    void returnAndClickSubmitOnce_data()
    {
        QTest::addColumn<bool>("useReturn");
        QTest::newRow("return") << true;
        QTest::newRow("click") << false;
    }
    void returnAndClickSubmitOnce()
    {
        QFETCH(bool, useReturn);
        ParentalGate gate;
        gate.show();
        // Focus and input events are dependable only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&gate, testsupport::kWindowWaitMs));
        gate.setCategoryName(QStringLiteral("Adults"));
        // Starts with an error showing, so there is something for the submit to clear.
        gate.showError(QStringLiteral("Incorrect password"));
        QVERIFY(gate.field()->hasError());
        QSignalSpy spy(&gate, &ParentalGate::submitted);
        bool errorClearedBeforeSignal = false;
        // Looks at the field while the signal is being emitted. Checking afterwards couldn't tell
        // the order, and the order matters: an owner that calls showError() from its slot would
        // lose the new error if the gate cleared it after the signal.
        connect(&gate, &ParentalGate::submitted, this,
                [&] { errorClearedBeforeSignal = !gate.field()->hasError(); });
        gate.focusInput();
        QTest::keyClicks(gate.field()->edit(), QStringLiteral("1234"));
        if (useReturn)
            QTest::keyClick(gate.field()->edit(), Qt::Key_Return);
        else
            QTest::mouseClick(gate.unlockButton(), Qt::LeftButton);
        // One Return or one click gives one signal, never two, with the typed text as its
        // argument.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("1234"));
        QVERIFY(errorClearedBeforeSignal);
        // The typed text stays; the owner decides whether to clear it.
        QCOMPARE(gate.field()->text(), QStringLiteral("1234"));
    }

    void emptySubmitAndClear()
    {
        ParentalGate gate;
        QSignalSpy spy(&gate, &ParentalGate::submitted);
        // Empty input is not held back: the signal still goes out with an empty string, so a
        // receiver has to be ready for it.
        gate.emitSubmit();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        gate.field()->setText(QStringLiteral("x"));
        gate.showError(QStringLiteral("Incorrect password"));
        // Drops the text and the error together.
        gate.clearInput();
        QCOMPARE(gate.field()->text(), QString());
        QVERIFY(!gate.field()->hasError());
    }

    void errorLogNamesCategory()
    {
        testsupport::LogCapture log;
        ParentalGate gate;
        gate.showError(QStringLiteral("Incorrect password"));
        // Until a name is set, the log line uses the word category in its place.
        QVERIFY(log.contains(QStringLiteral("parental unlock failed category=\"category\"")));
        QCOMPARE(gate.field()->errorText(), QStringLiteral("Incorrect password"));
        gate.setCategoryName(QStringLiteral("Late \"Night\""));
        gate.showError(QStringLiteral("Incorrect password"));
        // Quotes inside the name are logged with a backslash, so they can't be mistaken for the
        // end of the quoted value.
        QVERIFY(log.contains(QStringLiteral("parental unlock failed category=\"Late \\\"Night\\\"\"")));
    }
};

QTEST_MAIN(tst_ParentalGate)
#include "tst_parentalgate.moc"
