/*
 * Checks the text report about a media stream and the worker that makes it from an address. There
 * are two routes to a report: HandMadeContext fills an AVFormatContext without any input and hands
 * it to buildStreamReport, while the other tests let StreamInfoWorker open an address and read its
 * ready signal. One clip, made before the first test, serves those that need real media. The last
 * two tests run the worker in a thread of its own against a stalled server, where the order
 * matters: start, wait for the request, cancel, wait for the thread. In each worker test ready is
 * expected exactly once, with an empty text and false when there is no report.
 */
#include "engine/media/StreamInfoWorker.h"
#include "engine/media/StreamReport.h"
#include "engine/media/WorkerThreads.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrl>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

// Lets an AVRational be held in a QVariant, which the data columns of the frame rate test need.
Q_DECLARE_METATYPE(AVRational)

using testsupport::TestMedia;

namespace {

// A format context filled by hand, for the report's rules on values that the
// clips made here do not carry (long durations, odd aspect ratios, flags).
class HandMadeContext
{
public:
    HandMadeContext()
        : format(avformat_alloc_context())
    {
        // AV_NOPTS_VALUE is FFmpeg's mark for an unknown time. A test that wants a duration
        // overwrites it.
        format->duration = AV_NOPTS_VALUE;
    }
    // Frees the streams, their codec parameters and the metadata along with the context, so the
    // pointers that addVideo and addAudio return must not be freed by a test or used after this.
    ~HandMadeContext() { avformat_free_context(format); }
    // A copy would hold the same pointer and free the context a second time.
    HandMadeContext(const HandMadeContext &) = delete;
    HandMadeContext &operator=(const HandMadeContext &) = delete;

    // The stream belongs to the context; the pointer is returned so that a test can set more
    // fields before it asks for the report. Streams are numbered from 0 in the order they are
    // added.
    AVStream *addVideo(int width, int height)
    {
        AVStream *stream = avformat_new_stream(format, nullptr);
        stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        stream->codecpar->codec_id = AV_CODEC_ID_MPEG2VIDEO;
        stream->codecpar->width = width;
        stream->codecpar->height = height;
        stream->codecpar->format = AV_PIX_FMT_YUV420P;
        return stream;
    }
    AVStream *addAudio()
    {
        AVStream *stream = avformat_new_stream(format, nullptr);
        stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
        stream->codecpar->codec_id = AV_CODEC_ID_MP2;
        stream->codecpar->sample_rate = 48000;
        stream->codecpar->format = AV_SAMPLE_FMT_S16;
        // Gives the default layout for two channels, which the report shows as "2 (stereo)".
        av_channel_layout_default(&stream->codecpar->ch_layout, 2);
        return stream;
    }

    // Builds the text anew on each call, so changes made to the context between two calls show up.
    QString report() const
    {
        return media::buildStreamReport(format, QStringLiteral("http://example.org/x.ts"));
    }
    // The report's lines that start with the label.
    QStringList lines(const QString &label) const
    {
        // The label is escaped and so matched as plain text, and only at the start of a line.
        // Metadata entries are indented by two spaces and are therefore not picked up.
        return report()
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(label)));
    }

    // Owned by this object, and public so that tests can set fields that have no helper.
    AVFormatContext *format;
};

// What one run of the worker left behind. ok is false both when the signal said so and when no
// signal came; readyCount tells the two apart.
struct Run
{
    QString report;
    bool ok = false;
    int readyCount = 0;
};

// Calls run() directly in the test's own thread, so it returns only when the work is over and the
// spy already holds the signal.
Run runWorker(const QString &url)
{
    media::StreamInfoWorker worker(url);
    // Must be connected before run(), which emits during the call.
    QSignalSpy ready(&worker, &media::StreamInfoWorker::ready);
    worker.run();
    Run run;
    run.readyCount = int(ready.size());
    if (!ready.isEmpty()) {
        // Argument 0 is the report and argument 1 the success flag. Only the first signal is read;
        // an extra one shows in readyCount.
        run.report = ready.first().at(0).toString();
        run.ok = ready.first().at(1).toBool();
    }
    return run;
}

} // namespace

// Qt Test calls initTestCase first and then the slots in the order declared. A slot whose name
// ends in _data fills the table for the slot of the same name, which then runs once for each row.
class TestStreamInfoWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goldenReportOfATransportStream();
    void durationText_data();
    void durationText();
    void startTimeLine_data();
    void startTimeLine();
    void aspectRatioOfAnamorphicPicture();
    void rawFrameRateOnlyWhenItDiffers_data();
    void rawFrameRateOnlyWhenItDiffers();
    void dispositionNames_data();
    void dispositionNames();
    void streamHeaders();
    void metadataBlocks();
    void unopenableUrlReportsNothing();
    void refusesLocalFiles();
    void cancelBeforeRunReportsNothing();
    void cancelDuringAStalledOpenReturnsPromptly();
    void cancelDuringAStalledStreamInformationRead();

private:
    // Path of the generated clip: set in initTestCase and only read afterwards.
    QString m_ts;
};

// Makes four seconds of test picture and tone. The golden report below quotes sizes, rates and
// codec names of this clip, so changing an option here can change the expected text. A single
// encoder thread keeps the picture data from depending on the number of processor cores.
void TestStreamInfoWorker::initTestCase()
{
    m_ts = TestMedia::make(QStringLiteral("info-ts"),
                           {QStringLiteral("-f"),
                            QStringLiteral("lavfi"),
                            QStringLiteral("-i"),
                            QStringLiteral("testsrc2=size=640x360:rate=25"),
                            QStringLiteral("-f"),
                            QStringLiteral("lavfi"),
                            QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=440:sample_rate=48000"),
                            QStringLiteral("-t"),
                            QStringLiteral("4"),
                            QStringLiteral("-c:v"),
                            QStringLiteral("libx264"),
                            QStringLiteral("-threads"),
                            QStringLiteral("1"),
                            QStringLiteral("-preset"),
                            QStringLiteral("veryfast"),
                            QStringLiteral("-profile:v"),
                            QStringLiteral("main"),
                            QStringLiteral("-pix_fmt"),
                            QStringLiteral("yuv420p"),
                            QStringLiteral("-g"),
                            QStringLiteral("25"),
                            QStringLiteral("-c:a"),
                            QStringLiteral("aac"),
                            QStringLiteral("-b:a"),
                            QStringLiteral("96k"),
                            QStringLiteral("-ac"),
                            QStringLiteral("2"),
                            QStringLiteral("-metadata:s:a:0"),
                            QStringLiteral("language=eng")},
                           QStringLiteral("ts"));
    // When this fails, Qt Test runs none of the test functions, so they need not check the path
    // again.
    QVERIFY(!m_ts.isEmpty());
}

// Compares the report as a whole, so a change in wording, order, alignment or blank lines fails
// here. Duration and bit rates come from the encoded clip and can move with another encoder build.
void TestStreamInfoWorker::goldenReportOfATransportStream()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/live/alice/s3cret/42.ts"),
                 testsupport::HttpResponse::file(m_ts, "video/mp2t"));
    testsupport::LogCapture capture;
    // The address holds two path parts and a token that must be masked, while the file name stays
    // readable.
    const Run run = runWorker(server.url(QStringLiteral("/live/alice/s3cret/42.ts?token=abc")).toString());
    QCOMPARE(run.readyCount, 1);
    QVERIFY(run.ok);

    // The port is the one part that differs from run to run, so it is filled in through %1.
    const QString expected =
        QStringLiteral("Stream information\n"
                       "==================\n"
                       "URL:           http://127.0.0.1:%1/live/***/***/42.ts?token=***\n"
                       "Container:     MPEG-TS (MPEG-2 Transport Stream) (mpegts)\n"
                       "Duration:      00:00:04.021\n"
                       "Start time:    1.459 s\n"
                       "Overall rate:  875 kb/s\n"
                       "Streams:       2\n"
                       "\n"
                       "---- Stream #0 : VIDEO  (id 0x100) ----\n"
                       "Codec:         h264 [H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10] (profile Main)\n"
                       "Level:         30\n"
                       "Resolution:    640x360\n"
                       "Aspect ratio:  16:9  (SAR 1:1)\n"
                       "Pixel format:  yuv420p\n"
                       "Frame rate:    25.000 fps\n"
                       "Color:         unknown / unknown / unknown (unknown)\n"
                       "Disposition:   none\n"
                       "\n"
                       "---- Stream #1 : AUDIO  (id 0x101) ----\n"
                       "Codec:         aac [AAC (Advanced Audio Coding)] (profile LC)\n"
                       "Channels:      2 (stereo)\n"
                       "Sample rate:   48000 Hz\n"
                       "Sample format: fltp\n"
                       "Bitrate:       98 kb/s\n"
                       "Language:      eng\n"
                       "Disposition:   none\n"
                       "Metadata:\n"
                       "  language: eng\n")
            .arg(server.port());
    QCOMPARE(run.report, expected);
    // The credentials reach neither the report nor the log.
    QVERIFY(!capture.messages().join('\n').contains(QStringLiteral("s3cret")));
}

void TestStreamInfoWorker::durationText_data()
{
    QTest::addColumn<qint64>("microseconds");
    QTest::addColumn<QString>("text");

    // 5525.12 s is 3600 s for the hour, 1920 s for 32 minutes and 5.12 s left over.
    QTest::newRow("an hour and a half") << qint64(5525120000) << "01:32:05.120";
    // Hours do not wrap into days and may take more than two digits: 360000 s is 100 h.
    QTest::newRow("a hundred hours") << qint64(360000) * 1000000 << "100:00:00.000";
    // 0.999 ms shows as 1 ms, so the value is rounded and not cut off.
    QTest::newRow("under a second") << qint64(999) << "00:00:00.001";
    QTest::newRow("a minute exactly") << qint64(60000000) << "00:01:00.000";
    // A length of zero counts as unknown, just like the unset mark in the next row.
    QTest::newRow("none") << qint64(0) << "live / unknown";
    QTest::newRow("unset") << qint64(AV_NOPTS_VALUE) << "live / unknown";
}

void TestStreamInfoWorker::durationText()
{
    QFETCH(qint64, microseconds);
    QFETCH(QString, text);
    // The helper and the report's line are held to the same text, so the two cannot drift apart.
    QCOMPARE(media::reportDuration(microseconds), text);

    HandMadeContext context;
    context.format->duration = microseconds;
    QCOMPARE(context.lines(QStringLiteral("Duration:")),
             QStringList{QStringLiteral("Duration:      ") + text});
}

void TestStreamInfoWorker::startTimeLine_data()
{
    QTest::addColumn<qint64>("microseconds");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("1.4 s") << qint64(1400000) << QStringList{"Start time:    1.400 s"};
    // The start time stays in seconds however large it is, unlike the duration: ten hours and 1.4
    // s gives 36001.400.
    QTest::newRow("hours in") << qint64(36001400000) << QStringList{"Start time:    36001.400 s"};
    QTest::newRow("negative") << qint64(-500000) << QStringList{"Start time:    -0.500 s"};
    // An empty list means that the line is missing altogether. Zero and unset both drop it, while
    // the negative value above is kept.
    QTest::newRow("zero") << qint64(0) << QStringList{};
    QTest::newRow("unset") << qint64(AV_NOPTS_VALUE) << QStringList{};
}

void TestStreamInfoWorker::startTimeLine()
{
    QFETCH(qint64, microseconds);
    QFETCH(QStringList, lines);
    HandMadeContext context;
    context.format->start_time = microseconds;
    QCOMPARE(context.lines(QStringLiteral("Start time:")), lines);
}

void TestStreamInfoWorker::aspectRatioOfAnamorphicPicture()
{
    HandMadeContext context;
    AVStream *pal = context.addVideo(720, 576);
    // The shape shown is the picture size times the sample ratio: 720 x 64 to 576 x 45 is 46080 to
    // 25920, which reduces to 16:9.
    pal->codecpar->sample_aspect_ratio = AVRational{64, 45};
    AVStream *square = context.addVideo(1920, 1080);
    square->codecpar->sample_aspect_ratio = AVRational{0, 1}; // unknown: no line
    QCOMPARE(context.lines(QStringLiteral("Aspect ratio:")),
             QStringList{QStringLiteral("Aspect ratio:  16:9  (SAR 64:45)")});
    // The resolution stays the stored size in pixels and is not stretched by the sample ratio.
    QCOMPARE(
        context.lines(QStringLiteral("Resolution:")),
        (QStringList{QStringLiteral("Resolution:    720x576"), QStringLiteral("Resolution:    1920x1080")}));
}

void TestStreamInfoWorker::rawFrameRateOnlyWhenItDiffers_data()
{
    QTest::addColumn<AVRational>("average");
    QTest::addColumn<AVRational>("raw");
    QTest::addColumn<QStringList>("lines");

    // The raw rate is added in brackets when it is known and differs from the average.
    QTest::newRow("25 from 50") << AVRational{25, 1} << AVRational{50, 1}
                                << QStringList{"Frame rate:    25.000 fps  (raw 50.000 fps)"};
    QTest::newRow("same rate") << AVRational{25, 1} << AVRational{25, 1}
                               << QStringList{"Frame rate:    25.000 fps"};
    // 30000/1001 is 29.97003 and 2997/100 is 29.97. The gap of 0.00003 is too small to mention.
    QTest::newRow("within 0.01") << AVRational{30000, 1001} << AVRational{2997, 100}
                                 << QStringList{"Frame rate:    29.970 fps"};
    // A raw rate of 0 means unknown and is not reported as a difference.
    QTest::newRow("no raw rate") << AVRational{24, 1} << AVRational{0, 1}
                                 << QStringList{"Frame rate:    24.000 fps"};
    // 0/0 has no value. The raw rate does not stand in for a missing average, so the whole line is
    // dropped.
    QTest::newRow("no average") << AVRational{0, 0} << AVRational{50, 1} << QStringList{};
}

void TestStreamInfoWorker::rawFrameRateOnlyWhenItDiffers()
{
    QFETCH(AVRational, average);
    QFETCH(AVRational, raw);
    QFETCH(QStringList, lines);
    HandMadeContext context;
    AVStream *stream = context.addVideo(640, 360);
    stream->avg_frame_rate = average;
    stream->r_frame_rate = raw;
    QCOMPARE(context.lines(QStringLiteral("Frame rate:")), lines);
}

void TestStreamInfoWorker::dispositionNames_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");

    QTest::newRow("default and forced")
        << (AV_DISPOSITION_FORCED | AV_DISPOSITION_DEFAULT) << "default, forced";
    // The names follow an order of the report's own, not that of the flag bits: forced (0x40)
    // comes before comment (0x8).
    QTest::newRow("every named flag")
        << (AV_DISPOSITION_KARAOKE | AV_DISPOSITION_LYRICS | AV_DISPOSITION_COMMENT |
            AV_DISPOSITION_VISUAL_IMPAIRED | AV_DISPOSITION_HEARING_IMPAIRED | AV_DISPOSITION_FORCED |
            AV_DISPOSITION_DEFAULT)
        << "default, forced, hearing impaired, visual impaired, comment, lyrics, karaoke";
    // Flags that the report has no name for are left out silently, so this stream reads like one
    // without flags.
    QTest::newRow("only unnamed flags") << (AV_DISPOSITION_DUB | AV_DISPOSITION_ATTACHED_PIC) << "none";
    QTest::newRow("no flag") << 0 << "none";
}

void TestStreamInfoWorker::dispositionNames()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    HandMadeContext context;
    context.addAudio()->disposition = flags;
    QCOMPARE(context.lines(QStringLiteral("Disposition:")),
             QStringList{QStringLiteral("Disposition:   ") + text});
}

void TestStreamInfoWorker::streamHeaders()
{
    HandMadeContext context;
    context.addVideo(640, 360)->id = 0x1e1;
    context.addAudio(); // id 0: no id part
    // There is no helper for this type, so the stream is added to the context directly. The
    // context still owns it.
    AVStream *subtitles = avformat_new_stream(context.format, nullptr);
    subtitles->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
    subtitles->codecpar->codec_id = AV_CODEC_ID_DVB_SUBTITLE;
    subtitles->codecpar->level = 0; // a known level is shown, even 0
    AVStream *unknown = avformat_new_stream(context.format, nullptr);
    // A stream of unknown type is still numbered and counted, with "?" in place of a type name.
    unknown->codecpar->codec_type = AVMEDIA_TYPE_UNKNOWN;

    const QStringList headers = context.lines(QStringLiteral("---- "));
    QCOMPARE(headers, (QStringList{"---- Stream #0 : VIDEO  (id 0x1e1) ----", "---- Stream #1 : AUDIO ----",
                                   "---- Stream #2 : SUBTITLE ----", "---- Stream #3 : ? ----"}));
    // Subtitle streams have no type-specific lines; the level shows when known.
    const QString report = context.report();
    // Takes what follows "---- Stream #2" and cuts it at the next blank line. The separators
    // themselves are dropped, so the block starts with " : SUBTITLE".
    const QString subtitleBlock =
        report.section(QStringLiteral("---- Stream #2"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QCOMPARE(subtitleBlock, QStringLiteral(" : SUBTITLE ----\n"
                                           "Codec:         dvb_subtitle [DVB subtitles]\n"
                                           "Level:         0\n"
                                           "Disposition:   none"));
    QCOMPARE(context.lines(QStringLiteral("Level:")).size(), 1); // the others are unknown (-99)
    // Four streams but one line: only the audio stream lists channels.
    QCOMPARE(context.lines(QStringLiteral("Channels:")),
             QStringList{QStringLiteral("Channels:      2 (stereo)")});
    QCOMPARE(context.lines(QStringLiteral("Streams:")), QStringList{QStringLiteral("Streams:       4")});
    QVERIFY(context.lines(QStringLiteral("Container:")).isEmpty()); // no input format identified
}

void TestStreamInfoWorker::metadataBlocks()
{
    HandMadeContext bare;
    bare.addAudio();
    // No container metadata: no block and no blank line but the header's own.
    QVERIFY(!bare.report().contains(QStringLiteral("Format metadata:")));
    QVERIFY(bare.report().contains(QStringLiteral("Streams:       1\n\n---- Stream #0")));

    HandMadeContext context;
    av_dict_set(&context.format->metadata, "service_name", "News 24", 0);
    // An entry with an empty value is still listed, which leaves a space after its colon.
    av_dict_set(&context.format->metadata, "encoder", "", 0);
    AVStream *audio = context.addAudio();
    // The key is in capitals on purpose: the Language line finds it whatever its case, while the
    // metadata block prints it as stored.
    av_dict_set(&audio->metadata, "LANGUAGE", "deu", 0);
    av_dict_set(&audio->metadata, "title", "Stereo", 0);
    const QString report = context.report();
    QVERIFY2(report.contains(QStringLiteral("Streams:       1\n"
                                            "\n"
                                            "Format metadata:\n"
                                            "  service_name: News 24\n"
                                            "  encoder: \n"
                                            "\n"
                                            "---- Stream #0 : AUDIO ----\n")),
             qPrintable(report));
    // The only stream's block closes the report, so the end of the text can be compared. Language
    // and title appear twice, on lines of their own and again in the list of metadata.
    QVERIFY2(report.endsWith(QStringLiteral("Language:      deu\n"
                                            "Title:         Stereo\n"
                                            "Disposition:   none\n"
                                            "Metadata:\n"
                                            "  LANGUAGE: deu\n"
                                            "  title: Stereo\n")),
             qPrintable(report));
}

void TestStreamInfoWorker::unopenableUrlReportsNothing()
{
    const QString url =
        QStringLiteral("http://127.0.0.1:%1/live/alice/s3cret/7.ts").arg(testsupport::closedLoopbackPort());
    testsupport::LogCapture capture;
    const Run run = runWorker(url);
    QCOMPARE(run.readyCount, 1);
    QVERIFY(!run.ok);
    QVERIFY(run.report.isEmpty());
    const QStringList failed =
        capture.messages(QStringLiteral("player")).filter(QStringLiteral("stream info open failed"));
    // One failed open leaves exactly one line in the log.
    QCOMPARE(failed.size(), 1);
    // FFmpeg reads through the player's relay, which could not reach the
    // server and answered so.
    QVERIFY2(
        QRegularExpression(
            QStringLiteral(
                "^stream info open failed url=http://127\\.0\\.0\\.1:\\d+/live/\\*\\*\\*/\\*\\*\\*/7\\.ts "
                "err=\"Server returned 5XX Server Error reply\"$"))
            .match(failed.first())
            .hasMatch(),
        qPrintable(failed.first()));
}

void TestStreamInfoWorker::refusesLocalFiles()
{
    // The same existing clip is tried as a plain path and as a file URL, so a refusal cannot come
    // from a missing or unreadable file.
    for (const QString &url : {m_ts, QUrl::fromLocalFile(m_ts).toString()}) {
        // A new capture for each round, so the first round's log line cannot satisfy the check in
        // the second.
        testsupport::LogCapture capture;
        const Run run = runWorker(url);
        QCOMPARE(run.readyCount, 1);
        QVERIFY(!run.ok);
        QVERIFY(run.report.isEmpty());
        QVERIFY(capture.contains(QStringLiteral("stream info open failed")));
    }
}

void TestStreamInfoWorker::cancelBeforeRunReportsNothing()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.ts"), testsupport::HttpResponse::file(m_ts, "video/mp2t"));
    media::StreamInfoWorker worker(server.url(QStringLiteral("/clip.ts")).toString());
    // The request is remembered: run() starts only later and must still give up.
    worker.requestCancel();
    QSignalSpy ready(&worker, &media::StreamInfoWorker::ready);
    // Has to be set before the message is logged, and the test also fails if the message never
    // comes. The quoted error is FFmpeg's text for AVERROR_EXIT, so the open was broken off and
    // did not fail for another reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^stream info open failed .* err=\"Immediate exit requested\"$")));
    worker.run();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(0).toString(), QString());
    QCOMPARE(ready.first().at(1).toBool(), false);
    // The worker gave up before anything reached the server.
    QCOMPARE(server.requestCount(), 0);
}

void TestStreamInfoWorker::cancelDuringAStalledOpenReturnsPromptly()
{
    testsupport::HttpServer server;
    testsupport::HttpResponse silent;
    silent.neverAnswer = true;
    server.route(QStringLiteral("/stalled.ts"), silent);

    // A QPointer turns null when its object is deleted, which is how the last check sees that the
    // worker is gone. The test never deletes it itself.
    QPointer<media::StreamInfoWorker> worker =
        new media::StreamInfoWorker(server.url(QStringLiteral("/stalled.ts")).toString());
    // Connected before the thread starts, so the signal cannot be missed.
    QSignalSpy ready(worker.data(), &media::StreamInfoWorker::ready);
    QThread *thread = media::startWorkerThread(worker.data(), &media::StreamInfoWorker::ready);
    // Makes sure that the open is under way when the cancel comes. Without this wait the test
    // could end up repeating the case of a cancel before run().
    QVERIFY(server.waitForRequests(1, 10000));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^stream info open failed ")));
    // Called from the test's thread while the worker's thread is blocked in run(). A queued call
    // would not be delivered until run() had returned.
    worker->requestCancel();
    // Without the cancel the open would wait for the server for ever.
    QVERIFY(thread->wait(QDeadlineTimer(1000)));
    // The thread has ended, so no further signal can come from run() and the count is final.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(1).toBool(), false);
    QVERIFY(ready.first().at(0).toString().isEmpty());
    // The deletion need not be complete when the thread ends, so this keeps handling events until
    // the pointer is null.
    QTRY_VERIFY(worker.isNull());
}

void TestStreamInfoWorker::cancelDuringAStalledStreamInformationRead()
{
    // The opening finds the container in the first bytes; reading the stream
    // information wants more, and the server stops sending.
    testsupport::HttpServer server;
    testsupport::HttpResponse stalled = testsupport::HttpResponse::file(m_ts, "video/mp2t");
    // The clip is about 440 kB (875 kb/s for 4.021 s), so the server holds back most of it.
    stalled.stallAfterBytes = 60000;
    server.route(QStringLiteral("/stalled.ts"), stalled);

    // In place before the thread starts, because the checks at the end are for lines that must not
    // appear in the whole run.
    testsupport::LogCapture capture;
    QPointer<media::StreamInfoWorker> worker =
        new media::StreamInfoWorker(server.url(QStringLiteral("/stalled.ts")).toString());
    QSignalSpy ready(worker.data(), &media::StreamInfoWorker::ready);
    QThread *thread = media::startWorkerThread(worker.data(), &media::StreamInfoWorker::ready);
    QVERIFY(server.waitForRequests(1, 10000));
    // The wait is meant to time out. A worker that made do with the first 60000 bytes would have
    // finished by now and would fail here.
    QVERIFY(!thread->wait(QDeadlineTimer(500))); // blocked on the stalled read

    worker->requestCancel();
    QVERIFY(thread->wait(QDeadlineTimer(1000)));
    QCOMPARE(ready.size(), 1);
    // What had been read before the cancel is not handed out as a partial report.
    QCOMPARE(ready.first().at(0).toString(), QString());
    QCOMPARE(ready.first().at(1).toBool(), false);
    // The opening had succeeded: the cancel ended the stream-information read.
    QVERIFY(!capture.contains(QStringLiteral("stream info open failed")));
    // Nor is the cancel logged as a poor read of the stream information.
    QVERIFY(!capture.contains(QStringLiteral("find_stream_info degraded")));
    QTRY_VERIFY(worker.isNull());
}

// A QCoreApplication is enough, as nothing here shows a window.
QTEST_GUILESS_MAIN(TestStreamInfoWorker)
#include "tst_streaminfoworker.moc"
