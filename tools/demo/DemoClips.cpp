/*
 * Builds ffmpeg command lines for a fixed set of clips, runs those whose output is absent and maps
 * stream ids onto the results. The constructor works out each clip's arguments and path once; the
 * lists do not change afterwards, so worker threads and lookups read them without a lock.
 * prepare() sends the missing clips to make(), which guards each file against other programs.
 * Throughout, a clip counts as made when its final file is not empty, so that name must never hold
 * unfinished output.
 */
#include "DemoClips.h"

#include <QAtomicInt>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QProcess>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace demo {

namespace {

// The bold face draws the label and the fixed-width one the clock, whose centred text would
// otherwise shift as its digits change.
const QString kBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString kMono = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

// Values inside a filter graph: ':' and '\'' and '\\' are separators there.
QString filterValue(const QString &text)
{
    // Backslashes have to be doubled first; done later, this would also double the ones added
    // before ':' and the quote. "a:b" becomes "a\:b".
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    out.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return out;
}

// The result ends in ':' so the next drawtext option can follow directly, and an empty result
// leaves the filter valid. It is part of the recipe, so installing the font later changes the
// digest and leads to new clips.
QString fontOption(const QString &file)
{
    // Without the font file ffmpeg finds a face through fontconfig.
    return QFile::exists(file) ? QStringLiteral("fontfile=%1:").arg(filterValue(file)) : QString();
}

// The separator keeps argument borders in the digest: "ab","c" and "a","bc" hash differently. The
// arguments contain the label file's absolute path, so moving the folder also changes the clip
// names.
QString digestOf(const QStringList &arguments)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(arguments.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(10));
}

// The picture is still but for the clock and the square: the bars are drawn
// once a second and repeated, which keeps a 3-minute clip cheap to make.
QStringList recipe(int variant, int fps, const QString &labelFile, int seconds)
{
    // Variants 0 to 6 give the hues 200, 283, 6, 89, 172, 255 and 338, and tones from 330 to 990
    // Hz in steps of 110, so no two clips look or sound alike.
    const QColor band = QColor::fromHsv((variant * 83 + 200) % 360, 160, 170);
    const int tone = 330 + variant * 110;
    // The square is 36 px wide in a 480 px frame, so it crosses 444 px at 150 px a second and
    // starts over about every 3 seconds. The values go in through one arg() call, so a percent
    // sign in a path is not taken for a later placeholder.
    const QString filters =
        QStringLiteral("[0:v]fps=%1[bg];"
                       "[bg][2:v]overlay=x='mod(t*150,W-w)':y=H*0.62-h-6:shortest=1,"
                       "drawbox=x=0:y=ih*0.62:w=iw:h=ih*0.38:color=0x%2:t=fill,"
                       "drawtext=%3textfile=%4:fontcolor=white:fontsize=24:x=(w-tw)/2:y=h*0.67,"
                       "drawtext=%5text='%{pts\\:hms}':fontcolor=white:fontsize=22:x=(w-tw)/2:y=h*0.84[v]")
            .arg(QString::number(fps), band.name().mid(1), fontOption(kBold), filterValue(labelFile),
                 fontOption(kMono));
    // The order of the inputs matters: the filter graph and the maps address the bars as 0, the
    // tone as 1 and the square as 2. A keyframe interval equal to the frame rate puts a keyframe
    // at least once a second, which keeps seeking and joining quick.
    return {QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("smptehdbars=size=480x270:rate=1"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(tone),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("color=c=white:size=36x36:rate=%1").arg(fps),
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
            QString::number(fps),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("48k")};
}

} // namespace

DemoClips::DemoClips(const QString &folder)
    : m_folder(QDir(folder).absolutePath())
{
    // The folder must exist first, since building the clips below already writes their label files
    // into it.
    QDir().mkpath(m_folder);
    for (int i = 0; i < kLiveVariants; ++i)
        m_live.append(liveClip(i));
    for (int i = 0; i < kOnDemandVariants; ++i)
        m_onDemand.append(onDemandClip(i));
}

QString DemoClips::labelFile(const QString &label) const
{
    // The label goes through a file: no text has to survive the escaping
    // rules of a filter graph.
    const QByteArray utf8 = label.toUtf8();
    const QString path =
        QStringLiteral("%1/label-%2.txt")
            .arg(m_folder, QString::fromLatin1(
                               QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex().left(12)));
    // A file that does not exist reports size 0 and is written. QSaveFile replaces the target on
    // commit, so another program's ffmpeg does not read half a label.
    if (QFileInfo(path).size() != utf8.size()) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(utf8);
            file.commit();
        }
    }
    return path;
}

DemoClips::Clip DemoClips::liveClip(int variant) const
{
    Clip clip;
    // Variants count from 0, labels and file names from 1: variant 0 is "live 1" in
    // live-1-<digest>.ts.
    clip.arguments = recipe(variant, 25, labelFile(QStringLiteral("Lumivex demo - live %1").arg(variant + 1)),
                            kLiveSeconds);
    clip.path =
        QStringLiteral("%1/live-%2-%3.ts").arg(m_folder).arg(variant + 1).arg(digestOf(clip.arguments));
    return clip;
}

DemoClips::Clip DemoClips::onDemandClip(int variant) const
{
    // Shifting by kLiveVariants keeps films off the live colours and tones: film 1 uses recipe 4,
    // with hue 172 and 770 Hz. The extra flag is added before the digest is taken, so it counts as
    // part of the recipe.
    Clip clip;
    clip.arguments =
        recipe(variant + kLiveVariants, 15,
               labelFile(QStringLiteral("Lumivex demo - film %1").arg(variant + 1)), kOnDemandSeconds) +
        QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart")};
    clip.path =
        QStringLiteral("%1/film-%2-%3.mp4").arg(m_folder).arg(variant + 1).arg(digestOf(clip.arguments));
    return clip;
}

QList<DemoClips::Clip> DemoClips::all() const
{
    // The long ones first: they take the most time, started at once.
    return m_onDemand + m_live;
}

int DemoClips::missing() const
{
    int count = 0;
    // QFileInfo gives size 0 for an absent file, so absent and empty clips both count.
    for (const Clip &clip : all())
        count += QFileInfo(clip.path).size() > 0 ? 0 : 1;
    return count;
}

bool DemoClips::make(const Clip &clip)
{
    QLockFile lock(clip.path + QStringLiteral(".lock"));
    // A busy machine may take minutes over a clip another program makes.
    lock.setStaleLockTime(600000);
    if (!lock.lock()) {
        qWarning("demo clips: cannot lock %s", qPrintable(clip.path));
        return false;
    }
    // Tested again under the lock, because another program may have finished this clip during the
    // wait.
    if (QFileInfo(clip.path).size() > 0)
        return true;
    // Written beside the final name, then renamed: a reader never sees half a clip.
    const QString partial = clip.path + QStringLiteral(".part.") + QFileInfo(clip.path).suffix();
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // ffmpeg picks the container from the output's extension, so the partial name repeats it, as
    // in "x.ts.part.ts". The -y option overwrites a partial file left by an interrupted run.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                             QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")} +
                     clip.arguments + QStringList{partial});
    // Waits without a time limit. It also returns false when the program could not start, which
    // the message below tells apart from a failed encode.
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        qWarning("demo clips: ffmpeg failed for %s: %s", qPrintable(clip.path),
                 ffmpeg.error() == QProcess::FailedToStart ? "ffmpeg is not installed"
                                                           : ffmpeg.readAll().constData());
        QFile::remove(partial);
        return false;
    }
    // QFile::rename does not overwrite, so an empty file under the final name has to go first. The
    // lock is held until the function returns.
    QFile::remove(clip.path);
    return QFile::rename(partial, clip.path);
}

bool DemoClips::prepare(const Progress &progress) const
{
    QList<Clip> todo;
    for (const Clip &clip : all()) {
        if (QFileInfo(clip.path).size() <= 0)
            todo.append(clip);
    }
    if (todo.isEmpty())
        return true;
    QAtomicInt made = 0;
    QAtomicInt failed = 0;
    QMutex report;
    const int total = int(todo.size());
    // A pool of its own limits the work to three ffmpeg processes at a time and leaves the global
    // pool free.
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    // The call blocks until the last clip is done, which keeps the locals captured by reference
    // alive for the workers.
    QtConcurrent::blockingMap(&pool, todo, [&](const Clip &clip) {
        if (!make(clip))
            failed.fetchAndAddRelaxed(1);
        // Failed clips count too, so the progress reaches the total; the return value alone
        // reports failure.
        const int done = made.fetchAndAddRelaxed(1) + 1;
        if (progress) {
            // Keeps two workers from running the callback at once, so it needs no locking against
            // itself.
            QMutexLocker lock(&report);
            progress(done, total);
        }
    });
    return failed.loadRelaxed() == 0;
}

QString DemoClips::live(int streamId) const
{
    // The remainder always falls inside the list, so at() is in range, and an id keeps its clip:
    // 2403 % 4 is 3, the clip labelled "live 4".
    const QString &path = m_live.at(std::abs(streamId) % kLiveVariants).path;
    return QFileInfo(path).size() > 0 ? path : QString();
}

QString DemoClips::onDemand(int streamId) const
{
    // The same mapping over three films: 2403 % 3 is 0, so that id plays "film 1".
    const QString &path = m_onDemand.at(std::abs(streamId) % kOnDemandVariants).path;
    return QFileInfo(path).size() > 0 ? path : QString();
}

} // namespace demo
