#pragma once

#include <QString>

namespace app {

// Tells the person that a restart did not go on because the previous copy
// never ended: a sentence on stderr, a warning in the log and, on a desktop,
// a message box. The caller then ends without showing a window, so that two
// copies never run side by side. `program` names the program in the sentence;
// `patienceMs` is how long it waited.
void reportPreviousStillRunning(const QString &program, int patienceMs);

// The sentence itself.
QString previousStillRunningText(const QString &program, int patienceMs);

} // namespace app
