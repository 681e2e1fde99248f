// The two-factor code dialog on a window's layer host: what can be typed,
// when a code goes out, and how a rejection comes back.
#include "core/i18n/Language.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"

#include "ui/shell/TotpDialog.h"
#include <QApplication>
#include <QLabel>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using xui::TotpDialog;

namespace {

// Every test gets a shown window with a layer host and an open dialog, then drives it with key and
// mouse events as a user would. Typed keys are filtered in the code field; the Verify button or
// Return submits a full code once and locks the dialog as busy until setError() hands it back for
// another try. Signal spies and a log capture record what leaves the dialog. The host is created
// before the dialog is shown, since the dialog is presented as one of its layers.
struct DialogFixture
{
    QWidget window;
    xui::LayerHost *host = nullptr;
    TotpDialog *dialog = nullptr;

    DialogFixture()
    {
        window.resize(1000, 700);
        host = new xui::LayerHost(&window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
        // Only a widget in the active window can report keyboard focus, so the focus checks depend
        // on this.
        QApplication::setActiveWindow(&window);
        dialog = new TotpDialog(&window);
        dialog->show();
    }
    // Runs before the window member is destroyed; a deleted child leaves its parent, so the window
    // does not delete the dialog again.
    ~DialogFixture() { delete dialog; }

    QLineEdit *edit() const { return dialog->codeField()->edit(); }
};

} // namespace

class tst_TotpDialog : public QObject
{
    Q_OBJECT

private slots:
    void presentedOnTheHost()
    {
        DialogFixture f;
        QCOMPARE(f.host->layers().size(), 1);
        QCOMPARE(f.dialog->objectName(), QStringLiteral("TotpDialog"));
        QVERIFY(f.dialog->width() >= 480 && f.dialog->width() <= 560);
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Two-Factor Authentication"));
        QCOMPARE(f.dialog->header()->titleLabel()->text(), QStringLiteral("Two-factor authentication"));
        QCOMPARE(f.dialog->codeField()->label()->text(), QStringLiteral("6-digit code"));
        QCOMPARE(f.edit()->placeholderText(), QStringLiteral("123456"));
        QCOMPARE(f.dialog->verifyButton()->text(), QStringLiteral("Verify"));
        QVERIFY(f.dialog->verifyButton()->isDefault());
        // The footer has no accessor here and is found by object name, so renaming it breaks this
        // test and errorKeepsTheCode().
        auto *footer = f.dialog->findChild<QWidget *>(QStringLiteral("TotpDialogFooter"));
        QVERIFY(footer);
        QCOMPARE(footer->height(), 56);
        // Focus may settle only after an event loop turn, so this check retries.
        QTRY_VERIFY(f.edit()->hasFocus());
    }

    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "123456"
                                << "123456";
        // Keys arrive one at a time, so the seventh is refused and the first six stay as typed.
        QTest::newRow("seventh digit") << "1234567"
                                       << "123456";
        // Each rejected character is dropped on its own without ending the input: 1, 2, 3, 4 and 5
        // survive around the letters, signs and space.
        QTest::newRow("letters and punctuation") << "12a-3.b4 5"
                                                 << "12345";
        QTest::newRow("only letters") << "abcdef"
                                      << "";
    }

    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        DialogFixture f;
        QTest::keyClicks(f.edit(), typed);
        QCOMPARE(f.edit()->text(), kept);
    }

    void fiveDigitsAreRefused()
    {
        DialogFixture f;
        QSignalSpy submitted(f.dialog, &TotpDialog::submitted);
        QTest::keyClicks(f.edit(), "12345");
        // The button stays clickable with a short code, and the click gives the message instead of
        // a submission.
        QTest::mouseClick(f.dialog->verifyButton(), Qt::LeftButton);
        QCOMPARE(f.dialog->codeField()->errorText(), QStringLiteral("Enter the 6-digit code."));
        // Return has to pass the same length check as the button, so the spy stays empty after
        // both.
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 0);
        QVERIFY(!f.dialog->isBusy());
        QVERIFY(f.edit()->isEnabled());
    }

    void sixDigitsAndReturnSubmitOnce()
    {
        DialogFixture f;
        // Created before the keys are sent, so that the line logged on submission falls within the
        // capture.
        testsupport::LogCapture log;
        QSignalSpy submitted(f.dialog, &TotpDialog::submitted);
        QTest::keyClicks(f.edit(), "135790");
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.first().first().toString(), QStringLiteral("135790"));
        QVERIFY(log.contains("totp submitted"));
        QVERIFY(f.dialog->isBusy());
        QCOMPARE(f.dialog->verifyButton()->text(), QStringLiteral("Verifying…"));
        QVERIFY(!f.dialog->verifyButton()->isEnabled());
        QVERIFY(!f.dialog->cancelButton()->isEnabled());
        QVERIFY(!f.edit()->isEnabled());
        // The field is disabled by now, so the key goes to the dialog itself.
        QTest::keyClick(f.dialog, Qt::Key_Return);
        // Calling the handler directly bypasses the disabled button, so the handler itself must
        // refuse while busy.
        f.dialog->onVerifyClicked();
        QCOMPARE(submitted.size(), 1);

        // A language change while busy keeps the busy text.
        i18n::load(QStringLiteral("en-US"));
        QCOMPARE(f.dialog->verifyButton()->text(), QStringLiteral("Verifying…"));
    }

    void errorKeepsTheCode()
    {
        DialogFixture f;
        QSignalSpy submitted(f.dialog, &TotpDialog::submitted);
        QTest::keyClicks(f.edit(), "111111");
        QTest::keyClick(f.edit(), Qt::Key_Return);
        // Ends the busy state and shows the rejection, leaving the typed digits for the user to
        // correct.
        f.dialog->setError(QStringLiteral("That two-factor code isn't right."));
        QVERIFY(!f.dialog->isBusy());
        QCOMPARE(f.edit()->text(), QStringLiteral("111111"));
        QCOMPARE(f.dialog->codeField()->errorText(), QStringLiteral("That two-factor code isn't right."));
        QCOMPARE(f.dialog->verifyButton()->text(), QStringLiteral("Verify"));
        QVERIFY(f.edit()->isEnabled());
        QVERIFY(f.dialog->verifyButton()->isEnabled());
        // The dialog grows so the message has its own line above the footer,
        // and stays centred.
        QLabel *line = f.dialog->codeField()->helperLine();
        auto *footer = f.dialog->findChild<QWidget *>(QStringLiteral("TotpDialogFooter"));
        // Measured anew on each retry, because the dialog's size is still changing. The line and
        // the field are mapped into dialog coordinates so that they can be compared with the
        // footer.
        auto lineFits = [&] {
            const int top = line->mapTo(f.dialog, QPoint()).y();
            const int editBottom = f.edit()->mapTo(f.dialog, QPoint(0, f.edit()->height())).y();
            return top >= editBottom && top + line->height() <= footer->y();
        };
        QTRY_VERIFY(lineFits());
        // The extra height must be split above and below: a dialog 400 px high would sit at (700 -
        // 400) / 2 = 150.
        QCOMPARE(f.dialog->y(), (f.window.height() - f.dialog->height()) / 2);

        // Disabling the field while busy took its focus, so it is given back before editing.
        f.edit()->setFocus();
        // Removes the last digit, and the 2 typed next makes 111112; a second submission shows
        // that the error really unlocked the dialog.
        QTest::keyClick(f.edit(), Qt::Key_Backspace);
        QTest::keyClicks(f.edit(), "2");
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 2);
        QCOMPARE(submitted.last().first().toString(), QStringLiteral("111112"));
    }

    void cancelWays_data()
    {
        // 0 clicks Cancel, 1 clicks the header's close button, and any other value presses Escape.
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("logged");
        QTest::newRow("cancel button") << 0 << true;
        QTest::newRow("close button") << 1 << true;
        // Escape rejects the dialog like the buttons do but writes no cancel line to the log.
        QTest::newRow("escape") << 2 << false;
    }

    void cancelWays()
    {
        QFETCH(int, way);
        QFETCH(bool, logged);
        DialogFixture f;
        testsupport::LogCapture log;
        QSignalSpy rejected(f.dialog, &xui::LayerWidget::rejected);
        QSignalSpy submitted(f.dialog, &TotpDialog::submitted);
        if (way == 0)
            QTest::mouseClick(f.dialog->cancelButton(), Qt::LeftButton);
        else if (way == 1)
            QTest::mouseClick(f.dialog->header()->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(f.edit(), Qt::Key_Escape);
        QTRY_COMPARE(rejected.size(), 1);
        QCOMPARE(submitted.size(), 0);
        QCOMPARE(log.contains("totp cancelled"), logged);
        // The layer may leave the host later than the rejected signal, so its removal is waited
        // for separately.
        QTRY_VERIFY(f.host->layers().isEmpty());
    }

    void focusReturnsWhenShownAgain()
    {
        DialogFixture f;
        QTRY_VERIFY(f.edit()->hasFocus());
        // Closes the dialog without deleting it, so the same object can be shown again below.
        f.dialog->done(0);
        QTRY_VERIFY(f.host->layers().isEmpty());
        // Another field takes the focus in between, so the last check can pass only if showing the
        // dialog moves the focus back to the code field.
        auto *other = new QLineEdit(&f.window);
        other->show();
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        f.dialog->show();
        QTRY_VERIFY(f.edit()->hasFocus());
    }
};

QTEST_MAIN(tst_TotpDialog)
#include "tst_totpdialog.moc"
