#pragma once

#include "xtreamcodes/parse/JsonPath.h"
#include "xtreamcodes/parse/ParseContext.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// The longest texts a record keeps, the bounds of the guide's own texts: a
// name (a channel, a movie, a series, a category, an episode's title) and a
// plot. A longer text is cut to its bound and counted in the context.
inline constexpr qsizetype kMaxNameLength = 2048;
inline constexpr qsizetype kMaxPlotLength = 8192;
// A message the provider has for the account holder, shown in a dialog: a
// few sentences at most.
inline constexpr qsizetype kMaxMessageLength = 1024;
// Short texts shown as they are (a year, a duration, a rating, a stream type,
// a language): a longer one is cut.
inline constexpr qsizetype kMaxShortTextLength = 64;
// Values that are used whole, where a cut one would be wrong (an address
// would name another file, an id another channel, an extension another
// stream): a longer one is left out and counted in the context. Addresses of
// real artwork, trailers and sources stay far below 8192 characters; guide
// channel ids and custom ids are short names; an extension is a few letters.
inline constexpr qsizetype kMaxAddressLength = 8192;
inline constexpr qsizetype kMaxIdTextLength = 256;
inline constexpr qsizetype kMaxExtensionLength = 16;
// The addresses one list of pictures (backdrops) or subtitles keeps.
inline constexpr qsizetype kMaxListItems = 64;

// Lenient coercions of provider JSON values. Each gives a value, or nothing
// silently (absent key, JSON null, blank text), or nothing with one warning in
// the context (which throws in strict mode).
//
// The QString overloads take the value's path as text; the JsonPath overloads
// do the same work but write the path out only when a warning is raised.
class ValueParser
{
public:
    ValueParser() = delete;

    static std::optional<int> asInt(const QJsonValue &value, ParseContext &context, const QString &path);
    static std::optional<double> asDouble(const QJsonValue &value, ParseContext &context,
                                          const QString &path);
    static std::optional<bool> asBool(const QJsonValue &value, ParseContext &context, const QString &path);
    static std::optional<QString> asString(const QJsonValue &value, ParseContext &context,
                                           const QString &path);
    static std::optional<QDateTime> asDateTimeUtc(const QJsonValue &value, ParseContext &context,
                                                  const QString &path);
    static std::optional<QList<QString>> asStringList(const QJsonValue &value, ParseContext &context,
                                                      const QString &path);
    static std::optional<QList<int>> asIntList(const QJsonValue &value, ParseContext &context,
                                               const QString &path);
    static std::optional<QJsonObject> asMap(const QJsonValue &value, ParseContext &context,
                                            const QString &path);
    static QList<QJsonObject> asMapList(const QJsonValue &value, ParseContext &context, const QString &path);

    // Member readers: `path` is the object's path, the member's is path.key.
    static std::optional<int> readInt(const QJsonObject &object, const QString &key, ParseContext &context,
                                      const QString &path);
    static std::optional<double> readDouble(const QJsonObject &object, const QString &key,
                                            ParseContext &context, const QString &path);
    static std::optional<bool> readBool(const QJsonObject &object, const QString &key, ParseContext &context,
                                        const QString &path);
    static std::optional<QString> readString(const QJsonObject &object, const QString &key,
                                             ParseContext &context, const QString &path);
    static std::optional<QDateTime> readDateTimeUtc(const QJsonObject &object, const QString &key,
                                                    ParseContext &context, const QString &path);
    static std::optional<QList<QString>> readStringList(const QJsonObject &object, const QString &key,
                                                        ParseContext &context, const QString &path);
    static std::optional<QList<int>> readIntList(const QJsonObject &object, const QString &key,
                                                 ParseContext &context, const QString &path);

    // Lazy-path forms used by the mappers.
    static std::optional<int> asInt(const QJsonValue &value, ParseContext &context, const JsonPath &path);
    static std::optional<double> asDouble(const QJsonValue &value, ParseContext &context,
                                          const JsonPath &path);
    static std::optional<bool> asBool(const QJsonValue &value, ParseContext &context, const JsonPath &path);
    static std::optional<QString> asString(const QJsonValue &value, ParseContext &context,
                                           const JsonPath &path);
    static std::optional<QDateTime> asDateTimeUtc(const QJsonValue &value, ParseContext &context,
                                                  const JsonPath &path);
    static std::optional<QList<QString>> asStringList(const QJsonValue &value, ParseContext &context,
                                                      const JsonPath &path);
    static std::optional<QList<int>> asIntList(const QJsonValue &value, ParseContext &context,
                                               const JsonPath &path);
    static std::optional<QJsonObject> asMap(const QJsonValue &value, ParseContext &context,
                                            const JsonPath &path);
    static QList<QJsonObject> asMapList(const QJsonValue &value, ParseContext &context, const JsonPath &path);

    static std::optional<int> readInt(const QJsonObject &object, QStringView key, ParseContext &context,
                                      const JsonPath &path);
    static std::optional<double> readDouble(const QJsonObject &object, QStringView key, ParseContext &context,
                                            const JsonPath &path);
    static std::optional<bool> readBool(const QJsonObject &object, QStringView key, ParseContext &context,
                                        const JsonPath &path);
    static std::optional<QString> readString(const QJsonObject &object, QStringView key,
                                             ParseContext &context, const JsonPath &path);
    static std::optional<QDateTime> readDateTimeUtc(const QJsonObject &object, QStringView key,
                                                    ParseContext &context, const JsonPath &path);
    static std::optional<QList<QString>> readStringList(const QJsonObject &object, QStringView key,
                                                        ParseContext &context, const JsonPath &path);
    static std::optional<QList<int>> readIntList(const QJsonObject &object, QStringView key,
                                                 ParseContext &context, const JsonPath &path);

    // readString cut to `maxChars` (kMaxNameLength, kMaxPlotLength).
    static std::optional<QString> readText(const QJsonObject &object, QStringView key, qsizetype maxChars,
                                           ParseContext &context, const JsonPath &path);
    // readString, left out (and counted in context.droppedTexts) when longer
    // than `maxChars` (kMaxAddressLength, kMaxIdTextLength,
    // kMaxExtensionLength).
    static std::optional<QString> readWhole(const QJsonObject &object, QStringView key, qsizetype maxChars,
                                            ParseContext &context, const JsonPath &path);
    // readStringList keeping at most kMaxListItems items, each left out when
    // longer than `maxChars` (counted as readWhole does).
    static std::optional<QList<QString>> readWholeList(const QJsonObject &object, QStringView key,
                                                       qsizetype maxChars, ParseContext &context,
                                                       const JsonPath &path);
    // The id that names an entry (a stream, a series, a category). Ids are
    // kept as 32-bit numbers (rows, favourites, positions and stream
    // addresses use them): an id beyond that range would become another
    // entry's, so it marks the entry refused (an "id_out_of_range" warning)
    // and gives nothing.
    static std::optional<int> readOwnId(const QJsonObject &object, QStringView key, ParseContext &context,
                                        const JsonPath &path);
    // An id that refers to another entry (an entry's category): beyond the
    // 32-bit range it gives nothing, with the same warning; the entry stays.
    static std::optional<int> readIdReference(const QJsonObject &object, QStringView key,
                                              ParseContext &context, const JsonPath &path);
};

} // namespace xtreamcodes
