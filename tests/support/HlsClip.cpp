/*
 * Makes test HLS clips with ffmpeg and routes their files on an HttpServer. make() derives a
 * folder name from the clip's settings, takes a lock on it, and runs ffmpeg only when that folder
 * holds no playlist yet. The result is built in a ".part" folder and renamed at the end, so the
 * presence of index.m3u8 marks a finished clip. serve() then takes the folder that make()
 * returned.
 */
#include "HlsClip.h"

#include "HttpServer.h"
#include "TestMedia.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace testsupport {

// AES-128 takes a key of exactly 16 bytes, the length of this text; make() writes it to key.bin as
// it stands.
QByteArray HlsClip::key()
{
    return QByteArrayLiteral("lumivex-test-key");
}

// A key frame every 25 pictures at 25 fps is one per second, so whole-second segments can be cut
// at their exact length: 6 seconds in segments of 2 give three. Both sources run without end; the
// "-t" that make() adds stops them.
QStringList HlsClip::pictureAndSound()
{
    return {QStringLiteral("-f"),       QStringLiteral("lavfi"),
            QStringLiteral("-i"),       QStringLiteral("testsrc2=size=320x240:rate=25"),
            QStringLiteral("-f"),       QStringLiteral("lavfi"),
            QStringLiteral("-i"),       QStringLiteral("sine=frequency=440"),
            QStringLiteral("-c:v"),     QStringLiteral("libx264"),
            QStringLiteral("-preset"),  QStringLiteral("ultrafast"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            QStringLiteral("-g"),       QStringLiteral("25"),
            QStringLiteral("-c:a"),     QStringLiteral("aac")};
}

QStringList HlsClip::soundOnly()
{
    return {QStringLiteral("-f"),   QStringLiteral("lavfi"),
            QStringLiteral("-i"),   QStringLiteral("sine=frequency=660"),
            QStringLiteral("-c:a"), QStringLiteral("aac")};
}

QString HlsClip::make() const
{
    const bool mp4 = segments == Segments::FragmentedMp4;
    // Whatever changes the clip's bytes must be in this list, or a changed setting would find the
    // old folder. The key and the fixed arguments below are not in it.
    const QStringList options =
        encoding + QStringList{QString::number(seconds), QString::number(segmentSeconds),
                               QString::number(int(mp4)), QString::number(int(encrypted))};
    // The separator keeps {"ab", "c"} and {"a", "bc"} from hashing alike. Ten hex digits keep the
    // folder name short.
    const QByteArray digest =
        QCryptographicHash::hash(options.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(10);
    const QString folder =
        QStringLiteral("%1/hls-%2-%3").arg(TestMedia::cacheDir(), name, QString::fromLatin1(digest));
    // Held until make() returns, so two test programs wanting the same clip do not build it at
    // once: the second waits here, then finds the playlist.
    QLockFile lock(folder + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    if (!lock.lock()) {
        qWarning() << "hls clip: cannot lock" << folder;
        return {};
    }
    if (QFileInfo::exists(folder + QStringLiteral("/index.m3u8")))
        return folder;
    // Made beside the final name, then renamed: a reader never sees half a clip.
    const QString partial = folder + QStringLiteral(".part");
    // A run that was cut short may have left files here.
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial))
        return {};
    QStringList args = {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                        QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
    args << encoding << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-f")
         << QStringLiteral("hls") << QStringLiteral("-hls_time") << QString::number(segmentSeconds)
         << QStringLiteral("-hls_playlist_type") << QStringLiteral("vod")
         << QStringLiteral("-hls_segment_filename")
         << partial + (mp4 ? QStringLiteral("/seg%d.m4s") : QStringLiteral("/seg%d.ts"));
    if (mp4)
        args << QStringLiteral("-hls_segment_type") << QStringLiteral("fmp4")
             << QStringLiteral("-hls_fmp4_init_filename") << QStringLiteral("init.mp4");
    if (encrypted) {
        QFile keyFile(partial + QStringLiteral("/key.bin"));
        QFile keyInfo(partial + QStringLiteral("/key.info"));
        if (!keyFile.open(QIODevice::WriteOnly) || keyFile.write(key()) != key().size() ||
            !keyInfo.open(QIODevice::WriteOnly))
            return {};
        // Closed before ffmpeg starts, since bytes still in QFile's buffer would be missing from
        // the file it reads.
        keyFile.close();
        // The address the playlist names, then the file ffmpeg reads the key from.
        keyInfo.write("key.bin\n" + keyFile.fileName().toUtf8() + '\n');
        keyInfo.close();
        args << QStringLiteral("-hls_key_info_file") << keyInfo.fileName();
    }
    args << partial + QStringLiteral("/index.m3u8");
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // An ffmpeg that cannot be started also ends here, as waitForFinished() then returns false.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "hls clip: ffmpeg failed for" << name << ffmpeg.readAll();
        QDir(partial).removeRecursively();
        return {};
    }
    // Only ffmpeg needed it, and serve() would route it with the rest.
    QFile::remove(partial + QStringLiteral("/key.info"));
    // The rename fails on an existing target, such as a folder left without its playlist.
    QDir(folder).removeRecursively();
    if (!QDir().rename(partial, folder)) {
        qWarning() << "hls clip: cannot rename" << partial;
        return {};
    }
    return folder;
}

// The prefix is joined to the name as it is, so it must bring its own slash: "/clip/" gives
// "/clip/seg0.ts". Files are listed once, at the call; names that match no suffix below are sent
// as MPEG-TS.
void HlsClip::serve(HttpServer &server, const QString &folder, const QString &pathPrefix)
{
    const QDir dir(folder);
    for (const QString &file : dir.entryList(QDir::Files)) {
        QByteArray type = "video/mp2t";
        if (file.endsWith(QLatin1String(".m3u8")))
            type = "application/vnd.apple.mpegurl";
        else if (file.endsWith(QLatin1String(".mp4")) || file.endsWith(QLatin1String(".m4s")))
            type = "video/mp4";
        else if (file.endsWith(QLatin1String(".bin")))
            type = "application/octet-stream";
        server.route(pathPrefix + file, HttpResponse::file(dir.filePath(file), type));
    }
}

} // namespace testsupport
