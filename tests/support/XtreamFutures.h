#pragma once

#include "xtreamcodes/client/RequestError.h"

#include <QFuture>
#include <QString>
#include <QTest>

// Waiting for and reading the outcome of an Xtream client's futures. Header
// only: RequestError lives in the xtreamcodes library, which the support
// library does not link.
namespace testsupport {

// Processes events until the future has finished; false when it has not
// within the bound (a generous one: a hung request fails the test, a slow
// machine does not).
template <typename T> bool waitFinished(const QFuture<T> &future, int timeoutMs = 30000)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

// The message of the RequestError the future failed with (its what() must say
// the same); empty when it succeeded, a marker text for any other failure.
template <typename T> QString failureText(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const xtreamcodes::RequestError &error) {
        if (QString::fromUtf8(error.what()) != error.message)
            return QStringLiteral("what() differs from message");
        return error.message;
    } catch (...) {
        return QStringLiteral("not a RequestError");
    }
    return QString();
}

} // namespace testsupport
