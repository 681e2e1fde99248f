// Outside text is shown as plain text wherever the main window puts it: with
// a playlist whose name and notes, and whose provider's category and channel
// names, are markup (an image of a local file, nested tables), every tool tip
// of every widget of the window and of every window it opens (asked for as a
// person would, by hovering) shows the markup as text, cut to length, and no
// label renders it.

#include "AppWindowFixture.h"
#include "core/secrets/SecretStore.h"
#include "kit/widgets/PlainToolTip.h"
#include "support/XtreamStandIn.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolTip>

namespace {

const QString kMarker = QStringLiteral("HOSTILE");

// Markup a provider could send as a name: a local image, nested tables and
// an over-long tail.
QString hostileName()
{
    QString nested;
    for (int i = 0; i < 16; ++i)
        nested += QStringLiteral("<table><tr><td>");
    return QStringLiteral("<img src=\"/etc/HOSTILE.png\"><b>HOSTILE</b>") + nested + QString(900, u'x');
}

QByteArray jsonList(const QJsonObject &object)
{
    return QJsonDocument(QJsonArray{object}).toJson(QJsonDocument::Compact);
}

// Where a tool tip or text was found, for the failure message.
QString where(const QObject *object)
{
    QStringList chain;
    for (const QObject *o = object; o; o = o->parent())
        chain.prepend(QString::fromLatin1(o->metaObject()->className()) +
                      (o->objectName().isEmpty() ? QString() : u'#' + o->objectName()));
    return chain.join(QLatin1String(" > "));
}

// What Qt would show for the tip: rich text when it looks like it.
QString renderProblem(const QString &tip)
{
    if (tip.isEmpty())
        return {};
    QTextDocument doc;
    if (Qt::mightBeRichText(tip))
        doc.setHtml(tip);
    else
        doc.setPlainText(tip);
    if (!doc.rootFrame()->childFrames().isEmpty())
        return QStringLiteral("renders a table");
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                return QStringLiteral("renders an image");
            if (format.fontWeight() > QFont::Normal && it.fragment().text().contains(kMarker))
                return QStringLiteral("renders bold markup");
        }
    }
    if (doc.toPlainText().size() > xui::kToolTipMaxChars + 1)
        return QStringLiteral("is %1 characters long").arg(doc.toPlainText().size());
    if (tip.contains(kMarker) && !doc.toPlainText().contains(QLatin1String("<b>HOSTILE</b>")))
        return QStringLiteral("does not show the markup as text");
    return {};
}

struct Walk
{
    int widgets = 0;
    int hostileTips = 0;
    int hostileLabels = 0;
    QStringList problems;

    void tip(const QString &text, const QString &at)
    {
        if (text.contains(kMarker))
            ++hostileTips;
        const QString problem = renderProblem(text);
        if (!problem.isEmpty())
            problems << at + QLatin1String(": tool tip ") + problem;
    }

    void widget(QWidget *w)
    {
        ++widgets;
        tip(w->toolTip(), where(w));
        if (auto *label = qobject_cast<QLabel *>(w); label && label->text().contains(kMarker)) {
            ++hostileLabels;
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (rich && label->text().contains(QLatin1String("<b>HOSTILE")))
                problems << where(w) + QLatin1String(": label renders markup");
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            QAbstractItemModel *model = view->model();
            for (int row = 0; row < qMin(model->rowCount(), 200); ++row)
                tip(model->index(row, 0).data(Qt::ToolTipRole).toString(), where(w));
        }
        // Tips a widget or a delegate shows itself on a help event, asked
        // for over a grid of points across the widget.
        if (w->isVisible() && !w->rect().isEmpty()) {
            const int stepX = qMax(10, w->width() / 12);
            const int stepY = qMax(10, w->height() / 12);
            for (int x = stepX / 2; x < w->width(); x += stepX) {
                for (int y = stepY / 2; y < w->height(); y += stepY) {
                    const QPoint at(x, y);
                    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
                    QApplication::sendEvent(w, &help);
                    if (QToolTip::isVisible()) {
                        tip(QToolTip::text(), where(w) + QLatin1String(" (shown)"));
                        QToolTip::hideText();
                    }
                }
            }
        }
    }

    void all()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            widget(top);
            for (QWidget *w : top->findChildren<QWidget *>())
                widget(w);
        }
    }
};

} // namespace

class tst_HostileToolTips : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }

    void mainWindowShowsOutsideTextPlain()
    {
        testsupport::XtreamStandIn provider;
        const QString name = hostileName();
        testsupport::XtreamFault categories;
        categories.body =
            jsonList(QJsonObject{{"category_id", "1"}, {"category_name", name}, {"parent_id", 0}});
        provider.setFault(QStringLiteral("get_live_categories"), categories);
        testsupport::XtreamFault channels;
        channels.body = jsonList(QJsonObject{{"num", 1},
                                             {"name", name},
                                             {"stream_type", "live"},
                                             {"stream_id", 1},
                                             {"stream_icon", ""},
                                             {"epg_channel_id", ""},
                                             {"added", "1600000000"},
                                             {"category_id", "1"},
                                             {"tv_archive", 0}});
        provider.setFault(QStringLiteral("get_live_streams"), channels);

        apptest::Fixture f;
        QJsonObject playlist = testsupport::AccountStandIn::samplePlaylist(1, QStringLiteral("pl_1"));
        playlist.insert(QStringLiteral("name"), name);
        playlist.insert(QStringLiteral("notes"), name);
        playlist.insert(QStringLiteral("url"), provider.playlistUrl());
        f.account.standIn.answer("GET", QStringLiteral("/v1/playlists"),
                                 testsupport::AccountAnswer::data(
                                     QJsonObject{{QStringLiteral("playlists"), QJsonArray{playlist}}}));
        f.open();
        f.signIn();

        // The dashboard with the playlist's card.
        Walk dashboard;
        QTRY_VERIFY_WITH_TIMEOUT((dashboard = Walk(), dashboard.all(), dashboard.hostileTips > 0), 20000);
        QVERIFY2(dashboard.problems.isEmpty(), qPrintable(dashboard.problems.join(u'\n')));

        // The playlist opened, its categories and channels listed.
        f.window->dashboardPage()->openPlaylistById(1);
        QTRY_VERIFY_WITH_TIMEOUT(f.current() == f.window->playlistPage(), apptest::kStartupTimeoutMs);
        Walk page;
        QTRY_VERIFY_WITH_TIMEOUT((page = Walk(), page.all(), page.hostileTips + page.hostileLabels > 1),
                                 apptest::kStartupTimeoutMs);
        QVERIFY2(page.problems.isEmpty(), qPrintable(page.problems.join(u'\n')));
        QVERIFY(page.widgets > 50);
    }
};

QTEST_MAIN(tst_HostileToolTips)
#include "tst_hostiletooltips.moc"
