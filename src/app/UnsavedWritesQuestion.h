#pragma once

#include "storage/UserWriter.h"

namespace app {

// What the person answers at the quit when some of their changes wait for
// room in the playlist's file.
enum class UnsavedWritesAnswer {
    TryAgain,        // room was made: the writes are tried again
    QuitWithoutThem, // the writes are dropped and the program ends
    NoAnswer,        // the dialog was closed by the end itself (a signal)
};

// Asks, in a short dialog of its own, how many changes are not saved and
// why, with "Try again" and "Quit without them". The dialog is named
// "unsavedWritesQuestion", its buttons "tryAgain" and "quitWithoutThem".
UnsavedWritesAnswer askAboutUnsavedWrites(const storage::UserWriter::KeptWrites &kept);

} // namespace app
