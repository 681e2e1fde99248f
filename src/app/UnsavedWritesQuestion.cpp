/*
 * Builds the question about unsaved changes and turns the way its dialog ended into one of three
 * answers. The same headline, reason and button texts feed two forms: a layer over the window, or
 * a message box of its own when there is no window. Both block in exec() until the dialog ends,
 * and both make trying again the default, so quitting without the changes takes a press of its own
 * button.
 */
#include "app/UnsavedWritesQuestion.h"

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <climits>

namespace app {

namespace {

// The texts are looked up in the context "UnsavedWritesQuestion".

int shown(quint64 count)
{
    // The plural form of translate() takes an int. A plain cast of 3000000000 would turn negative;
    // here it shows as 2147483647.
    return count > quint64(INT_MAX) ? INT_MAX : int(count);
}

// "2 favourites and 1 watch position could not be saved."
QString headline(const storage::UserWriter::KeptWrites &kept)
{
    // Only kinds with a count above zero get a part: 2 favourites and 0 positions give one part
    // and the single-part sentence below. The caller asks only when at least one kind is unsaved.
    QStringList parts;
    if (kept.favorites > 0)
        parts.append(QCoreApplication::translate("UnsavedWritesQuestion", "%n favourite(s)", nullptr,
                                                 shown(kept.favorites)));
    if (kept.watchPositions > 0)
        parts.append(QCoreApplication::translate("UnsavedWritesQuestion", "%n watch position(s)", nullptr,
                                                 shown(kept.watchPositions)));
    // One whole sentence for each shape, so a translation can order it.
    if (parts.size() == 2)
        return QCoreApplication::translate("UnsavedWritesQuestion", "%1 and %2 could not be saved.")
            .arg(parts.at(0), parts.at(1));
    // With no parts, value(0) gives an empty string where at(0) would be out of range.
    return QCoreApplication::translate("UnsavedWritesQuestion", "%1 could not be saved.").arg(parts.value(0));
}

// Every cause other than a full disk gets the text about a file that cannot be written.
QString reason(storage::SqliteFailure cause)
{
    if (cause == storage::SqliteFailure::DiskFull)
        return QCoreApplication::translate(
            "UnsavedWritesQuestion",
            "The disk is full. Make room on it and try again, or quit without these changes.");
    return QCoreApplication::translate("UnsavedWritesQuestion",
                                       "The playlist's file cannot be written. Make it writable and try "
                                       "again, or quit without these changes.");
}

QString title()
{
    return QCoreApplication::translate("UnsavedWritesQuestion", "Changes not saved");
}

QString tryAgainText()
{
    return QCoreApplication::translate("UnsavedWritesQuestion", "Try again");
}

QString quitWithoutText()
{
    return QCoreApplication::translate("UnsavedWritesQuestion", "Quit without them");
}

// Quitting sits on the confirm button, whose answer is 1, and trying again on the cancel button,
// so each way of dismissing the dialog that answers 0 keeps the changes.
UnsavedWritesAnswer askOver(QWidget *window, const storage::UserWriter::KeptWrites &kept)
{
    xui::MessageDialog dialog(window);
    dialog.setObjectName(QStringLiteral("unsavedWritesQuestion"));
    dialog.setWindowTitle(title());
    dialog.setVariant(xui::MessageDialog::Warning);
    dialog.setMessage(headline(kept) + QLatin1Char(' ') + reason(kept.cause));
    dialog.setButtons(xui::MessageDialog::ConfirmCancel);
    dialog.setConfirmLabel(quitWithoutText());
    dialog.setCancelLabel(tryAgainText());
    // Escape and a click beside the dialog answer 0, the cancel button's
    // answer: "Try again". Enter presses it too.
    xui::Button *const tryAgain = dialog.cancelButton();
    xui::Button *const quitWithout = dialog.confirmButton();
    tryAgain->setObjectName(QStringLiteral("tryAgain"));
    quitWithout->setObjectName(QStringLiteral("quitWithoutThem"));
    // The default mark is taken off the quitting button before the other gets it, so that Enter
    // cannot drop the changes.
    quitWithout->setDefault(false);
    tryAgain->setDefault(true);
    // The value of exec() alone cannot tell a dialog that ended without an answer from "Try
    // again", since anything but 1 reads as that. Only the finished signal sets this flag; without
    // it the result is NoAnswer, and the caller neither retries nor drops the writes.
    bool answered = false;
    QObject::connect(&dialog, &xui::LayerWidget::finished, &dialog, [&answered] { answered = true; });
    const int answer = dialog.exec();
    if (!answered)
        return UnsavedWritesAnswer::NoAnswer;
    return answer == 1 ? UnsavedWritesAnswer::QuitWithoutThem : UnsavedWritesAnswer::TryAgain;
}

// The box has no parent, as the window is gone. Its headline is the main text, and the reason
// follows in the smaller text below.
UnsavedWritesAnswer askAlone(const storage::UserWriter::KeptWrites &kept)
{
    QMessageBox box(QMessageBox::Warning, title(), headline(kept));
    box.setObjectName(QStringLiteral("unsavedWritesQuestion"));
    box.setInformativeText(
        QCoreApplication::translate("UnsavedWritesQuestion",
                                    "They were made while the window closed, so this question comes "
                                    "after it.") +
        QLatin1Char(' ') + reason(kept.cause));
    // The pointers are kept because exec() returns no standard button code for custom buttons; the
    // answer is found by comparing them with clickedButton().
    QPushButton *tryAgain = box.addButton(tryAgainText(), QMessageBox::AcceptRole);
    tryAgain->setObjectName(QStringLiteral("tryAgain"));
    QPushButton *quitWithout = box.addButton(quitWithoutText(), QMessageBox::DestructiveRole);
    quitWithout->setObjectName(QStringLiteral("quitWithoutThem"));
    box.setDefaultButton(tryAgain);
    // With two custom buttons the escape button is named outright, so Escape or closing the box
    // counts as a click on "Try again".
    box.setEscapeButton(tryAgain);
    box.exec();
    if (box.clickedButton() == quitWithout)
        return UnsavedWritesAnswer::QuitWithoutThem;
    if (box.clickedButton() == tryAgain)
        return UnsavedWritesAnswer::TryAgain;
    // Reached when the box ended with neither button clicked, for example when code closed it.
    return UnsavedWritesAnswer::NoAnswer;
}

} // namespace

// Runs a nested event loop either way, so signals and timers are still handled while the person
// decides, and the window may be told to quit meanwhile.
UnsavedWritesAnswer askAboutUnsavedWrites(const storage::UserWriter::KeptWrites &kept, QWidget *window)
{
    return window ? askOver(window, kept) : askAlone(kept);
}

} // namespace app
