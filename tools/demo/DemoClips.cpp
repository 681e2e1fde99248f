#include "DemoClips.h"

#include "support/TestMedia.h"

#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace demo::clips {

namespace {

const QString kBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString kMono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// Values inside a filter graph: ':' and '\'' and '\\' are separators there.
QString filterValue(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    out.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return out;
}

QString fontOption(const QString &file)
{
    // Without the font file ffmpeg finds a face through fontconfig.
    return QFile::exists(file) ? QStringLiteral("fontfile=%1:").arg(filterValue(file)) : QString();
}

// The label goes through a file: no text of a catalogue has to survive the
// escaping rules of a filter graph.
QString labelFile(const QString &label)
{
    const QByteArray utf8 = label.toUtf8();
    const QString path =
        QStringLiteral("%1/demo-label-%2.txt")
            .arg(testsupport::TestMedia::cacheDir(),
                 QString::fromLatin1(
                     QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex().left(12)));
    if (!QFile::exists(path)) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(utf8);
            file.commit();
        }
    }
    return path;
}

QStringList recipe(int streamId, const QString &label, int seconds)
{
    const QColor band = QColor::fromHsv((streamId * 47) % 360, 160, 170);
    const int tone = 220 + (streamId % 16) * 40;
    // A white square runs along the bars: the picture moves everywhere, not
    // only in the clock's digits.
    const QString filters =
        QStringLiteral("[0:v][2:v]overlay=x='mod(t*150,W-w)':y=H*0.62-h-6,"
                       "drawbox=x=0:y=ih*0.62:w=iw:h=ih*0.38:color=0x%1:t=fill,"
                       "drawtext=%2textfile=%3:fontcolor=white:fontsize=24:x=(w-tw)/2:y=h*0.67,"
                       "drawtext=%4text='%{pts\\:hms}':fontcolor=white:fontsize=22:x=(w-tw)/2:y=h*0.84[v]")
            .arg(band.name().mid(1), fontOption(kBold), filterValue(labelFile(label)), fontOption(kMono));
    return {QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("smptehdbars=size=480x270:rate=25"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(tone),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("color=c=white:size=36x36:rate=25"),
            QStringLiteral("-filter_complex"),
            filters,
            QStringLiteral("-map"),
            QStringLiteral("[v]"),
            QStringLiteral("-map"),
            QStringLiteral("1:a"),
            QStringLiteral("-t"),
            QString::number(seconds),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("ultrafast"),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"),
            QStringLiteral("-g"),
            QStringLiteral("25"),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("48k")};
}

} // namespace

QString live(int streamId, const QString &label)
{
    return testsupport::TestMedia::make(QStringLiteral("demo-live-%1").arg(streamId),
                                        recipe(streamId, label, 12), QStringLiteral("ts"));
}

QString onDemand(int streamId, const QString &label)
{
    return testsupport::TestMedia::make(
        QStringLiteral("demo-vod-%1").arg(streamId),
        recipe(streamId, label, 30) + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart")},
        QStringLiteral("mp4"));
}

} // namespace demo::clips
