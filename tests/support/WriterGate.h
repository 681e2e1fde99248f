#pragma once

#include "storage/Connection.h"
#include "storage/SqliteStatement.h"
#include "support/ThreadGate.h"

#include <QSqlDatabase>

#include <sqlite3.h>

namespace testsupport {

// Holds a writer's thread inside a statement of its own once armed: a
// progress handler on every connection of the role opened while the gate
// lives waits in the gate. Whatever waits for that writer (a reset or a
// destructor that joins it) cannot return until the gate opens, or its
// minute runs out. Header only: the tests that use it link the storage area.
struct WriterGate : ThreadGate
{
    explicit WriterGate(storage::ConnectionRole role)
        : ThreadGate(60000)
    {
        storage::setConnectionSetup([this, role](QSqlDatabase &db, storage::ConnectionRole opened) {
            if (opened != role)
                return;
            if (sqlite3 *handle = storage::sqliteHandleOf(db))
                sqlite3_progress_handler(handle, 1000, &WriterGate::step, this);
        });
    }
    ~WriterGate()
    {
        release();
        storage::setConnectionSetup({});
    }
    WriterGate(const WriterGate &) = delete;
    WriterGate &operator=(const WriterGate &) = delete;

    static int step(void *gate)
    {
        static_cast<WriterGate *>(gate)->hold();
        return 0; // go on: the writer itself finds that it was cancelled
    }
};

} // namespace testsupport
