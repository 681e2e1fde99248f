/*
 * Turns XMLTV and ISO 8601 time stamps into QDateTime values or UTC seconds, with an empty
 * optional for what cannot be read. parseXmltvDate and parseDateAttribute rewrite digits as ISO
 * text and leave the reading to Qt. parseLiteDate first tries plain arithmetic on the digits and
 * turns to Qt when a value is out of the ordinary. parseCanonicalUtcSeconds shares that arithmetic
 * but checks shape and ranges itself. The digit helpers do not check their input, so the shape has
 * to be tested before they are called.
 */
#include "xtreamcodes/xmltv/XmltvDates.h"

#include <QDate>

namespace xtreamcodes::xmltv_dates {

namespace {

// QChar::isDigit would also accept digits of other scripts, and subtracting '0' from those in
// digitAt would give wrong numbers.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool startsWith14Digits(QStringView t)
{
    if (t.size() < 14)
        return false;
    for (qsizetype i = 0; i < 14; ++i) {
        if (!isAsciiDigit(t[i]))
            return false;
    }
    return true;
}

// The first 14 digits written as an ISO date-time without zone.
QString isoFromDigits(QStringView t)
{
    QString out;
    out.reserve(26);
    out += t.mid(0, 4);
    out += u'-';
    out += t.mid(4, 2);
    out += u'-';
    out += t.mid(6, 2);
    out += u'T';
    out += t.mid(8, 2);
    out += u':';
    out += t.mid(10, 2);
    out += u':';
    out += t.mid(12, 2);
    return out;
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// Needs an index inside the text and an ASCII digit there; neither is checked.
int digitAt(QStringView t, qsizetype i)
{
    return t[i].unicode() - u'0';
}

int twoDigitsAt(QStringView t, qsizetype i)
{
    return digitAt(t, i) * 10 + digitAt(t, i + 1);
}

constexpr qint64 kUnixEpochJulianDay = 2440588;

// Seconds since the epoch of a valid date and time of day written at the
// given offset from UTC.
qint64 utcSeconds(const QDate &date, int hour, int minute, int second, int offsetSeconds)
{
    // A positive offset means the written time is ahead of UTC, so it is taken away: 20:30 at
    // +0100 (3600 seconds) gives 19:30 UTC. The day count is 64-bit, which keeps the product from
    // overflowing.
    return (date.toJulianDay() - kUnixEpochJulianDay) * 86400 + hour * 3600 + minute * 60 + second -
           offsetSeconds;
}

// The digits at [pos, pos + count) as a number; -1 when one is no digit.
int digitsAt(QStringView text, qsizetype pos, qsizetype count)
{
    // The caller must make sure the range lies inside the text. With at most four digits asked for
    // here, the value fits an int.
    int value = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Direct construction for the ordinary case of the light rule; anything out of
// the plain ranges goes through QDateTime::fromString so the result is the
// same as the text parse would give.
std::optional<QDateTime> fastLiteDate(QStringView t, QStringView suffix)
{
    const int year = digitAt(t, 0) * 1000 + digitAt(t, 1) * 100 + twoDigitsAt(t, 2);
    const int month = twoDigitsAt(t, 4);
    const int day = twoDigitsAt(t, 6);
    const int hour = twoDigitsAt(t, 8);
    const int minute = twoDigitsAt(t, 10);
    const int second = twoDigitsAt(t, 12);
    if (year < 1000 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    // The suffix comes from normalizeZoneSuffix, so six characters mean sign, hours, colon,
    // minutes, and "Z" leaves the offset at 0. "+05:30" gives 5 * 3600 + 30 * 60 = 19800.
    if (suffix.size() == 6) {
        const int hh = twoDigitsAt(suffix, 1);
        const int mm = twoDigitsAt(suffix, 4);
        if (hh > 14 || mm > 59)
            return std::nullopt;
        offsetSeconds = (hh * 3600 + mm * 60) * (suffix[0] == u'-' ? -1 : 1);
    }
    return QDateTime::fromMSecsSinceEpoch(utcSeconds(date, hour, minute, second, offsetSeconds) * 1000,
                                          Qt::UTC);
}

} // namespace

std::optional<qint64> parseCanonicalUtcSeconds(QStringView text)
{
    // The length is tested first, which makes every fixed index below valid: 14 digits, a blank, a
    // sign and four offset digits make 20.
    if (text.size() != 20 || text[14] != u' ' || (text[15] != u'+' && text[15] != u'-'))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 4, 2);
    const int day = digitsAt(text, 6, 2);
    const int hour = digitsAt(text, 8, 2);
    const int minute = digitsAt(text, 10, 2);
    const int second = digitsAt(text, 12, 2);
    const int offHours = digitsAt(text, 16, 2);
    const int offMinutes = digitsAt(text, 18, 2);
    // A field with a non-digit came back as -1. Month or day 0 passes here and is refused by the
    // date check further down.
    if (year < 1 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || offHours < 0 ||
        offMinutes < 0)
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59 || offMinutes > 59)
        return std::nullopt;
    // The sign applies to hours and minutes together, so -0530 is -330 minutes. The limit is then
    // tested on the total: +1400 is 840 and passes, +1430 is 870 and does not.
    const int offset = (offHours * 60 + offMinutes) * (text[15] == u'-' ? -1 : 1);
    if (offset > 14 * 60 || offset < -14 * 60)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return utcSeconds(date, hour, minute, second, offset * 60);
}

QString normalizeZoneSuffix(QStringView rest)
{
    if (rest.size() == 6 && isSign(rest[0]) && isAsciiDigit(rest[1]) && isAsciiDigit(rest[2]) &&
        rest[3] == u':' && isAsciiDigit(rest[4]) && isAsciiDigit(rest[5]))
        return rest.toString();
    if (rest.size() == 5 && isSign(rest[0]) && isAsciiDigit(rest[1]) && isAsciiDigit(rest[2]) &&
        isAsciiDigit(rest[3]) && isAsciiDigit(rest[4])) {
        QString out;
        out.reserve(6);
        out += rest.mid(0, 3);
        out += u':';
        out += rest.mid(3, 2);
        return out;
    }
    if (rest.size() == 1 && rest[0].toUpper() == u'Z')
        return QStringLiteral("Z");
    // Empty means "no zone" to parseLiteDate, which therefore handles a missing suffix before it
    // calls this.
    return QString();
}

std::optional<QDateTime> parseXmltvDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString t = text.trimmed();
    if (startsWith14Digits(t)) {
        QString suffix = QStringLiteral("Z");
        // XMLTV puts a blank before the offset, but "20240315203000+0100"
        // is common too: an offset right after the digits is kept as well.
        QStringView rest;
        if (t.size() > 14 && isSign(t[14]))
            rest = QStringView(t).mid(14).trimmed();
        else if (t.size() >= 16)
            rest = QStringView(t).mid(15).trimmed();
        // A suffix of neither shape leaves "Z" in place, so "20240315203000 EST" is read as 20:30
        // UTC. parseLiteDate differs here and gives up on the digit form.
        if (rest.size() == 6 && rest[3] == u':')
            suffix = rest.toString();
        else if (rest.size() == 5 && isSign(rest[0]))
            suffix = rest.mid(0, 3).toString() + u':' + rest.mid(3, 2).toString();
        const QDateTime parsed = QDateTime::fromString(isoFromDigits(t) + suffix, Qt::ISODate);
        if (parsed.isValid())
            return parsed;
    }
    // Also reached when 14 digits were found but made no valid date.
    const QDateTime parsed = QDateTime::fromString(t, Qt::ISODate);
    if (parsed.isValid())
        return parsed;
    return std::nullopt;
}

std::optional<QDateTime> parseDateAttribute(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    if (parsed.isValid())
        return parsed;
    // Blanks around an ISO value are trimmed there before ISO is tried once more.
    return parseXmltvDate(text);
}

std::optional<QDateTime> parseLiteDate(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (startsWith14Digits(t)) {
        // Cutting right after the digits and then trimming treats "+0100" and " +0100" alike.
        const QStringView rest = t.mid(14).trimmed();
        const QString suffix = rest.isEmpty() ? QStringLiteral("Z") : normalizeZoneSuffix(rest);
        if (!suffix.isEmpty()) {
            if (auto fast = fastLiteDate(t, suffix))
                return fast;
            // Unusual values (hour 24, odd offsets): let Qt's ISO reading decide.
            const QString iso = QString::number(t.mid(0, 4).toInt()) + isoFromDigits(t).mid(4) + suffix;
            const QDateTime parsed = QDateTime::fromString(iso, Qt::ISODate);
            if (parsed.isValid())
                return parsed.toUTC();
        }
    }
    const QDateTime parsed = QDateTime::fromString(t.toString(), Qt::ISODate);
    if (parsed.isValid())
        return parsed.toUTC();
    return std::nullopt;
}

} // namespace xtreamcodes::xmltv_dates
