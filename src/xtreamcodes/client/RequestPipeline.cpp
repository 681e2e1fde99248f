/*
 * Sorts out how a request ended and how its body is to be parsed, for the templates of the header.
 * deliverFailure takes the text, the refusal sentence and the network cause from one exception
 * pointer; the three readers rethrow it and, for a QUnhandledException, call themselves on the
 * exception inside. parseBody relies on rejectNonJson to turn a recorded warning into a failed
 * request. The functions keep no state between calls.
 */
#include "xtreamcodes/client/RequestPipeline.h"

#include <QException>

namespace xtreamcodes::pipeline {

std::optional<QString> exceptionMessage(const std::exception_ptr &error)
{
    // std::rethrow_exception must not be given a null pointer. The check also ends the recursion
    // when a wrapper holds nothing.
    if (!error)
        return std::nullopt;
    // The wrapper's handler has to come first: QUnhandledException is itself a std::exception, so
    // the general handler would catch it and report the wrapper's text instead of the job's.
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException &wrapper) {
        // A job on the pool that threw anything but a QException arrives wrapped;
        // its own text is inside.
        if (wrapper.exception())
            return exceptionMessage(wrapper.exception());
        return QString::fromUtf8(wrapper.what());
    } catch (const std::exception &exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<QString> refusalSentence(const std::exception_ptr &error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException &wrapper) {
        return refusalSentence(wrapper.exception());
    } catch (const RefusedAnswer &refused) {
        return refused.sentence;
    } catch (...) {
        return std::nullopt;
    }
}

// A RefusedAnswer lands in the RequestError handler too and yields None, since its constructor
// passes no cause on.
net::http::NetFailure failureCause(const std::exception_ptr &error)
{
    if (!error)
        return net::http::NetFailure::None;
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException &wrapper) {
        return failureCause(wrapper.exception());
    } catch (const RequestError &failure) {
        return failure.failure;
    } catch (...) {
        return net::http::NetFailure::None;
    }
}

bool parseOnPool(int executionMode, int bodySize, int inlineLimit)
{
    if (executionMode == 2)
        return true;
    // The limit itself goes to the pool: with a limit of 1000, a body of 1000 bytes does and one
    // of 999 is parsed inline.
    if (executionMode == 1)
        return bodySize >= inlineLimit;
    return false;
}

bool isLiteralEmptyList(const QByteArray &body)
{
    // Only a short body can be one.
    if (body.size() > 256)
        return false;
    QByteArray compact;
    for (const char c : body) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            compact.append(c);
    }
    // "[ \n ]" shrinks to "[]" and matches, while "[ [] ]" becomes "[[]]" and does not.
    return compact == "[]";
}

void logBounds(const ParseContext &context, const QString &endpoint)
{
    if (context.refusedIds > 0) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("skipped entries with ids beyond the 32-bit range endpoint=%1 count=%2")
                   .arg(endpoint, QString::number(context.refusedIds));
    }
    if (context.cutTexts > 0) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("cut overlong names and plots endpoint=%1 count=%2")
                   .arg(endpoint, QString::number(context.cutTexts));
    }
    if (context.droppedTexts > 0) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("left out overlong addresses and ids endpoint=%1 count=%2")
                   .arg(endpoint, QString::number(context.droppedTexts));
    }
    if (context.droppedWarnings > 0) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("parse warnings not kept endpoint=%1 count=%2")
                                             .arg(endpoint, QString::number(context.droppedWarnings));
    }
}

void rejectNonJson(const ParseContext &context)
{
    // Must run after decoding, which is what records the warning. The first match throws, so its
    // message is the one reported.
    for (const ParseWarning &warning : context.warnings) {
        if (warning.code == QLatin1String("invalid_json"))
            throw RequestError(QStringLiteral("The provider's answer is not JSON (%1)").arg(warning.message));
    }
}

} // namespace xtreamcodes::pipeline
