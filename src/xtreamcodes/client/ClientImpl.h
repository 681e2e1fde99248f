/*
 * Carries one API or XMLTV request from its URL to a finished future. Each template creates a
 * promise, hands its future to the caller at once and passes the promise on through nested
 * lambdas, which run when the answer and then the parsed value arrive. They share the client's
 * fetcher and take the parse options by copy, so later stages work on values of their own. The
 * client itself is reached only through a guarded pointer, as it may be destroyed between two
 * stages.
 */
#pragma once

// The state of a client and its two request templates. Private to the client.

#include "core/log/SafeUrl.h"
#include "xtreamcodes/client/Client.h"
#include "xtreamcodes/client/HttpFetcher.h"
#include "xtreamcodes/client/RequestPipeline.h"
#include "xtreamcodes/urls/ClientUrls.h"

namespace xtreamcodes {

// The client's URLs are its base: the API, guide and playlist URLs and the
// stream bases the connection gave.
struct Client::Impl : ClientUrls
{
    Client *context = nullptr; // the owning client: every step runs on its thread while it lives
    ParseOptions parseOptions;
    HttpFetcher *fetcher = nullptr; // a child of the client

    // A JSON request: fetch, response step, parse job (inline below the size
    // limit, else on the global thread pool), delivery.
    // `kind` names the limits of the answer: its size while it arrives, and
    // the entries a list may hold.
    template <typename T, typename Parser>
    QFuture<ApiResult<T>> runJsonRequest(const QUrl &url, const QString &endpoint,
                                         pipeline::LogCategory category, Parser parser,
                                         pipeline::ReadySignal<T> signal, net::DownloadKind kind);

    // An XMLTV request: the same stages with the XML size limit, a reader
    // without parse options or warnings, and lines of their own.
    template <typename T, typename Reader>
    QFuture<ApiResult<T>> runXmlRequest(const QUrl &url, const QString &endpoint, Reader reader,
                                        pipeline::ReadySignal<T> signal);
};

// Returns before the answer arrives, so whatever a later stage needs is captured by value. The
// lambdas must not capture `this`: the Impl goes away with its client, while a parse job may still
// be running.
template <typename T, typename Parser>
QFuture<ApiResult<T>> Client::Impl::runJsonRequest(const QUrl &url, const QString &endpoint,
                                                   pipeline::LogCategory category, Parser parser,
                                                   pipeline::ReadySignal<T> signal, net::DownloadKind kind)
{
    using namespace pipeline;
    // A QPromise cannot be copied, yet the response step and the delivery both need it, hence the
    // shared pointer. If the last owner drops it unfinished, the future ends cancelled and the
    // caller is not left waiting.
    auto promise = std::make_shared<QPromise<ApiResult<T>>>();
    promise->start();
    QFuture<ApiResult<T>> future = promise->future();
    // A copy, because the entry limit depends on this request's `kind`; the client's own options
    // stay as they were for the next request.
    ParseOptions options = parseOptions;
    options.maxListEntries = net::downloadLimits(kind).maxEntries;
    const QPointer<Client> guard(context);
    // Taken before the request is sent, so both elapsed times below count from here: the one
    // logged after parsing includes the download.
    const qint64 startMs = nowMs();

    if (lcNetwork().isDebugEnabled()) {
        qCDebug(lcNetwork).noquote()
            << QStringLiteral("json request endpoint=%1 url=%2").arg(endpoint, logger::safeUrl(url));
    }

    auto responseStep = [guard, promise, options, parser, endpoint, signal, startMs,
                         category](const RawResponse &response) {
        // The server has answered: from here on the time is the reading's.
        if (guard)
            Q_EMIT guard->answerReceived(endpoint);
        if (lcNetwork().isDebugEnabled()) {
            qCDebug(lcNetwork).noquote()
                << QStringLiteral("http response endpoint=%1 status=%2 size=%3 elapsed=%4ms")
                       .arg(endpoint, QString::number(response.statusCode),
                            QString::number(response.bodySize), QString::number(nowMs() - startMs));
        }
        // May run on a pool thread, so it names neither the client nor the promise. Capturing the
        // body shares its bytes without copying them and keeps them alive once `response` is gone.
        // The context is local, so the warnings of two requests cannot mix.
        auto job = [body = response.body, options, parser, endpoint]() -> ParseResult<T> {
            ParseContext context;
            context.options = options;
            T record = parseBody<T>(body, context, parser);
            logBounds(context, endpoint);
            // The warnings are moved out only after logBounds has seen the context. The empty-list
            // flag is read from the raw body, not from the parsed record.
            return ParseResult<T>{std::move(record), std::move(context.warnings), isLiteralEmptyList(body)};
        };
        const FailureLine parseFailure{category, true, "parse failed endpoint=%1 error=%2"};
        const bool onPool = parseOnPool(options.executionMode, response.bodySize, options.jsonInlineLimit);
        // `guard` is read again here because a slot on answerReceived may have destroyed the
        // client; the pointer is then null. ResponseMeta is built now since `response` is only a
        // reference and may not outlive this step.
        runJob<ParseResult<T>>(
            guard.data(), onPool, std::move(job),
            [guard, promise, meta = ResponseMeta(response), signal, endpoint, startMs, category,
             parseFailure](QFuture<ParseResult<T>> parsed) {
                // This lambda captures by reference, so it has to be called before deliverParsed
                // returns; it must not be stored for later.
                deliverParsed(
                    parsed, guard, promise, endpoint, parseFailure, signal, [&](ParseResult<T> parsedResult) {
                        // Counted before the list is moved into the result, as a moved-from list
                        // no longer tells its size.
                        const qsizetype warningCount = parsedResult.warnings.size();
                        const bool literalEmptyList = parsedResult.literalEmptyList;
                        ApiResult<T> result =
                            makeResult(std::move(parsedResult.value), std::move(parsedResult.warnings), meta);
                        // makeResult is not given this flag, so it is set on the finished result.
                        result.literalEmptyList = literalEmptyList;
                        const qint64 now = nowMs();
                        if (category().isDebugEnabled()) {
                            qCDebug(category).noquote()
                                << QStringLiteral("parsed endpoint=%1 warnings=%2 elapsed=%3ms")
                                       .arg(endpoint, QString::number(warningCount),
                                            QString::number(now - startMs));
                        }
                        return result;
                    });
            });
    };

    // The request is sent only here, with the response step ready. `kind` serves a second time:
    // above it gave the entry limit, here it selects the limits the fetcher puts on the download.
    onFetched<T>(fetcher->get(url, kind), guard, promise, endpoint, kJsonHttpFailure,
                 std::move(responseStep));
    return future;
}

// Differs from the JSON route in that answerReceived is not emitted and no entry limit is set.
template <typename T, typename Reader>
QFuture<ApiResult<T>> Client::Impl::runXmlRequest(const QUrl &url, const QString &endpoint, Reader reader,
                                                  pipeline::ReadySignal<T> signal)
{
    using namespace pipeline;
    auto promise = std::make_shared<QPromise<ApiResult<T>>>();
    promise->start();
    QFuture<ApiResult<T>> future = promise->future();
    // Needed only for the choice of thread (`executionMode` and `xmlInlineLimit`); the reader is
    // given the body alone.
    const ParseOptions options = parseOptions;
    const QPointer<Client> guard(context);
    const qint64 startMs = nowMs();

    if (lcNetwork().isDebugEnabled()) {
        qCDebug(lcNetwork).noquote()
            << QStringLiteral("xml request endpoint=%1 url=%2").arg(endpoint, logger::safeUrl(url));
    }

    auto responseStep = [guard, promise, options, reader, endpoint, signal,
                         startMs](const RawResponse &response) {
        if (lcNetwork().isDebugEnabled()) {
            qCDebug(lcNetwork).noquote()
                << QStringLiteral("xml http response endpoint=%1 status=%2 size=%3 elapsed=%4ms")
                       .arg(endpoint, QString::number(response.statusCode),
                            QString::number(response.bodySize), QString::number(nowMs() - startMs));
        }
        // Yields the plain value without a ParseResult around it, since there are no warnings or
        // empty-list flag to carry along.
        auto job = [body = response.body, reader]() -> T { return reader(body); };
        const bool onPool = parseOnPool(options.executionMode, response.bodySize, options.xmlInlineLimit);
        runJob<T>(
            guard.data(), onPool, std::move(job),
            [guard, promise, meta = ResponseMeta(response), signal, endpoint, startMs](QFuture<T> parsed) {
                deliverParsed(parsed, guard, promise, endpoint, kXmlParseFailure, signal, [&](T value) {
                    ApiResult<T> result = makeResult(std::move(value), QList<ParseWarning>(), meta);
                    if (lcEpg().isDebugEnabled()) {
                        qCDebug(lcEpg).noquote() << QStringLiteral("xml parsed endpoint=%1 elapsed=%2ms")
                                                        .arg(endpoint, QString::number(nowMs() - startMs));
                    }
                    return result;
                });
            });
    };

    // No kind is passed, so the fetcher's default, ProviderAnswer, sets the download limits for a
    // guide.
    onFetched<T>(fetcher->get(url), guard, promise, endpoint, kXmlHttpFailure, std::move(responseStep));
    return future;
}

} // namespace xtreamcodes
