#include "app/UnsavedWritesQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <climits>

namespace app {

namespace {

// The texts are looked up in the context "UnsavedWritesQuestion".
QString headline(quint64 count)
{
    const int shown = count > quint64(INT_MAX) ? INT_MAX : int(count);
    return QCoreApplication::translate("UnsavedWritesQuestion", "%n change(s) could not be saved.", nullptr,
                                       shown);
}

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

} // namespace

UnsavedWritesAnswer askAboutUnsavedWrites(const storage::UserWriter::KeptWrites &kept)
{
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("UnsavedWritesQuestion", "Changes not saved"),
                    headline(kept.count));
    box.setObjectName(QStringLiteral("unsavedWritesQuestion"));
    box.setInformativeText(reason(kept.cause));
    QPushButton *tryAgain = box.addButton(QCoreApplication::translate("UnsavedWritesQuestion", "Try again"),
                                          QMessageBox::AcceptRole);
    tryAgain->setObjectName(QStringLiteral("tryAgain"));
    QPushButton *quitWithout =
        box.addButton(QCoreApplication::translate("UnsavedWritesQuestion", "Quit without them"),
                      QMessageBox::DestructiveRole);
    quitWithout->setObjectName(QStringLiteral("quitWithoutThem"));
    box.setDefaultButton(tryAgain);
    box.setEscapeButton(tryAgain);
    box.exec();
    if (box.clickedButton() == quitWithout)
        return UnsavedWritesAnswer::QuitWithoutThem;
    if (box.clickedButton() == tryAgain)
        return UnsavedWritesAnswer::TryAgain;
    return UnsavedWritesAnswer::NoAnswer;
}

} // namespace app
