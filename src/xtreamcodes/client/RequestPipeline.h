#pragma once

// The request pipeline of the Xtream Codes client: response stage, parse job
// and delivery. Private to the client's implementation.
//
// Continuations are attached without a context object (Qt 6.4 asserts when a
// context dies before its continuation runs); each step instead checks a
// guarded pointer to the client on the client's thread. A parse on the global
// thread pool comes back through a future watcher owned by the client, so a
// destroyed client receives nothing and its request's future ends cancelled.

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "xtreamcodes/client/ApiResult.h"
#include "xtreamcodes/client/Client.h"
#include "xtreamcodes/client/ParseResult.h"
#include "xtreamcodes/client/RawResponse.h"
#include "xtreamcodes/client/RequestError.h"
#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/parse/ParseOptions.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"

#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <optional>

namespace xtreamcodes::pipeline {

using LogCategory = const QLoggingCategory &(*)();
template <typename T> using Promise = std::shared_ptr<QPromise<ApiResult<T>>>;
template <typename T> using ReadySignal = void (Client::*)(const ApiResult<T> &);

// The text of an exception: what() of a std::exception, taken from inside a
// QUnhandledException when the job ran on the pool. Empty for anything else.
std::optional<QString> exceptionMessage(const std::exception_ptr &error);

// The sentence of a RefusedAnswer (also from inside a QUnhandledException);
// nothing for any other exception.
std::optional<QString> refusalSentence(const std::exception_ptr &error);

// The network cause a RequestError carries (also from inside a
// QUnhandledException); None for any other exception.
net::http::NetFailure failureCause(const std::exception_ptr &error);

// Whether a body of this size is parsed on the global thread pool: mode 2
// always, mode 1 from the limit up, any other mode never.
bool parseOnPool(int executionMode, int bodySize, int inlineLimit);

// Whether the body is literally an empty JSON list: "[" and "]" with nothing
// but JSON blanks around and between them.
bool isLiteralEmptyList(const QByteArray &body);

// Writes one line for each bound the reading of an answer applied: entries
// left out for an id the program cannot keep, texts cut to their bound,
// warnings counted but not kept. Nothing when none applied.
void logBounds(const ParseContext &context, const QString &endpoint);

// Throws a RequestError when the body was no JSON at all: such an answer (an
// error page, a captive portal, a cut body) fails the request rather than
// passing for an empty catalogue.
void rejectNonJson(const ParseContext &context);

// The record of a JSON body. A parser that declares kDecodesBody reads the
// body itself (the list answers, element by element); any other parser maps
// the decoded document. Either way a body that is no JSON fails the request.
template <typename T, typename Parser>
T parseBody(const QByteArray &body, ParseContext &context, Parser parser)
{
    if constexpr (requires { Parser::kDecodesBody; }) {
        T record = parser(body, context);
        rejectNonJson(context);
        return record;
    } else {
        const QJsonValue value = ResponseNormalizer::decodeJsonBody(body, context, QStringLiteral("$"));
        rejectNonJson(context);
        return parser(value, context);
    }
}

// How a failure step writes its line.
struct FailureLine
{
    LogCategory category;
    bool critical;      // critical, else warning
    const char *format; // "%1" endpoint, "%2" message
};

inline qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The exception a finished future holds; null for a result or a plain cancel.
template <typename F> std::exception_ptr storedException(F future)
{
    try {
        future.waitForFinished();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Result step: finish the future with the result, then emit the ready signal.
template <typename T>
void deliverResult(Client *client, const Promise<T> &promise, const ApiResult<T> &result,
                   ReadySignal<T> signal)
{
    promise->addResult(result);
    promise->finish();
    Q_EMIT(client->*signal)(result);
}

// Failure step: log, finish the future with a RequestError, then emit
// requestFailed. An exception that is no std::exception is left alone: the
// future then ends cancelled without a signal.
template <typename T>
void deliverFailure(Client *client, const Promise<T> &promise, const QString &endpoint,
                    const std::exception_ptr &error, const FailureLine &line)
{
    const std::optional<QString> message = exceptionMessage(error);
    if (!message)
        return;
    const QLoggingCategory &category = line.category();
    if (line.critical ? category.isCriticalEnabled() : category.isWarningEnabled()) {
        // One pass over both placeholders: a "%1" inside the message stays as it is.
        const QString text = QString::fromLatin1(line.format).arg(endpoint, util::logValue(*message));
        if (line.critical)
            qCCritical(line.category).noquote() << text;
        else
            qCWarning(line.category).noquote() << text;
    }
    if (const std::optional<QString> sentence = refusalSentence(error))
        promise->setException(std::make_exception_ptr(RefusedAnswer(*message, *sentence)));
    else
        promise->setException(std::make_exception_ptr(RequestError(*message, failureCause(error))));
    promise->finish();
    Q_EMIT client->requestFailed(endpoint, *message);
}

// Runs a parse job at once on the calling thread, or on the global thread
// pool; then calls done with the job's finished future on the client's
// thread, and only while the client lives.
template <typename R, typename Job, typename Done>
void runJob(Client *client, bool onPool, Job job, Done done)
{
    if (!onPool) {
        QPromise<R> promise;
        promise.start();
        try {
            promise.addResult(job());
        } catch (...) {
            promise.setException(std::current_exception());
        }
        promise.finish();
        done(promise.future());
        return;
    }
    // The watcher is a child of the client: it and the step it carries go away
    // with the client, whatever the pool thread is doing.
    auto *watcher = new QFutureWatcher<R>(client);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         done(watcher->future());
                     });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(job)));
}

// What the result step needs of the response (the body stays behind).
struct ResponseMeta
{
    QUrl url;
    int statusCode = 0;
    QHash<QString, QString> headers;
    qint64 elapsedMs = 0;

    explicit ResponseMeta(const RawResponse &response)
        : url(response.url)
        , statusCode(response.statusCode)
        , headers(response.headers)
        , elapsedMs(response.elapsedMs)
    {}
};

template <typename T> ApiResult<T> makeResult(T value, QList<ParseWarning> warnings, const ResponseMeta &meta)
{
    ApiResult<T> result;
    result.value = std::move(value);
    result.warnings = std::move(warnings);
    result.url = meta.url;
    result.statusCode = meta.statusCode;
    result.headers = meta.headers;
    result.elapsedMs = meta.elapsedMs;
    return result;
}

inline const FailureLine kJsonHttpFailure{&lcNetwork, false, "http failed endpoint=%1 error=%2"};
inline const FailureLine kXmlHttpFailure{&lcNetwork, false, "xml http failed endpoint=%1 error=%2"};
inline const FailureLine kXmlParseFailure{&lcEpg, true, "xml parse failed endpoint=%1 error=%2"};

// Attaches the first step to the fetch: onResponse(response) for a fetched
// body, the HTTP-failure step for a failed fetch, nothing for a cancelled one
// or once the client is gone. An exception of onResponse is an HTTP failure.
template <typename T, typename OnResponse>
void onFetched(QFuture<RawResponse> fetch, QPointer<Client> context, Promise<T> promise, QString endpoint,
               FailureLine httpFailure, OnResponse onResponse)
{
    fetch.then([context, promise = std::move(promise), endpoint = std::move(endpoint), httpFailure,
                onResponse = std::move(onResponse)](QFuture<RawResponse> fetched) mutable {
        if (!context)
            return;
        if (fetched.resultCount() == 0) {
            if (const std::exception_ptr error = storedException(fetched))
                deliverFailure(context.data(), promise, endpoint, error, httpFailure);
            return;
        }
        try {
            onResponse(fetched.result());
        } catch (...) {
            deliverFailure(context.data(), promise, endpoint, std::current_exception(), httpFailure);
        }
    });
}

// The last step of a request: hands on what the parse job gave. Nothing once
// the client is gone or the job was cancelled; the parse-failure step for a
// job that threw; else the result finish(parsedValue) builds is delivered (an
// exception of finish is a parse failure too).
template <typename T, typename Parsed, typename Finish>
void deliverParsed(QFuture<Parsed> parsed, const QPointer<Client> &context, const Promise<T> &promise,
                   const QString &endpoint, const FailureLine &parseFailure, ReadySignal<T> signal,
                   Finish finish)
{
    if (!context)
        return;
    if (parsed.resultCount() == 0) {
        if (const std::exception_ptr error = storedException(parsed))
            deliverFailure(context.data(), promise, endpoint, error, parseFailure);
        return;
    }
    try {
        const ApiResult<T> result = finish(parsed.takeResult());
        deliverResult(context.data(), promise, result, signal);
    } catch (...) {
        deliverFailure(context.data(), promise, endpoint, std::current_exception(), parseFailure);
    }
}

} // namespace xtreamcodes::pipeline
