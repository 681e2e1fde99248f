/*
 * Checks the body of a list request before it is decoded and throws a RequestError when it is
 * valid JSON of another shape, using the provider's own words where it gave some. A normal return
 * does not prove a good list: blank, oversized and malformed bodies pass too, as do arrays and
 * objects that hold only objects.
 */
#include "xtreamcodes/client/ListAnswerShape.h"

#include "xtreamcodes/client/RequestError.h"
#include "xtreamcodes/parse/ListDecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace xtreamcodes {
namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A text member, trimmed; empty for any other value.
QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

// What the provider says about the account: its status and message, as it
// wrote them.
QString accountWords(const QJsonValue &userInfo)
{
    // A value that is no object becomes an empty one and leads to the fallback text. Equal texts
    // appear once: "Banned" twice gives "Banned", while "Banned" and "Call us" give "Banned: Call
    // us".
    const QJsonObject info = userInfo.toObject();
    QStringList words;
    for (const char *key : {"status", "message"}) {
        const QString text = textOf(info.value(QLatin1StringView(key)));
        if (!text.isEmpty() && !words.contains(text))
            words << text;
    }
    if (words.isEmpty())
        return QStringLiteral("the account is not authorised");
    return words.join(QStringLiteral(": "));
}

QString errorWords(const QJsonValue &error)
{
    if (error.isString() && !error.toString().trimmed().isEmpty())
        return error.toString().trimmed();
    if (error.isObject()) {
        const QString message = textOf(error.toObject().value(QLatin1StringView("message")));
        if (!message.isEmpty())
            return message;
    }
    // QJsonDocument writes only an array or object at the top level, so the value is wrapped and
    // the brackets cut off again: 403 becomes "[403]", then "403".
    return QString::fromUtf8(QJsonDocument(QJsonArray{error}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// True for {"1":{},"2":{}}, false for {"1":{},"total":2}: one member that is no object is enough.
bool isKeyedList(const QJsonObject &object)
{
    if (object.isEmpty())
        return false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isObject())
            return false;
    }
    return true;
}

[[noreturn]] void refuse(const QString &message)
{
    throw RequestError(message);
}

} // namespace

void rejectNonListAnswer(const QByteArray &body)
{
    qsizetype at = 0;
    while (at < body.size() && isJsonSpace(body.at(at)))
        ++at;
    if (at >= body.size() || body.at(at) == '[')
        return;
    // A body too large to be read as one document is the decoder's to refuse.
    if (body.size() > ListDecoder::kMaxDocumentBytes)
        return;
    if (body.at(at) != '{') {
        // A single JSON value ("null", a number, a text) is no list; anything
        // else is no JSON and left to the decoder.
        QJsonParseError error;
        // Wrapping lets a bare value parse: "null" becomes "[null]" with one entry and is refused.
        // "1,2" becomes two entries and is left alone.
        const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
        if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
            refuse(QStringLiteral("The provider answered with a single value instead of a list."));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject object = document.object();
    // "error" and "user_info" must be tested before isKeyedList, because {"user_info":{}} holds
    // only objects and would pass as a keyed list.
    if (object.contains(QLatin1StringView("error")))
        refuse(QStringLiteral("The provider refused the request: %1")
                   .arg(errorWords(object.value(QLatin1StringView("error")))));
    if (object.contains(QLatin1StringView("user_info")))
        refuse(QStringLiteral("The provider refused the request: %1")
                   .arg(accountWords(object.value(QLatin1StringView("user_info")))));
    if (object.isEmpty())
        refuse(QStringLiteral("The provider answered with an empty object instead of a list."));
    if (!isKeyedList(object))
        refuse(QStringLiteral("The provider answered with a single object instead of a list."));
}

} // namespace xtreamcodes
