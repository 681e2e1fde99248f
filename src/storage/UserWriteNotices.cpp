/*
 * Keeps the process-wide notifier behind one accessor.
 */
#include "storage/UserWriteNotices.h"

namespace storage {

UserWriteNotices *UserWriteNotices::instance()
{
    // Held by pointer, so exit runs no destructor.
    static UserWriteNotices *const notices = new UserWriteNotices;
    return notices;
}

} // namespace storage
