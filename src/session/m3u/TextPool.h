#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace playlist {

// Texts that recur all over a playlist (groups, countries, languages, HTTP
// options): each distinct one is held once and shared by every entry that
// carries it. Bounded, so that a playlist whose texts never recur does not
// build a table as large as itself.
class TextPool
{
public:
    QString intern(QStringView text)
    {
        const auto found = m_texts.constFind(text);
        if (found != m_texts.cend())
            return found.value();
        QString copy = text.toString();
        // The key views the value's own characters, which the table keeps.
        if (m_texts.size() < kMaxTexts)
            m_texts.insert(QStringView(copy), copy);
        return copy;
    }

private:
    static constexpr qsizetype kMaxTexts = 4096;
    QHash<QStringView, QString> m_texts;
};

} // namespace playlist
