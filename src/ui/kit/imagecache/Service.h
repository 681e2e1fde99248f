#pragma once

#include <QObject>
#include <QString>

namespace imagecache {

// The shared image service. For now it only remembers which playlist is open,
// so that image fetches can use that playlist's request profile (User-Agent,
// time-out, certificate policy). GUI thread only.
class Service : public QObject
{
    Q_OBJECT
public:
    static Service *instance();

    // The playlist whose request profile later image fetches use; an empty
    // text when no playlist is open. A refused identifier clears it.
    void setActivePlaylist(const QString &publicId);
    QString activePlaylist() const { return m_activePlaylist; }

Q_SIGNALS:
    void activePlaylistChanged(const QString &publicId);

private:
    Service() = default;

    QString m_activePlaylist;
};

} // namespace imagecache
