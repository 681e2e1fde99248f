/*
 * Settles which value counts when an object carries the same field under several keys. The resolve
 * overload with a text path wraps it in a JsonPath and hands over to the other, which collects the
 * usable values in alias order, takes the first and compares the rest with it. Disagreement leaves
 * a warning in the context but does not change the choice. The alias lists at the end supply the
 * order of preference.
 */
#include "xtreamcodes/parse/FieldAliases.h"

#include <QVarLengthArray>

namespace xtreamcodes {

namespace {

// Equal as JSON, as numbers of the same double value, or with identical texts
// once converted through a variant (so 100 equals "100" and true "true").
bool aliasValuesEqual(const QJsonValue &a, const QJsonValue &b)
{
    if (a == b)
        return true;
    // Two numbers are decided here by value and never reach the text comparison below.
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    return a.toVariant().toString() == b.toVariant().toString();
}

} // namespace

QJsonValue FieldAliases::resolve(const QJsonObject &object, const QList<QString> &aliases,
                                 ParseContext &context, const JsonPath &path)
{
    struct Present
    {
        qsizetype aliasIndex;
        QJsonValue value;
    };
    // Four places are held inline, so the three-entry lists below need no heap allocation.
    QVarLengthArray<Present, 4> present;
    for (qsizetype i = 0; i < aliases.size(); ++i) {
        QJsonValue value = object.value(aliases.at(i));
        // A missing key reads as undefined. Values such as 0 or false count as present and can win
        // over a later alias.
        if (!value.isNull() && !value.isUndefined())
            present.append(Present{i, std::move(value)});
    }
    if (present.isEmpty())
        return QJsonValue(QJsonValue::Null);

    const Present &chosen = present.front();
    for (qsizetype k = 1; k < present.size(); ++k) {
        const Present &other = present.at(k);
        if (aliasValuesEqual(chosen.value, other.value))
            continue;
        const QString &otherAlias = aliases.at(other.aliasIndex);
        // The path is put together only for a conflict. For {"end":5,"stop":7} at "$[2]", 5 is
        // returned and the warning names "$[2].stop" with the value 7.
        context.addWarning(QStringLiteral("alias_conflict"), JsonPath(path, otherAlias).toString(),
                           other.value.toVariant(),
                           QStringLiteral("Conflicting alias values detected. \"%1\" was chosen.")
                               .arg(aliases.at(chosen.aliasIndex)));
    }
    return chosen.value;
}

QJsonValue FieldAliases::resolve(const QJsonObject &object, const QList<QString> &aliases,
                                 ParseContext &context, const QString &path)
{
    // The temporary JsonPath lives until the call returns, which is as long as resolve refers to
    // it.
    return resolve(object, aliases, context, JsonPath(path));
}

const QList<QString> &FieldAliases::endAliases()
{
    // Built on the first call, and only once even if several threads call at the same time; the
    // returned reference stays valid afterwards.
    static const QList<QString> aliases{QStringLiteral("end"), QStringLiteral("stop"),
                                        QStringLiteral("stop_timestamp")};
    return aliases;
}

const QList<QString> &FieldAliases::releaseDateAliases()
{
    static const QList<QString> aliases{QStringLiteral("release_date"), QStringLiteral("releaseDate"),
                                        QStringLiteral("releasedate")};
    return aliases;
}

} // namespace xtreamcodes
