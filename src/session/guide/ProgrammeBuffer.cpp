#include "session/guide/ProgrammeBuffer.h"

#include <cstring>

namespace guide {
namespace {

enum Flags : quint8 { HasStop = 1, TitleNull = 2, HasDescription = 4 };

template <typename T> void put(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof(T));
}

template <typename T> T take(const QByteArray &in, qsizetype &pos)
{
    T value{};
    if (pos + qsizetype(sizeof(T)) > in.size())
        return value; // never happens for a buffer written by append()
    std::memcpy(&value, in.constData() + pos, sizeof(T));
    pos += sizeof(T);
    return value;
}

void putText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    put<quint32>(out, quint32(utf8.size()));
    out.append(utf8);
}

QString takeText(const QByteArray &in, qsizetype &pos)
{
    const quint32 len = take<quint32>(in, pos);
    if (pos + qsizetype(len) > in.size())
        return QString();
    QString text = QString::fromUtf8(in.constData() + pos, len);
    pos += len;
    return text;
}

} // namespace

void ProgrammeBuffer::append(const storage::EpgProgrammeRow &row)
{
    quint8 flags = 0;
    if (row.stopUtc.has_value())
        flags |= HasStop;
    if (row.title.isNull())
        flags |= TitleNull;
    if (row.description.has_value())
        flags |= HasDescription;
    put<quint8>(m_data, flags);
    putText(m_data, row.channelId);
    put<qint64>(m_data, row.startUtc);
    if (flags & HasStop)
        put<qint64>(m_data, *row.stopUtc);
    if (!(flags & TitleNull))
        putText(m_data, row.title);
    if (flags & HasDescription)
        putText(m_data, *row.description);
    ++m_count;
}

void ProgrammeBuffer::clear()
{
    m_data = QByteArray();
    m_count = 0;
}

bool ProgrammeBuffer::Reader::next(storage::EpgProgrammeRow &row)
{
    if (m_pos >= m_data.size())
        return false;
    const quint8 flags = take<quint8>(m_data, m_pos);
    row.channelId = takeText(m_data, m_pos);
    row.startUtc = take<qint64>(m_data, m_pos);
    row.stopUtc = (flags & HasStop) ? std::optional<qint64>(take<qint64>(m_data, m_pos)) : std::nullopt;
    if (flags & TitleNull) {
        row.title = QString();
    } else {
        row.title = takeText(m_data, m_pos);
        if (row.title.isNull())
            row.title = QStringLiteral(""); // keep an empty title distinct from an absent one
    }
    row.description =
        (flags & HasDescription) ? std::optional<QString>(takeText(m_data, m_pos)) : std::nullopt;
    return true;
}

} // namespace guide
