/*
 * Drives the message dialog and its header through real clicks and key presses and compares what
 * they show and answer. The static helpers such as confirm and prompt block until their dialog
 * closes, so a test first queues a step with whenShown, then calls the helper; the step runs
 * inside that call, acts on the dialog on top and closes it. Results pass through locals captured
 * by reference and are compared once the helper has returned. Tests of plain properties build a
 * dialog or a header directly and need no window or queued step.
 */
#include "kit/KitTheme.h"
#include "kit/draw/LayoutBound.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/WindowWait.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace xui;

namespace {

// A window with a layer host, as the main window has.
struct Window
{
    Window()
    {
        top.resize(1000, 700);
        host = new LayerHost(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
    }
    QWidget top;
    LayerHost *host = nullptr;

    // Runs `step` on the dialog on top once the static helper shows it.
    void whenShown(std::function<void(MessageDialog *)> step)
    {
        // The zero timer fires only when an event loop runs, which is inside the blocking helper
        // called next, so whenShown must come before that helper. The step is copied into the
        // lambda because the parameter is gone by then. With host as context, the timer is dropped
        // if the host is destroyed first. A step has to get its dialog closed, or the helper does
        // not return.
        QTimer::singleShot(0, host, [this, step] {
            QVERIFY(!host->layers().isEmpty());
            step(qobject_cast<MessageDialog *>(host->layers().last()));
        });
    }
};

// Buttons the dialog has not hidden, from left to right. findChildren gives them in object tree
// order, which says nothing about their place, so they are sorted by x; the positions mean
// something only once the footer has been laid out.
QList<QPushButton *> footerButtons(MessageDialog *dialog)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : dialog->footer()->findChildren<QPushButton *>()) {
        if (!button->isHidden())
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of its _data slot, so each row gets a fresh window or dialog.
class tst_MessageDialog : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled-in icons by hand, which Qt needs when a resource is linked from a
    // static library. It runs before the first test.
    void initTestCase() { Q_INIT_RESOURCE(kit_test_icons); }

    // An empty title falls back to the default of the variant; any other title is shown as given.
    void warningTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty title") << ""
                                     << "Warning";
        QTest::newRow("own title") << "Disk full"
                                   << "Disk full";
    }

    void warningTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        Window window;
        QString seen;
        window.whenShown([&seen](MessageDialog *dialog) {
            seen = dialog->titleLabel()->text();
            QCOMPARE(dialog->iconLabel()->width(), 40);
            // Ends the blocking warning() call below; only then is the title stored in `seen`
            // compared.
            dialog->done(1);
        });
        MessageDialog::warning(&window.top, title, QStringLiteral("Some text"));
        QCOMPARE(seen, shown);
    }

    // A title or message of megabytes (a provider's text that no reader has
    // cut): the dialog's word-wrapped labels lay out no more than a person
    // reads in a dialog, so it shows at once.
    void outsideTextIsCutBeforeLayout_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        constexpr qsizetype kMB = 1000 * 1000;
        // Each row makes one of the two texts long and keeps the other short, so the title and the
        // message are each tested alone, and the short one shows that an uncut text stays whole.
        for (const int mb : {1, 4}) {
            QTest::addRow("message of %d MB", mb) << QStringLiteral("Refused") << QString(mb * kMB, u'm');
            QTest::addRow("title of %d MB", mb) << QString(mb * kMB, u't') << QStringLiteral("Some text");
        }
    }

    void outsideTextIsCutBeforeLayout()
    {
        QFETCH(QString, title);
        QFETCH(QString, message);
        Window window;
        QString shownTitle;
        QString shownMessage;
        window.whenShown([&](MessageDialog *dialog) {
            shownTitle = dialog->titleLabel()->text();
            shownMessage = dialog->messageLabel()->text();
            dialog->done(0);
        });
        MessageDialog::error(&window.top, title, message);
        for (const auto &[shown, given] : {std::pair(shownTitle, title), std::pair(shownMessage, message)}) {
            // The one character beyond the limit is the mark put at the end of a cut text.
            QVERIFY2(shown.size() <= text_utils::kMaxParagraphChars + 1,
                     qPrintable(QStringLiteral("the dialog laid out %1 characters").arg(shown.size())));
            // A cut text loses its end mark before the prefix check, since the mark is not part of
            // the given text. An uncut one is compared whole: "Refused" has 7 characters on both
            // sides, so nothing is chopped.
            QVERIFY(given.startsWith(shown.chopped(shown.size() < given.size() ? 1 : 0)));
        }
    }

    void confirmAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answer");
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("scrim click") << "scrim" << false;
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("return") << "return" << true;
    }

    void confirmAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, answer);
        Window window;
        window.whenShown([&](MessageDialog *dialog) {
            if (how == QLatin1String("escape")) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (how == QLatin1String("scrim")) {
                // A point in the host's top left corner, away from the dialog, so the click lands
                // on the scrim.
                QTest::mouseClick(window.host, Qt::LeftButton, {}, QPoint(3, 3));
            } else if (how == QLatin1String("cancel")) {
                // Cancel is the leftmost button, which is the first after sorting by x.
                footerButtons(dialog).first()->click();
            } else {
                QTest::keyClick(dialog, Qt::Key_Return);
            }
        });
        QCOMPARE(MessageDialog::confirm(&window.top, QStringLiteral("Remove?"), QStringLiteral("Sure?")),
                 answer);
        // The answer alone does not show that the dialog is gone; the host must hold no layer once
        // confirm() has returned.
        QVERIFY(window.host->layers().isEmpty());
    }

    // Spaces around the phrase are ignored, but case and length count: "  delete all  " enables
    // the button, "Delete All" does not.
    void destructiveNeedsTheExactPhrase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("exact") << "delete all" << true;
        QTest::newRow("spaces around") << "  delete all  " << true;
        QTest::newRow("other case") << "Delete All" << false;
        QTest::newRow("partial") << "delete" << false;
    }

    void destructiveNeedsTheExactPhrase()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        Window window;
        // Both start at the value that fails the checks below, so a step that never ran cannot
        // pass for a good result.
        bool before = true;
        bool after = !enabled;
        QString caption;
        QString confirmText;
        window.whenShown([&](MessageDialog *dialog) {
            before = dialog->confirmButton()->isEnabled();
            auto *field = dialog->contentRow()->findChild<TextField *>();
            caption = field->label()->text();
            confirmText = dialog->confirmButton()->text();
            QTest::keyClicks(field->edit(), typed);
            after = dialog->confirmButton()->isEnabled();
            // Clicking a disabled button does nothing, so with a wrong phrase the dialog stays
            // open and done(0) has to end the call. With the right phrase the click itself closes
            // it and gives true.
            dialog->confirmButton()->click();
            if (!after)
                dialog->done(0);
        });
        const bool result =
            MessageDialog::confirmDestructive(&window.top, QStringLiteral("Delete"),
                                              QStringLiteral("Gone for good."), QStringLiteral("delete all"));
        QVERIFY(!before);
        QCOMPARE(after, enabled);
        QCOMPARE(result, enabled);
        QCOMPARE(caption, QStringLiteral("Type \"delete all\" to confirm"));
        QCOMPARE(confirmText, QStringLiteral("Delete"));
    }

    // A dismissed prompt gives nullopt, while a confirmed one with an empty field gives an empty
    // string, so callers can tell the two apart.
    void promptAnswers()
    {
        Window window;
        window.whenShown([](MessageDialog *dialog) { dialog->done(0); });
        QCOMPARE(MessageDialog::prompt(&window.top, QStringLiteral("Name"), QString()), std::nullopt);

        window.whenShown([](MessageDialog *dialog) { dialog->confirmButton()->click(); });
        const std::optional<QString> empty =
            MessageDialog::prompt(&window.top, QStringLiteral("Name"), QString());
        // Checked before the value is read, as dereferencing an empty optional is undefined.
        QVERIFY(empty.has_value());
        QCOMPARE(*empty, QString());

        MessageDialog::PromptOptions options;
        options.label = QStringLiteral("Playlist name");
        options.text = QStringLiteral("Home");
        options.maxLength = 10;
        options.password = true;
        QString caption;
        window.whenShown([&caption](MessageDialog *dialog) {
            auto *field = dialog->contentRow()->findChild<TextField *>();
            caption = field->label()->text();
            QCOMPARE(field->edit()->echoMode(), QLineEdit::Password);
            QCOMPARE(field->edit()->maxLength(), 10);
            // The field has the focus without a click, so the user can type at once.
            QCOMPARE(QApplication::focusWidget(), field->edit());
            // The keys land after the preset text, not over it: "Home" and " TV" give "Home TV", 7
            // characters and so within the limit of 10. Return in the field then confirms.
            QTest::keyClicks(field->edit(), QStringLiteral(" TV"));
            QTest::keyClick(field->edit(), Qt::Key_Return);
        });
        QCOMPARE(MessageDialog::prompt(&window.top, QStringLiteral("Rename"), QString(), MessageDialog::Info,
                                       options),
                 std::optional<QString>(QStringLiteral("Home TV")));
        QCOMPARE(caption, QStringLiteral("Playlist name"));
    }

    void yesNoOrder()
    {
        MessageDialog dialog;
        dialog.setButtons(MessageDialog::YesNo);
        dialog.setConfirmLabel(QStringLiteral("Yes"));
        dialog.setCancelLabel(QStringLiteral("No"));
        dialog.resize(500, 200);
        // The qualified call runs QWidget's own version and passes by any override in the dialog's
        // class. The dialog has to be shown so that its layout places the buttons, as
        // footerButtons sorts them by x.
        dialog.QWidget::setVisible(true);
        const QList<QPushButton *> buttons = footerButtons(&dialog);
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("No"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("Yes"));
        QVERIFY(buttons.at(1)->isDefault());
        QCOMPARE(dialog.confirmButton(), buttons.at(1));
    }

    // A value outside the known sets leaves no confirm button, so confirmButton() is null, yet
    // Escape still closes the dialog. show() returns at once, unlike the static helpers, so no
    // queued step is needed.
    void unknownButtonSetHasNoButtons()
    {
        Window window;
        MessageDialog dialog(&window.top);
        dialog.setButtons(MessageDialog::Buttons(5));
        QCOMPARE(dialog.confirmButton(), nullptr);
        dialog.show();
        QVERIFY(footerButtons(&dialog).isEmpty());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(window.host->layers().isEmpty());
    }

    void sizesAndPlainMessage()
    {
        MessageDialog dialog;
        QCOMPARE(dialog.minimumWidth(), 440);
        QCOMPARE(dialog.maximumWidth(), 560);
        QCOMPARE(dialog.footer()->height(), 56);
        QVERIFY(dialog.closesOnBackdropClick());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
        // Markup in a message is shown as typed characters unless the caller asks for rich text.
        dialog.setMessage(QStringLiteral("<a href='x'>provider text</a>"));
        QCOMPARE(dialog.messageLabel()->textFormat(), Qt::PlainText);
        dialog.setMessageRichText(true);
        QCOMPARE(dialog.messageLabel()->textFormat(), Qt::RichText);
    }

    void contentRowMargins()
    {
        MessageDialog dialog;
        QVERIFY(dialog.contentRow()->isHidden());
        dialog.setContentWidget(new QLabel(QStringLiteral("extra")));
        QVERIFY(!dialog.contentRow()->isHidden());
        // A null widget empties the row and hides it again.
        dialog.setContentWidget(nullptr);
        QVERIFY(dialog.contentRow()->isHidden());
    }

    void variantBadge_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("title");
        const theme::Theme *t = theme::roles();
        QTest::newRow("info") << 0 << QString(t->infoBg) << "Information";
        QTest::newRow("success") << 1 << QString(t->successBg) << "Success";
        QTest::newRow("warning") << 2 << QString(t->warningBg) << "Warning";
        QTest::newRow("error") << 3 << QString(t->dangerBg) << "Error";
        // A variant out of range takes the fill and title of the info one.
        QTest::newRow("unknown") << 9 << QString(t->infoBg) << "Information";
    }

    void variantBadge()
    {
        QFETCH(int, variant);
        QFETCH(QString, fill);
        QFETCH(QString, title);
        MessageDialog dialog;
        dialog.setVariant(MessageDialog::Variant(variant));
        QCOMPARE(dialog.defaultTitleForVariant(), title);
        // The closing semicolon makes the whole value match, not just the start of a longer one.
        QVERIFY(dialog.iconLabel()->styleSheet().contains(QStringLiteral("background: %1;").arg(fill)));
    }

    void headerIcon()
    {
        DialogHeader header;
        QCOMPARE(header.height(), 64);
        header.setIcon(QString());
        QVERIFY(header.iconLabel()->isHidden());
        header.setIcon(QStringLiteral(":/kit-test/SQUARE.SVG"));
        QVERIFY(!header.iconLabel()->isHidden());
        // The icon is painted in the accent colour; a pixel inside the drawing is read to prove
        // it.
        QCOMPARE(header.iconLabel()->pixmap().toImage().pixelColor(8, 8).rgb(),
                 kit::color(kit::accent()).rgb());

        theme::previewScheme(theme::scheme::Teal);
        const QString teal = QString::fromUtf8(theme::scheme::lightFor(theme::scheme::Teal).accent());
        // Retried, as the header may take up the new scheme only after events have run.
        QTRY_COMPARE(header.iconLabel()->pixmap().toImage().pixelColor(8, 8).rgb(),
                     theme::toColor(teal.toUtf8().constData()).rgb());
        QVERIFY(header.iconLabel()->styleSheet().contains(
            QString::fromUtf8(theme::scheme::lightFor(theme::scheme::Teal).softFill())));
        // The scheme is set through a free function, not on this header, so Teal would otherwise
        // last into the tests that follow. The short wait lets pending updates run while the
        // header still exists.
        theme::previewScheme(theme::scheme::Coral);
        QTest::qWait(1);
    }

    void headerHairline()
    {
        DialogHeader header;
        header.resize(400, 64);
        const QImage image = header.grab().toImage();
        // With a height of 64 the last row of pixels is y = 63, where the line is drawn; x = 200
        // is the middle of the width.
        QCOMPARE(image.pixelColor(200, 63).rgb(), kit::color(theme::roles()->borderDefault).rgb());
    }

    void headerClose()
    {
        DialogHeader header;
        QSignalSpy close(&header, &DialogHeader::closeRequested);
        header.closeButton()->click();
        QCOMPARE(close.count(), 1);
        QCOMPARE(header.closeButton()->toolTip(), QStringLiteral("Close"));
        QCOMPARE(header.closeButton()->width(), 36);
        header.setCloseVisible(false);
        QVERIFY(header.closeButton()->isHidden());
    }
};

QTEST_MAIN(tst_MessageDialog)
#include "tst_messagedialog.moc"
