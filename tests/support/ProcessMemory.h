#pragma once

#include <QtGlobal>

namespace testsupport {

// The test process's own memory, read from /proc/self/status, so that a test
// can show a download stays bounded however much the server sends.
namespace process_memory {

// Resident memory now (VmRSS), in bytes; -1 when it cannot be read.
qint64 residentBytes();
// The peak of resident memory (VmHWM), in bytes; -1 when it cannot be read.
qint64 peakResidentBytes();
// Starts the peak afresh at the current resident size (through
// /proc/self/clear_refs); false where memory is not measured (the
// AddressSanitizer build), and false with the running test marked skipped
// where the system does not allow it.
bool resetPeak();

} // namespace process_memory
} // namespace testsupport
