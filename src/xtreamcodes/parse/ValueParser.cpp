/*
 * Coerces loosely typed JSON values into C++ types. The as... methods convert a value, the read...
 * methods first look it up in an object, and the forms taking a QString path wrap it in a JsonPath
 * and forward. Null, absent and, for most scalar types, blank values give an empty optional
 * without a warning; an unusable value also adds a warning to the ParseContext, which throws in
 * strict mode. The methods near the end add length limits and the 32-bit check for ids.
 */
#include "xtreamcodes/parse/ValueParser.h"

#include <QJsonArray>
#include <QTime>

#include <cmath>
#include <limits>

namespace xtreamcodes {

namespace {

// The codes for truncated and normalized values go with a usable result; the others mean that a
// value was given up.
const QString kInvalidInt = QStringLiteral("invalid_int");
const QString kIntTruncated = QStringLiteral("int_truncated");
const QString kInvalidDouble = QStringLiteral("invalid_double");
const QString kInvalidBool = QStringLiteral("invalid_bool");
const QString kInvalidString = QStringLiteral("invalid_string");
const QString kInvalidDateTime = QStringLiteral("invalid_datetime");
const QString kInvalidMap = QStringLiteral("invalid_map");
const QString kMapValuesNormalized = QStringLiteral("map_values_list_normalized");
const QString kSingleObjectNormalized = QStringLiteral("single_object_list_normalized");
const QString kInvalidList = QStringLiteral("invalid_list");
const QString kIdOutOfRange = QStringLiteral("id_out_of_range");

// The path is turned into text here, when a warning is really raised, so conversions that succeed
// do not pay for it. In strict mode addWarning throws and the caller does not continue.
void warn(ParseContext &context, const QString &code, const JsonPath &path, const QVariant &value,
          const char *message)
{
    context.addWarning(code, path.toString(), value, QString::fromLatin1(message));
}

// QJsonObject::value gives Undefined for an absent key, so a missing member and an explicit null
// are handled alike.
bool isNothing(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

// Truncates toward zero and saturates at the 32-bit bounds.
int saturatedInt(double v)
{
    // The bounds are tested before the cast, since casting a double outside the int range is
    // undefined. 3000000000 gives 2147483647 and -7.9 gives -7. NaN passes both tests, so callers
    // must exclude it first.
    if (v >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(v));
}

// Truncating first keeps 2147483647.9 inside the range, because asInt would give 2147483647 for
// it. Infinities and NaN count as outside.
bool outsideIntRange(double v)
{
    return !std::isfinite(v) || std::trunc(v) > 2147483647.0 || std::trunc(v) < -2147483648.0;
}

bool isPlainInteger(QStringView text);

// Whether the value is a number (or the text of one) whose whole part lies
// beyond the 32-bit range, where asInt saturates.
bool beyondIntRange(const QJsonValue &value)
{
    if (value.isDouble())
        return outsideIntRange(value.toDouble());
    if (!value.isString())
        return false;
    const QString raw = value.toString();
    const QStringView text = QStringView(raw).trimmed();
    // Blank text is no id at all, so it is not reported as out of range.
    if (text.isEmpty())
        return false;
    bool ok = false;
    if (isPlainInteger(text)) {
        static_cast<void>(text.toInt(&ok, 10));
        return !ok; // digits only: beyond the range exactly when they do not fit
    }
    // Catches other spellings of a number: "3e9" is 3000000000 and lies outside. Text that is no
    // number gives false, which leaves the "invalid_int" warning to asInt.
    const double v = text.toDouble(&ok);
    return ok && !std::isnan(v) && outsideIntRange(v);
}

// The text reads as an optional sign followed by decimal digits only.
bool isPlainInteger(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Empty text or a lone sign has no digit and does not count as an integer.
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

// Whole seconds up to eleven nines, milliseconds above.
std::optional<QDateTime> fromEpoch(double v, ParseContext &context, const JsonPath &path)
{
    if (!std::isfinite(v)) {
        warn(context, kInvalidDateTime, path, QVariant(v), "Epoch value was not finite.");
        return std::nullopt;
    }
    // The fraction is dropped before the unit is chosen, so a value in seconds loses its part
    // below one second.
    const double truncated = std::trunc(v);
    // Beyond the 64-bit range the instant is meaningless anyway; clamp to keep
    // the conversion defined.
    constexpr double kLimit = 9.2e18;
    const qint64 n = truncated >= kLimit    ? qint64(kLimit)
                     : truncated <= -kLimit ? -qint64(kLimit)
                                            : static_cast<qint64>(truncated);
    // The clamp above keeps n within the qint64 range, so negating it cannot overflow. Using the
    // magnitude applies the same unit rule to instants before 1970.
    const qint64 magnitude = n < 0 ? -n : n;
    // 1700000000 is taken as seconds and becomes 1700000000000 ms; 1700000000000 is above the
    // limit and stays as it is, so both name the same instant. The product cannot overflow, as the
    // magnitude is at most eleven digits here.
    const qint64 msecs = magnitude <= 99999999999LL ? n * 1000 : n;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// Reads a number from a fixed column of the text. Callers check the total length first, since
// mid() shortens a range that runs past the end instead of failing.
bool pieceToInt(QStringView text, qsizetype from, qsizetype length, int &out)
{
    bool ok = false;
    out = text.mid(from, length).toInt(&ok);
    return ok;
}

// "yyyy-MM-dd": midnight UTC of a valid calendar date.
std::optional<QDateTime> dateOnly(QStringView t)
{
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-')
        return std::nullopt;
    int y, m, d;
    if (!pieceToInt(t, 0, 4, y) || !pieceToInt(t, 5, 2, m) || !pieceToInt(t, 8, 2, d))
        return std::nullopt;
    const QDate date(y, m, d);
    // "2024-02-30" has the right shape but is no calendar date; it is refused here and
    // asDateTimeUtc goes on to the next format.
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

// "yyyy-MM-dd HH:mm:ss" with a blank, "T" or "-" between date and time; UTC.
std::optional<QDateTime> dateAndTime(QStringView t)
{
    // The length must be exactly 19, so text with a fraction of a second or a zone is left to
    // isoFallback.
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[13] != u':' || t[16] != u':')
        return std::nullopt;
    if (t[10] != u' ' && t[10] != u'T' && t[10] != u'-')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!pieceToInt(t, 0, 4, y) || !pieceToInt(t, 5, 2, mo) || !pieceToInt(t, 8, 2, d) ||
        !pieceToInt(t, 11, 2, h) || !pieceToInt(t, 14, 2, mi) || !pieceToInt(t, 17, 2, s))
        return std::nullopt;
    const QDate date(y, mo, d);
    if (!date.isValid())
        return std::nullopt;
    QTime time(h, mi, s);
    if (!time.isValid())
        time = QTime(0, 0); // a valid date with an impossible time of day is that date's midnight
    return QDateTime(date, time, Qt::UTC);
}

// Judges by the end of the text alone: "Z", "+02:00" or "+0200". The sign is looked for at a fixed
// distance from the end, so the hyphens of an ordinary full date and time are not taken for a
// zone.
bool hasZone(QStringView t)
{
    const qsizetype n = t.size();
    if (n == 0)
        return false;
    if (t[n - 1] == u'Z' || t[n - 1] == u'z')
        return true;
    if (n >= 6 && (t[n - 6] == u'+' || t[n - 6] == u'-') && t[n - 3] == u':')
        return true;
    if (n >= 5 && (t[n - 5] == u'+' || t[n - 5] == u'-'))
        return true;
    return false;
}

// Last try for the forms the fixed-column readers refuse. "2024-05-01 20:30:00+02:00" gets a "T"
// for its blank, keeps its zone and comes out as 18:30 UTC.
std::optional<QDateTime> isoFallback(const QString &trimmed)
{
    QString t = trimmed;
    const qsizetype blank = t.indexOf(u' ');
    if (blank >= 0)
        t[blank] = u'T';
    // Qt reads a text without a zone as local time; the added "Z" makes the result independent of
    // the machine's time zone.
    if (!hasZone(t))
        t += u'Z';
    QDateTime parsed = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(t, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toUTC();
}

// 10 or 13 digits after an optional "-" and nothing else.
bool isEpochText(QStringView t)
{
    const qsizetype start = (!t.isEmpty() && t[0] == u'-') ? 1 : 0;
    const qsizetype digits = t.size() - start;
    // The digit count separates epochs from other digit runs: "1700000000" qualifies, "20240501"
    // does not. A JSON number is not tested this way and goes straight to fromEpoch.
    if (digits != 10 && digits != 13)
        return false;
    for (qsizetype i = start; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    }
    return true;
}

// Shared body of the list conversions. Null or absent input gives no list, while an empty array
// gives an empty one, so callers can tell them apart. With asInt, ["1", null, "x", 3] becomes [1,
// 3] and a warning for "x"; positions in the result therefore need not match those in the array.
template <typename T, typename Coerce>
std::optional<QList<T>> coerceList(const QJsonValue &value, ParseContext &context, const JsonPath &path,
                                   Coerce coerce)
{
    if (isNothing(value))
        return std::nullopt;
    if (!value.isArray()) {
        // A value outside an array is read as a one-item list. If it cannot be coerced, the result
        // is no list, not an empty one.
        std::optional<T> single = coerce(value, context, path);
        if (!single)
            return std::nullopt;
        return QList<T>{std::move(*single)};
    }
    const QJsonArray array = value.toArray();
    QList<T> out;
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (isNothing(element))
            continue;
        // The index is the one in the source array, so a warning points at the right element even
        // after others were skipped.
        const JsonPath elementPath(path, i);
        std::optional<T> coerced = coerce(element, context, elementPath);
        if (coerced)
            out.append(std::move(*coerced));
    }
    return out;
}

} // namespace

// Accepts numbers and numeric text, truncates fractions with a warning and saturates at the 32-bit
// bounds without one. Code that must not accept a saturated value has to test beyondIntRange
// first, as the id readers do.
std::optional<int> ValueParser::asInt(const QJsonValue &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Double: {
        const double v = value.toDouble();
        if (std::isnan(v)) {
            warn(context, kInvalidInt, path, value.toVariant(), "Could not parse value as int.");
            return std::nullopt;
        }
        // 3.7 gives 3 and "int_truncated". An infinite value skips this warning and saturates
        // below.
        if (std::isfinite(v) && std::trunc(v) != v)
            warn(context, kIntTruncated, path, value.toVariant(),
                 "Value had decimal component and was truncated to int.");
        return saturatedInt(v);
    }
    case QJsonValue::String: {
        const QString raw = value.toString();
        const QStringView text = QStringView(raw).trimmed();
        // Blank text counts as an absent value, so it raises no warning.
        if (text.isEmpty())
            return std::nullopt;
        // Digits that do not fit an int fall through to the double conversion and saturate there:
        // "99999999999" ends as 2147483647.
        if (isPlainInteger(text)) {
            bool ok = false;
            const int v = text.toInt(&ok, 10);
            if (ok)
                return v;
        }
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (ok && !std::isnan(v)) {
            if (std::isfinite(v) && std::trunc(v) != v)
                warn(context, kIntTruncated, path, QVariant(raw),
                     "String number had decimal component and was truncated.");
            return saturatedInt(v);
        }
        warn(context, kInvalidInt, path, QVariant(raw), "Could not parse value as int.");
        return std::nullopt;
    }
    default:
        // Booleans, arrays and objects end here; true is not read as 1.
        warn(context, kInvalidInt, path, value.toVariant(), "Could not parse value as int.");
        return std::nullopt;
    }
}

// Numbers are returned as they are, and text is parsed with a point as the decimal sign: "7.5"
// gives 7.5, while "7,5" raises "invalid_double".
std::optional<double> ValueParser::asDouble(const QJsonValue &value, ParseContext &context,
                                            const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String: {
        const QString raw = value.toString();
        const QStringView text = QStringView(raw).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (ok)
            return v;
        warn(context, kInvalidDouble, path, QVariant(raw), "Could not parse value as double.");
        return std::nullopt;
    }
    default:
        warn(context, kInvalidDouble, path, value.toVariant(), "Could not parse value as double.");
        return std::nullopt;
    }
}

// Takes true and false, the numbers 1 and 0, and their text forms in either case with blanks
// around them. Anything else that is present, such as 2 or "yes", leaves the switch and meets the
// shared warning at the end instead of being guessed.
std::optional<bool> ValueParser::asBool(const QJsonValue &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double v = value.toDouble();
        if (v == 1.0)
            return true;
        if (v == 0.0)
            return false;
        break;
    }
    case QJsonValue::String: {
        const QString text = value.toString().trimmed().toLower();
        if (text.isEmpty())
            return std::nullopt;
        if (text == u"true" || text == u"1")
            return true;
        if (text == u"false" || text == u"0")
            return false;
        break;
    }
    default:
        break;
    }
    warn(context, kInvalidBool, path, value.toVariant(), "Could not parse value as bool.");
    return std::nullopt;
}

// Text is returned untouched: it is not trimmed, and an empty string is a value here, not an
// absence as in the other scalar conversions. Arrays and objects are refused with a warning.
std::optional<QString> ValueParser::asString(const QJsonValue &value, ParseContext &context,
                                             const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double v = value.toDouble();
        // Below 1e15 a whole double converts to qint64 exactly, so an id sent as the number 42
        // reads "42". Other numbers get 17 significant digits, enough to restore the same double:
        // 0.1 becomes "0.10000000000000001".
        if (std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 1e15)
            return QString::number(static_cast<qint64>(v));
        // Not the default precision: 1e15 must not come out as "1e+15".
        return QString::number(v, 'g', 17);
    }
    default:
        warn(context, kInvalidString, path, value.toVariant(), "Could not parse value as string.");
        return std::nullopt;
    }
}

// Tries the formats from the narrowest to the loosest, and the first that fits wins. Numbers are
// epochs; text is tested as an epoch, a date, a date with time and finally general ISO text.
std::optional<QDateTime> ValueParser::asDateTimeUtc(const QJsonValue &value, ParseContext &context,
                                                    const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Double:
        return fromEpoch(value.toDouble(), context, path);
    case QJsonValue::String: {
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        if (isEpochText(t)) {
            bool ok = false;
            const qint64 n = t.toLongLong(&ok, 10);
            // At most 13 digits reach this point, so the conversion to double loses nothing.
            if (ok)
                return fromEpoch(static_cast<double>(n), context, path);
        }
        if (auto result = dateOnly(t))
            return result;
        // This has to run before isoFallback, because it accepts "-" between date and time and
        // turns an impossible time such as 25:00:00 into midnight, which the ISO parser would
        // refuse.
        if (auto result = dateAndTime(t))
            return result;
        if (auto result = isoFallback(t))
            return result;
        break;
    }
    default:
        break;
    }
    // Reached by unreadable text and by types that hold no date. The fromEpoch calls return
    // directly with their own warning, so a bad epoch is not reported twice.
    warn(context, kInvalidDateTime, path, value.toVariant(), "Could not parse value as UTC DateTime.");
    return std::nullopt;
}

// Text is not split at separators: "Drama, Crime" becomes a list with that one item.
std::optional<QList<QString>> ValueParser::asStringList(const QJsonValue &value, ParseContext &context,
                                                        const JsonPath &path)
{
    return coerceList<QString>(value, context, path,
                               [](const QJsonValue &v, ParseContext &c, const JsonPath &p) {
                                   return ValueParser::asString(v, c, p);
                               });
}

// Elements follow asInt, so one beyond the 32-bit range is saturated and kept, not dropped.
std::optional<QList<int>> ValueParser::asIntList(const QJsonValue &value, ParseContext &context,
                                                 const JsonPath &path)
{
    return coerceList<int>(value, context, path, [](const QJsonValue &v, ParseContext &c, const JsonPath &p) {
        return ValueParser::asInt(v, c, p);
    });
}

// Returns no object for null or absent input without a warning; callers that need an object supply
// an empty one themselves.
std::optional<QJsonObject> ValueParser::asMap(const QJsonValue &value, ParseContext &context,
                                              const JsonPath &path)
{
    if (isNothing(value))
        return std::nullopt;
    if (value.isObject())
        return value.toObject();
    warn(context, kInvalidMap, path, value.toVariant(), "Expected an object/map value.");
    return std::nullopt;
}

// Gathers objects from an array, from an object used as a keyed list, or from a single object. The
// result is a plain list, so an empty one may mean absent, empty or unusable input; the warnings
// tell the last case apart.
QList<QJsonObject> ValueParser::asMapList(const QJsonValue &value, ParseContext &context,
                                          const JsonPath &path)
{
    QList<QJsonObject> out;
    if (isNothing(value))
        return out;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue element = array.at(i);
            if (element.isObject()) {
                out.append(element.toObject());
                continue;
            }
            if (isNothing(element))
                continue;
            const JsonPath elementPath(path, i);
            // Called for its warning alone; the element is left out. [{"a":1}, 5, null] gives one
            // object and a warning at index 1, while the null is skipped silently.
            asMap(element, context, elementPath); // raises "invalid_map"
        }
        return out;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // An empty object must not pass as a keyed list with no entries, so {} becomes a list
        // holding one empty object.
        bool allObjects = !object.isEmpty();
        for (auto it = object.begin(); allObjects && it != object.end(); ++it)
            allObjects = it.value().isObject();
        // {"1":{...},"2":{...}} becomes two entries, whereas one plain member, as in
        // {"id":7,"info":{}}, makes the whole object a single entry.
        if (allObjects) {
            warn(context, kMapValuesNormalized, path, value.toVariant(),
                 "Object values were normalized into a list of objects.");
            out.reserve(object.size());
            // The keys are lost, and the entries follow QJsonObject's sorted key order, not the
            // order in the body: "10" comes before "2".
            for (auto it = object.begin(); it != object.end(); ++it)
                out.append(it.value().toObject());
            return out;
        }
        warn(context, kSingleObjectNormalized, path, value.toVariant(),
             "Single object was normalized into a one-item list.");
        out.append(object);
        return out;
    }
    warn(context, kInvalidList, path, value.toVariant(), "Expected a list value.");
    return out;
}

// Member readers with lazy paths.

std::optional<int> ValueParser::readInt(const QJsonObject &object, QStringView key, ParseContext &context,
                                        const JsonPath &path)
{
    // An absent key reaches asInt as Undefined and gives no value and no warning. The readers
    // below handle it in the same way.
    return asInt(object.value(key), context, JsonPath(path, key));
}

std::optional<double> ValueParser::readDouble(const QJsonObject &object, QStringView key,
                                              ParseContext &context, const JsonPath &path)
{
    return asDouble(object.value(key), context, JsonPath(path, key));
}

std::optional<bool> ValueParser::readBool(const QJsonObject &object, QStringView key, ParseContext &context,
                                          const JsonPath &path)
{
    return asBool(object.value(key), context, JsonPath(path, key));
}

std::optional<QString> ValueParser::readString(const QJsonObject &object, QStringView key,
                                               ParseContext &context, const JsonPath &path)
{
    return asString(object.value(key), context, JsonPath(path, key));
}

std::optional<QDateTime> ValueParser::readDateTimeUtc(const QJsonObject &object, QStringView key,
                                                      ParseContext &context, const JsonPath &path)
{
    return asDateTimeUtc(object.value(key), context, JsonPath(path, key));
}

std::optional<QList<QString>> ValueParser::readStringList(const QJsonObject &object, QStringView key,
                                                          ParseContext &context, const JsonPath &path)
{
    return asStringList(object.value(key), context, JsonPath(path, key));
}

std::optional<QList<int>> ValueParser::readIntList(const QJsonObject &object, QStringView key,
                                                   ParseContext &context, const JsonPath &path)
{
    return asIntList(object.value(key), context, JsonPath(path, key));
}

// Text-path forms.

std::optional<int> ValueParser::asInt(const QJsonValue &value, ParseContext &context, const QString &path)
{
    // The explicit JsonPath selects the overload that does the work; passing the QString on would
    // call this same method again. The forwarding forms below rely on this too.
    return asInt(value, context, JsonPath(path));
}

std::optional<double> ValueParser::asDouble(const QJsonValue &value, ParseContext &context,
                                            const QString &path)
{
    return asDouble(value, context, JsonPath(path));
}

std::optional<bool> ValueParser::asBool(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return asBool(value, context, JsonPath(path));
}

std::optional<QString> ValueParser::asString(const QJsonValue &value, ParseContext &context,
                                             const QString &path)
{
    return asString(value, context, JsonPath(path));
}

std::optional<QDateTime> ValueParser::asDateTimeUtc(const QJsonValue &value, ParseContext &context,
                                                    const QString &path)
{
    return asDateTimeUtc(value, context, JsonPath(path));
}

std::optional<QList<QString>> ValueParser::asStringList(const QJsonValue &value, ParseContext &context,
                                                        const QString &path)
{
    return asStringList(value, context, JsonPath(path));
}

std::optional<QList<int>> ValueParser::asIntList(const QJsonValue &value, ParseContext &context,
                                                 const QString &path)
{
    return asIntList(value, context, JsonPath(path));
}

std::optional<QJsonObject> ValueParser::asMap(const QJsonValue &value, ParseContext &context,
                                              const QString &path)
{
    return asMap(value, context, JsonPath(path));
}

QList<QJsonObject> ValueParser::asMapList(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return asMapList(value, context, JsonPath(path));
}

std::optional<int> ValueParser::readInt(const QJsonObject &object, const QString &key, ParseContext &context,
                                        const QString &path)
{
    // Both arguments are converted so that the call resolves to the QStringView and JsonPath
    // overload.
    return readInt(object, QStringView(key), context, JsonPath(path));
}

std::optional<double> ValueParser::readDouble(const QJsonObject &object, const QString &key,
                                              ParseContext &context, const QString &path)
{
    return readDouble(object, QStringView(key), context, JsonPath(path));
}

std::optional<bool> ValueParser::readBool(const QJsonObject &object, const QString &key,
                                          ParseContext &context, const QString &path)
{
    return readBool(object, QStringView(key), context, JsonPath(path));
}

std::optional<QString> ValueParser::readString(const QJsonObject &object, const QString &key,
                                               ParseContext &context, const QString &path)
{
    return readString(object, QStringView(key), context, JsonPath(path));
}

std::optional<QDateTime> ValueParser::readDateTimeUtc(const QJsonObject &object, const QString &key,
                                                      ParseContext &context, const QString &path)
{
    return readDateTimeUtc(object, QStringView(key), context, JsonPath(path));
}

std::optional<QList<QString>> ValueParser::readStringList(const QJsonObject &object, const QString &key,
                                                          ParseContext &context, const QString &path)
{
    return readStringList(object, QStringView(key), context, JsonPath(path));
}

std::optional<QList<int>> ValueParser::readIntList(const QJsonObject &object, const QString &key,
                                                   ParseContext &context, const QString &path)
{
    return readIntList(object, QStringView(key), context, JsonPath(path));
}

} // namespace xtreamcodes

namespace xtreamcodes {

// For display text, where a shortened value is still useful. The cut is counted in cutTexts and
// raises no warning, so it does not throw in strict mode. maxChars counts UTF-16 units and must be
// at least 1.
std::optional<QString> ValueParser::readText(const QJsonObject &object, QStringView key, qsizetype maxChars,
                                             ParseContext &context, const JsonPath &path)
{
    std::optional<QString> text = readString(object, key, context, path);
    if (text && text->size() > maxChars) {
        // Cut on a character, never inside a surrogate pair.
        qsizetype end = maxChars;
        // With maxChars 4 and three letters followed by an emoji, index 3 holds the first half of
        // the pair, so the cut moves back and leaves the three letters.
        if (text->at(end - 1).isHighSurrogate())
            --end;
        text->truncate(end);
        // truncate() can keep the old buffer; squeeze() releases it, so the record does not hold
        // the memory of the long text.
        text->squeeze();
        ++context.cutTexts;
    }
    return text;
}

// For values that are useless when shortened, since a cut address or id would name something else.
// One unit too many drops the value and counts it in droppedTexts; a text of exactly maxChars is
// kept.
std::optional<QString> ValueParser::readWhole(const QJsonObject &object, QStringView key, qsizetype maxChars,
                                              ParseContext &context, const JsonPath &path)
{
    std::optional<QString> text = readString(object, key, context, path);
    if (text && text->size() > maxChars) {
        ++context.droppedTexts;
        return std::nullopt;
    }
    return text;
}

std::optional<QList<QString>> ValueParser::readWholeList(const QJsonObject &object, QStringView key,
                                                         qsizetype maxChars, ParseContext &context,
                                                         const JsonPath &path)
{
    std::optional<QList<QString>> items = readStringList(object, key, context, path);
    // An absent list stays absent. A list whose items are all dropped below comes back empty
    // instead.
    if (!items)
        return items;
    QList<QString> kept;
    for (const QString &item : std::as_const(*items)) {
        // The bound is tested against the items kept so far, so an overlong item does not use up a
        // place. Each item past either limit is counted.
        if (item.size() > maxChars || kept.size() >= kMaxListItems) {
            ++context.droppedTexts;
            continue;
        }
        kept.append(item);
    }
    return kept;
}

// Reads the id that identifies the entry itself. An id that does not fit must not be saturated:
// "3000000000" and "4000000000" would both become 2147483647 and the two entries would share one
// id.
std::optional<int> ValueParser::readOwnId(const QJsonObject &object, QStringView key, ParseContext &context,
                                          const JsonPath &path)
{
    const QJsonValue value = object.value(key);
    if (beyondIntRange(value)) {
        // Tells the list reader to discard the record being mapped. The flag is not cleared here;
        // decodeAndMap resets it before mapping each object.
        context.entryRefused = true;
        warn(context, kIdOutOfRange, JsonPath(path, key), value.toVariant(),
             "Id beyond the 32-bit range; the entry was not kept.");
        return std::nullopt;
    }
    // A missing or unreadable id gives no value but does not set entryRefused; the mapper has to
    // deal with that case.
    return asInt(value, context, JsonPath(path, key));
}

// Reads an id that points to something else. The range test is that of readOwnId, but only the
// reference is lost: entryRefused is not set, so the entry can stay.
std::optional<int> ValueParser::readIdReference(const QJsonObject &object, QStringView key,
                                                ParseContext &context, const JsonPath &path)
{
    const QJsonValue value = object.value(key);
    if (beyondIntRange(value)) {
        warn(context, kIdOutOfRange, JsonPath(path, key), value.toVariant(),
             "Id beyond the 32-bit range was left out.");
        return std::nullopt;
    }
    return asInt(value, context, JsonPath(path, key));
}

} // namespace xtreamcodes
