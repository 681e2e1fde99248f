#include "session/m3u/EntryKind.h"

#include <QRegularExpression>
#include <QStringView>
#include <QVarLengthArray>

#include <string_view>

namespace playlist {
namespace {

const QRegularExpression &seasonEpisodePattern()
{
    static const QRegularExpression re(QStringLiteral("\\bS(\\d{1,3})\\s*E(\\d{1,3})\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The pattern needs an "E" right before a digit; titles without one (most of
// them) skip the regular expression.
bool mayHoldEpisodeMarker(QStringView title)
{
    for (qsizetype i = 0; i + 1 < title.size(); ++i) {
        const QChar c = title[i];
        if ((c == u'e' || c == u'E') && title[i + 1].unicode() >= '0' && title[i + 1].unicode() <= '9')
            return true;
    }
    return false;
}

// A text compared with ASCII words without regard to case. Nearly every URL
// and group is plain ASCII: it is lowered once into a byte buffer and searched
// there, instead of folding it again for every word; any other text is
// compared through Qt's case-insensitive search.
class CaselessText
{
public:
    explicit CaselessText(QStringView text)
        : m_text(text)
    {
        // Loops without an early exit, which the compiler turns into vector code.
        const char16_t *src = text.utf16();
        const qsizetype size = text.size();
        char16_t any = 0;
        for (qsizetype i = 0; i < size; ++i)
            any |= src[i];
        if (any >= 0x80) {
            m_ascii = false;
            return;
        }
        m_lowered.resize(size);
        char *dst = m_lowered.data();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = src[i];
            dst[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
    }

    bool contains(std::string_view word) const
    {
        if (m_ascii)
            return lowered().find(word) != std::string_view::npos;
        return m_text.contains(QLatin1StringView(word.data(), qsizetype(word.size())), Qt::CaseInsensitive);
    }

    bool endsWith(std::string_view word) const
    {
        if (m_ascii) {
            const std::string_view l = lowered();
            return l.size() >= word.size() && l.substr(l.size() - word.size()) == word;
        }
        return m_text.endsWith(QLatin1StringView(word.data(), qsizetype(word.size())), Qt::CaseInsensitive);
    }

private:
    std::string_view lowered() const
    {
        return std::string_view(m_lowered.constData(), size_t(m_lowered.size()));
    }

    QStringView m_text;
    QVarLengthArray<char, 512> m_lowered;
    bool m_ascii = true;
};

} // namespace

bool RadioGroups::isRadio(const QString &group)
{
    if (!m_known || QStringView(group) != QStringView(m_group)) {
        const CaselessText g(group);
        m_radio = g.contains("radio") || g.contains("radyo");
        m_group = group;
        m_known = true;
    }
    return m_radio;
}

void inferKind(Channel &ch, RadioGroups &radioGroups)
{
    if (radioGroups.isRadio(ch.groupTitle)) {
        ch.kind = Channel::Radio;
        return;
    }
    if (mayHoldEpisodeMarker(ch.title)) {
        const QRegularExpressionMatch m = seasonEpisodePattern().match(ch.title);
        if (m.hasMatch()) {
            ch.kind = Channel::Series;
            ch.seasonNumber = m.capturedView(1).toInt();
            ch.episodeNumber = m.capturedView(2).toInt();
            return;
        }
    }
    // The URL is compared without regard to case (".MKV" is a movie).
    const CaselessText u(ch.url);
    if (u.endsWith(".m3u8") || u.endsWith(".ts") || u.contains("mpegts") || u.contains("/live/")) {
        ch.kind = Channel::Live;
    } else if (u.endsWith(".mp4") || u.endsWith(".mkv") || u.endsWith(".avi") || u.contains("/movie/")) {
        ch.kind = Channel::Movie;
    } else if (u.contains("/series/")) {
        ch.kind = Channel::Series;
    } else {
        ch.kind = Channel::Live;
    }
}

} // namespace playlist
