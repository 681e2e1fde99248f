#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

namespace player {

// Audio and subtitle delays per stream (keyed by the stream's URL), kept in
// memory while the program runs. Process-wide; used on the GUI thread, where
// `changed` is emitted synchronously. The controller applies the delays of its
// current stream one second after the last change.
class TrackDelayStore : public QObject
{
    Q_OBJECT

public:
    static TrackDelayStore &instance();

    int audioMs(const QString &key) const;
    int subtitleMs(const QString &key) const;
    // Store a delay; emits changed(key) when the value differs. An empty key
    // is ignored.
    void setAudioMs(const QString &key, int ms);
    void setSubtitleMs(const QString &key, int ms);
    // Forget one stream's delays; emits changed(key) when there were any.
    void clear(const QString &key);
    // Forget every stream's delays, silently.
    void clearAll();

signals:
    void changed(const QString &key);

private:
    TrackDelayStore() = default;

    QHash<QString, QPair<int, int>> m_delays; // key -> (audio ms, subtitle ms)
};

} // namespace player
