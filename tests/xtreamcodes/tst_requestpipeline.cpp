/*
 * Tests the helpers around a request: whether a body is parsed on the thread pool, how an
 * exception comes back from a future and becomes a message, and when an answer counts as not JSON.
 * Pool exceptions come from real jobs through poolException(), so they pass through the wrapping
 * QtConcurrent applies. The remaining tests cover the text of RequestError and the defaults of
 * ApiResult.
 */
#include "xtreamcodes/client/RequestPipeline.h"
#include "xtreamcodes/parse/ParseError.h"

#include <QException>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace xtreamcodes;

namespace {

// Runs the job on the global pool and returns the exception its future holds. Nothing waits here;
// callers use the result at once, so waiting is left to storedException().
std::exception_ptr poolException(std::function<void()> job)
{
    QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), std::move(job));
    return pipeline::storedException(future);
}

} // namespace

class TestRequestPipeline : public QObject
{
    Q_OBJECT

private slots:
    void parseOnPool_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("onPool");
        // In mode 1 a size equal to the limit already goes to the pool: 131072 does, 131071 does
        // not.
        QTest::newRow("1 below") << 1 << 131071 << 131072 << false;
        QTest::newRow("1 at") << 1 << 131072 << 131072 << true;
        QTest::newRow("1 xml below") << 1 << 98303 << 98304 << false;
        QTest::newRow("1 xml at") << 1 << 98304 << 98304 << true;
        // Size has no say in modes 0 and 2: a huge body stays off the pool in mode 0, and an empty
        // one goes to it in mode 2. The unknown modes 3 and -1 behave like 0.
        QTest::newRow("0 huge") << 0 << 100000000 << 131072 << false;
        QTest::newRow("2 empty") << 2 << 0 << 131072 << true;
        QTest::newRow("3") << 3 << 100000000 << 131072 << false;
        QTest::newRow("-1") << -1 << 100000000 << 131072 << false;
        QTest::newRow("1 limit 0") << 1 << 0 << 0 << true;
        // An empty body still reaches a limit of 0 or below, so it goes to the pool.
        QTest::newRow("1 negative limit") << 1 << 0 << -1 << true;
    }
    void parseOnPool()
    {
        QFETCH(int, mode);
        QFETCH(int, size);
        QFETCH(int, limit);
        QTEST(pipeline::parseOnPool(mode, size, limit), "onPool");
    }

    void messagesOfExceptions()
    {
        ParseWarning warning;
        warning.message = QStringLiteral("Could not parse value as int.");
        // Inline: the exception as thrown.
        QCOMPARE(pipeline::exceptionMessage(std::make_exception_ptr(ParseError(warning))),
                 std::optional<QString>(warning.message));
        // On the pool: unwrapped from QUnhandledException, not "std::exception".
        const std::exception_ptr pooled = poolException([warning] { throw ParseError(warning); });
        // Checked first because a null pointer also yields no message, which would hide where the
        // failure lies.
        QVERIFY(pooled);
        QCOMPARE(pipeline::exceptionMessage(pooled), std::optional<QString>(warning.message));
        // The non-ASCII letters show that the bytes of what() are read as UTF-8.
        const std::exception_ptr standard = poolException([] { throw std::runtime_error("Ünïcode text"); });
        QCOMPARE(pipeline::exceptionMessage(standard),
                 std::optional<QString>(QStringLiteral("Ünïcode text")));
        // Not a std::exception: no message, so no failure is delivered.
        QCOMPARE(pipeline::exceptionMessage(std::make_exception_ptr(42)), std::nullopt);
        // QtConcurrent wraps the int in QUnhandledException, which is itself a std::exception, so
        // it must be unwrapped before deciding that there is no message.
        QCOMPARE(pipeline::exceptionMessage(poolException([] { throw 42; })), std::nullopt);
        // Rethrowing a null exception_ptr is undefined behaviour, so null has to be handled before
        // any rethrow.
        QCOMPARE(pipeline::exceptionMessage(nullptr), std::nullopt);
    }

    void storedExceptionOfCancelledFutureIsNull()
    {
        QPromise<int> promise;
        QFuture<int> future = promise.future();
        promise.start();
        future.cancel();
        // Finishing the promise releases anything waiting on the future, which now holds neither a
        // result nor an exception.
        promise.finish();
        QVERIFY(!pipeline::storedException(future));
    }

    void nonJsonIsRejectedEmptyListIsNot()
    {
        ParseContext context;
        // The return value is ignored: rejectNonJson() judges by what decoding left in the
        // context, so decoding has to run first.
        ResponseNormalizer::decodeJsonBody(QByteArray("<html>"), context, QStringLiteral("$"));
        bool thrown = false;
        try {
            pipeline::rejectNonJson(context);
        } catch (const RequestError &error) {
            thrown =
                error.message.startsWith("The provider's answer is not JSON (Failed to decode JSON body: ");
        }
        QVERIFY(thrown);

        // A fresh context, because the first one still carries the warning about the HTML body.
        ParseContext empty;
        ResponseNormalizer::decodeJsonBody(QByteArray("[]"), empty, QStringLiteral("$"));
        pipeline::rejectNonJson(empty); // no throw
        QVERIFY(empty.warnings.isEmpty());
    }

    void requestErrorKeepsUtf8()
    {
        // The text mixes characters of one, two and three UTF-8 bytes, so a detour through Latin-1
        // would damage it.
        const QString text = QStringLiteral("Zeitüberschreitung — 接続");
        const RequestError error(text);
        QCOMPARE(error.message, text);
        QCOMPARE(QString::fromUtf8(error.what()), text);
        QCOMPARE(QByteArray(error.what()), text.toUtf8());
    }

    void defaultApiResult()
    {
        // A default-constructed result must be readable at once, with its numbers set to zero.
        const ApiResult<QList<int>> result;
        QVERIFY(result.value.isEmpty());
        QVERIFY(result.warnings.isEmpty());
        QVERIFY(result.url.isEmpty());
        QCOMPARE(result.statusCode, 0);
        QVERIFY(result.headers.isEmpty());
        QCOMPARE(result.elapsedMs, qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestRequestPipeline)
#include "tst_requestpipeline.moc"
