#pragma once

#include <QString>
#include <QStringView>

namespace xtreamcodes {

// A JSON path that is only written out when a warning needs it. Mappers walk
// lists of hundreds of thousands of objects; building "$[123].stream_id" for
// every field read would cost more than the reading itself.
//
// A path is a root text, or a parent path plus a member key or a list index.
// It refers to its parent and key by address: keep both alive while the path
// is in use (they are locals of the calling mapper).
class JsonPath
{
public:
    JsonPath(const QString &root)
        : m_root(root)
    {} // NOLINT(google-explicit-constructor)
    JsonPath(const JsonPath &parent, QStringView key)
        : m_parent(&parent)
        , m_key(key)
    {}
    JsonPath(const JsonPath &parent, qsizetype index)
        : m_parent(&parent)
        , m_index(index)
    {}

    QString toString() const;

private:
    void appendTo(QString &out) const;

    const JsonPath *m_parent = nullptr;
    QString m_root;
    QStringView m_key;
    qsizetype m_index = -1;
};

} // namespace xtreamcodes
