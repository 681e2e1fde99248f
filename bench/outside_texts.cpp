// Outside texts of megabytes on their way to the window: an M3U playlist of
// 12 one-megabyte titles read, the live list's rows painted with names of
// 1 MB and 4 MB that no reader has cut, and the message dialog laid out with
// a provider's message of 1 MB and 4 MB. For comparison, one line elided
// from a whole 1 MB name, as every row did before it was bounded.
#include "kit/draw/LayoutBound.h"
#include "kit/fonts/TypeScale.h"
#include "kit/layers/MessageDialog.h"
#include "session/m3u/Parser.h"
#include "ui/pages/live/LiveChannelDelegate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <cstdio>

namespace {

void report(const char *name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
    // Flushed after each figure, because stdout into a pipe or file is block-buffered and a crash
    // in a later case would lose the figures already measured.
    std::fflush(stdout);
}

QString longName(int n, qsizetype chars)
{
    QString name = QStringLiteral("Channel %1 ").arg(n);
    // The filler makes up what the prefix leaves: for n = 1 "Channel 1 " takes 10 characters, so a
    // name of 1,000,000 gets 999,990 of them.
    name += QString(chars - name.size(), u'x');
    return name;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, since its constructor picks the platform plug-in; a
    // platform named by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr qsizetype kMB = 1000 * 1000;
    QElapsedTimer clock;

    QByteArray m3u = "#EXTM3U\n";
    for (int n = 1; n <= 12; ++n)
        m3u += "#EXTINF:-1 group-title=\"News\"," + longName(n, kMB).toUtf8() + "\nhttp://127.0.0.1:9/" +
               QByteArray::number(n) + ".ts\n";
    // Started once the playlist text is built, so the figure covers parsing alone.
    clock.start();
    const playlist::Playlist parsed = playlist::Parser::parseUtf8Chunks({m3u});
    report("m3u 12 titles of 1 MB, read", double(clock.nsecsElapsed()) / 1e6, "ms");
    report("m3u 12 titles of 1 MB, longest title kept", double(parsed.channels.first().title.size()),
           "chars");

    for (const int mb : {1, 4}) {
        QListWidget list;
        list.resize(420, 12 * xui::LiveChannelDelegate::kRowHeight);
        // setItemDelegate() takes no ownership, so the list is made the delegate's parent and
        // deletes it at the end of each pass.
        auto *delegate = new xui::LiveChannelDelegate(&list);
        delegate->view = &list;
        list.setItemDelegate(delegate);
        for (int n = 1; n <= 12; ++n)
            list.addItem(longName(n, mb * kMB));
        list.show();
        clock.start();
        // grab() renders synchronously, so the paint falls inside the timed span though no event
        // loop runs.
        const QPixmap first = list.viewport()->grab();
        const double firstMs = double(clock.nsecsElapsed()) / 1e6;
        clock.start();
        // The same unchanged rows again: a gap between the two figures is work that only the first
        // paint needed.
        const QPixmap again = list.viewport()->grab();
        const double againMs = double(clock.nsecsElapsed()) / 1e6;
        const QByteArray name = QByteArray::number(mb);
        // The joined label is a temporary that lives until the call returns, so its constData()
        // stays valid inside report().
        report(("live list 12 rows named " + name + " MB, first paint").constData(), firstMs, "ms");
        report(("live list 12 rows named " + name + " MB, repaint").constData(), againMs, "ms");
    }

    {
        const QString name = longName(1, kMB);
        const QFontMetrics metrics(ui::type::labelLarge());
        clock.start();
        const QString elided = metrics.elidedText(name, Qt::ElideRight, 340);
        report("one line elided from a whole 1 MB name (unbounded)", double(clock.nsecsElapsed()) / 1e6,
               "ms");
        clock.start();
        // Same metrics, name, mode and width as the unbounded call, so the times compare and the
        // two strings can be checked for equality.
        const QString bounded = text_utils::elidedLine(metrics, name, Qt::ElideRight, 340);
        report("one line elided from a 1 MB name (bounded)", double(clock.nsecsElapsed()) / 1e6, "ms");
        if (elided != bounded)
            std::printf("the bounded line differs from the whole text's\n");
    }

    for (const int mb : {1, 4}) {
        xui::MessageDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Account banned"));
        // The span includes building the message string as well as setting it and laying it out.
        clock.start();
        dialog.setMessage(QStringLiteral("Provider message: ") + QString(mb * kMB, u'm'));
        dialog.adjustSize();
        // Asks for the label's height at a fixed width of 480 within the timed span; only the work
        // matters, the height is discarded.
        const int height = dialog.messageLabel()->heightForWidth(480);
        const QByteArray name = "message dialog with a " + QByteArray::number(mb) + " MB message, laid out";
        report(name.constData(), double(clock.nsecsElapsed()) / 1e6, "ms");
        Q_UNUSED(height);
    }
    return 0;
}
