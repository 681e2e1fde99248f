#pragma once

#include "storage/UserWriter.h"

class QWidget;

namespace app {

// What the person answers at the quit when some of their changes wait for
// room in the playlist's file.
enum class UnsavedWritesAnswer {
    TryAgain,        // room was made: the writes are tried again
    QuitWithoutThem, // the writes are dropped and the program ends
    NoAnswer,        // the dialog was closed by the end itself (a signal)
};

// Asks which of the person's changes are not saved (so many favourites, so
// many watch positions: the program's notes of where the person was are not
// the person's changes) and why, with "Try again" and "Quit without them".
// Over `window`, as a layer like the program's other dialogs, while the
// window is still on screen; without one (the window had gone before these
// changes were found unsaved) in a box of its own that says so. Escape, a
// click beside it and Enter try again: nothing of the person's is dropped
// but by its own button. The dialog is named "unsavedWritesQuestion", its
// buttons "tryAgain" and "quitWithoutThem".
UnsavedWritesAnswer askAboutUnsavedWrites(const storage::UserWriter::KeptWrites &kept, QWidget *window);

} // namespace app
