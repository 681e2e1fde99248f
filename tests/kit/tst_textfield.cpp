/*
 * Exercises the kit's labelled text field: its caption, the inner QLineEdit, the line below that
 * shows either a helper text or an error, and the optional button or action inside the edit. The
 * tests act through the field's own methods and then look at the parts it exposes. They build a
 * new field each time and do not change the theme, so no cleanup is needed between them.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/WindowWait.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace xui;

class tst_TextField : public QObject
{
    Q_OBJECT

private slots:
    void parts()
    {
        TextField field(QStringLiteral("E-mail"));
        QCOMPARE(field.label()->text(), QStringLiteral("E-mail"));
        QCOMPARE(field.label()->variant(), Text::Variant::LabelLarge);
        QCOMPARE(field.edit()->minimumHeight(), 36);
        QCOMPARE(field.edit()->font().pixelSize(), 13);
        QVERIFY(field.helperLine()->isHidden());
        QVERIFY(field.edit()->styleSheet().contains(QStringLiteral("border-radius: 8px;")));
        // The selection colour is the accent at 85 % opacity, formatted by the same helper so that
        // the decimals match.
        QVERIFY(field.edit()->styleSheet().contains(
            QStringLiteral("selection-background-color: %1;").arg(theme::rgba(kit::accent(), 0.85))));
    }

    void errorAndHelper_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("danger");
        QTest::newRow("error over helper") << "Your login"
                                           << "Required" << true << "Required" << true;
        // An empty error means no error. The line then falls back to the helper text in the
        // secondary colour, or hides if there is no helper either.
        QTest::newRow("cleared error shows the helper") << "Your login"
                                                        << "" << true << "Your login" << false;
        QTest::newRow("cleared error without helper hides") << ""
                                                            << "" << false << "" << false;
    }

    void errorAndHelper()
    {
        QFETCH(QString, helper);
        QFETCH(QString, error);
        QFETCH(bool, visible);
        QFETCH(QString, shown);
        QFETCH(bool, danger);
        TextField field(QStringLiteral("Login"));
        field.setHelperText(helper);
        // Puts the field into the error state first, so that an empty error in the row really has
        // something to clear.
        field.setError(QStringLiteral("Something"));
        field.setError(error);
        // The field is never shown, so isVisible() would be false throughout. isVisibleTo() tells
        // whether the line would appear if the field did.
        QCOMPARE(field.helperLine()->isVisibleTo(&field), visible);
        QCOMPARE(field.helperLine()->text(), shown);
        const theme::Theme *t = theme::roles();
        QCOMPARE(field.helperLine()->styleSheet(),
                 QStringLiteral("QLabel { color: %1; }").arg(danger ? t->danger : t->textSecondary));
    }

    void typingClearsTheErrorButSetTextDoesNot()
    {
        TextField field(QStringLiteral("Login"));
        field.show();
        field.setError(QStringLiteral("Required"));
        // QLineEdit reports typing separately from text set by code, and only typing may clear the
        // error. A form can thus fill the field and keep its message.
        field.setText(QStringLiteral("set from code"));
        QVERIFY(field.hasError());
        QTest::keyClick(field.edit(), Qt::Key_A);
        QVERIFY(!field.hasError());
        QVERIFY(field.helperLine()->isHidden());
    }

    void readOnlyRepolishesOnce()
    {
        TextField field(QStringLiteral("Login"));
        field.setReadOnly(true);
        // The second call changes nothing and must not repolish the style again, so the count
        // stays at 1.
        field.setReadOnly(true);
        QCOMPARE(field.repolishCount(), 1);
        QVERIFY(field.edit()->isReadOnly());
    }

    void disabledKeepsTheCaption()
    {
        TextField field(QStringLiteral("Login"));
        field.setDisabled(true);
        QVERIFY(!field.edit()->isEnabled());
        // Disabling a QWidget disables its children too, so the field has to disable just the edit
        // for the caption to keep its normal look.
        QVERIFY(field.label()->isEnabled());
    }

    void trailingButtonLeavesRoom()
    {
        TextField field(QStringLiteral("URL"));
        Button *button = field.addTrailingButton(QStringLiteral("Paste"));
        QCOMPARE(button->height(), 28);
        QCOMPARE(button->variant(), Button::Variant::Outlined);
        // The right text margin is the button's width plus 8 px, so typed text does not run under
        // the button.
        QCOMPARE(field.edit()->textMargins().right(), button->sizeHint().width() + 8);
        field.resize(400, 80);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field, testsupport::kWindowWaitMs));
        // The button sits 4 px from the edit's right end, vertically centred.
        QCOMPARE(button->geometry().right(), field.edit()->width() - 1 - 4);
        // Both rectangles are in the edit's coordinates. QRect::right() is the last pixel inside,
        // hence the -1 above: in an edit 380 px wide the button's right edge is at 375.
        QCOMPARE(button->geometry().center().y(), field.edit()->rect().center().y());
    }

    void passThrough()
    {
        TextField field(QStringLiteral("Password"));
        field.setPlaceholder(QStringLiteral("secret"));
        field.setEchoMode(QLineEdit::Password);
        // The limit is set before the text, so the seven letters are cut to the first five on the
        // way in.
        field.setMaxLength(5);
        field.setText(QStringLiteral("abcdefg"));
        QCOMPARE(field.edit()->placeholderText(), QStringLiteral("secret"));
        QCOMPARE(field.edit()->echoMode(), QLineEdit::Password);
        QCOMPARE(field.text(), QStringLiteral("abcde"));
        // A null icon still yields an action.
        QVERIFY(field.addTrailingAction(QIcon()));
    }
};

QTEST_MAIN(tst_TextField)
#include "tst_textfield.moc"
