// The one-line result chip: its hit area, eliding, the trailing heart or
// cross, thumbnails of its own kind from the image cache, and re-tinting.
#include "ui/pages/browse/ResultChip.h"

#include "BrowseTestSupport.h"
#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using storage::ContentRow;
using xui::ResultChip;

namespace {

// Builds the record a chip is made from. The number and id are fixed because no test here compares
// them, and a test that leaves out the category or icon gets a null string for it.
ContentRow row(const QString &kind, const QString &name, const QString &category = QString(),
               const QString &icon = QString())
{
    ContentRow r;
    r.num = 1;
    r.id = 11;
    r.kind = kind;
    r.name = name;
    r.categoryName = category;
    r.icon = icon;
    return r;
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// For example (255, 0, 0) against (240, 20, 10) gives 15 + 20 + 10 = 45, which the heart checks
// below accept because it is under 80.
int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The most saturated pixel inside a rectangle of a picture.
QColor strongest(const QImage &image, QRect rect)
{
    // Gray has saturation 0, so the first coloured pixel replaces it, and a rectangle without any
    // colour gives gray back. The strict comparison keeps the earliest of equally saturated
    // pixels.
    QColor best(Qt::gray);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > best.hsvSaturation())
                best = c;
        }
    }
    return best;
}

// Press and release are separate helpers because the hit area tests let go at another point than
// they pressed, which a single mouseClick cannot do.
void press(QWidget *w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, {}, at);
}

void release(QWidget *w, QPoint at)
{
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

} // namespace

class tst_ResultChip : public QObject
{
    Q_OBJECT

private:
    testsupport::TestHome m_home;
    testsupport::HttpServer m_server;

private Q_SLOTS:
    void initTestCase()
    {
        // The 120 x 180 posters have the 2:3 shape that the thumbnail test counts on: scaled to 48
        // px high they become 48 * 120 / 180 = 32 px wide.
        browsetest::servePosters(m_server, QSize(120, 180));
        // An answer with an error status lets the failing chip stop waiting because of a reply,
        // not because of a timeout.
        m_server.route(QStringLiteral("/broken.png"), testsupport::HttpResponse::withStatus(404));
    }

    // The theme selection is shared by the whole process, and a failed check leaves its test
    // function at once, so the light theme is also put back here.
    void cleanupTestCase() { theme::previewThemeSelection(QStringLiteral("light")); }

    void geometryAndTexts()
    {
        // The category carries spaces on both sides, so the expected "Drama" shows that the chip
        // trims it.
        ResultChip chip(row(QStringLiteral("movie"),
                            QStringLiteral("A rather long movie title that never ends"),
                            QStringLiteral("  Drama  ")));
        QCOMPARE(chip.objectName(), QStringLiteral("ResultChip"));
        QCOMPARE(chip.height(), 64);
        QCOMPARE(chip.size(), QSize(270, 64));
        // The rectangle starts at x = 234 and y = 24 - 8 = 16. Its 32 px are a centred 16 px
        // square widened by 8 px on each side, so it covers y from 16 to 47 of the 64 px height.
        QCOMPARE(chip.deleteHitRect(), QRect(270 - 36, (64 - 16) / 2 - 8, 32, 32));
        QVERIFY(!chip.subtitleLabel()->isHidden());
        QCOMPARE(chip.subtitleLabel()->text(), QStringLiteral("Drama"));

        // Qt holds back the resize event of a hidden widget until it is shown, so the chip is
        // shown first. Otherwise the text would not be cut again for the new width.
        chip.show();
        chip.resize(100, 64);
        QApplication::sendPostedEvents(&chip, QEvent::Resize);
        // The text gets the chip's width less 106 px, but at least 20: 300 gives 194, 126 gives
        // exactly 20, and 100 would give -6 and is raised to 20.
        QCOMPARE(ResultChip::textWidthFor(100), 20);
        QCOMPARE(ResultChip::textWidthFor(126), 20);
        QCOMPARE(ResultChip::textWidthFor(300), 194);
        QVERIFY(QFontMetrics(chip.titleLabel()->font()).horizontalAdvance(chip.titleLabel()->text()) <= 20);
        // The cut title shows in full in the chip's tip (the texts let the
        // pointer through to the chip); a chip wide enough has none.
        QVERIFY2(chip.toolTip().contains(QStringLiteral("A rather long movie title that never ends")),
                 qPrintable(chip.toolTip()));
        // At 2000 px the whole title fits, so the tip set for the narrow chip has to be emptied
        // again and not merely left unchanged.
        chip.resize(2000, 64);
        QApplication::sendPostedEvents(&chip, QEvent::Resize);
        QCOMPARE(chip.toolTip(), QString());

        // A category of nothing but spaces counts as none, so the subtitle is hidden and leaves no
        // blank second line.
        ResultChip blank(row(QStringLiteral("live"), QStringLiteral("News"), QStringLiteral("   ")));
        QVERIFY(blank.subtitleLabel()->isHidden());
    }

    void markupInNamesStaysText()
    {
        ResultChip chip(row(QStringLiteral("movie"), QStringLiteral("<b>Bold</b> & <i>co</i>")));
        QCOMPARE(chip.titleLabel()->textFormat(), Qt::PlainText);
        // The tool tip of the cut name is escaped, so it shows the name as typed.
        chip.show();
        // With 20 px left for text the name is cut, which is what gives the chip a tip at all. Qt
        // renders a tip that looks like markup as rich text, so unescaped tags would vanish from
        // it.
        chip.resize(100, 64);
        QApplication::sendPostedEvents(&chip, QEvent::Resize);
        QVERIFY2(chip.toolTip().contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt;")),
                 qPrintable(chip.toolTip()));
    }

    // The last two columns are the expected numbers of calls. Without a trailing callback the hit
    // area is plain body. With one, a release on the hit area runs that callback even if the press
    // was on the body, while a press on the hit area never turns into a body click.
    void hitArea_data()
    {
        QTest::addColumn<QString>("callbacks"); // "", "delete", "favorite"
        QTest::addColumn<QString>("from");      // "body" or "hit"
        QTest::addColumn<QString>("to");        // "body", "hit" or "outside"
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("trailing");
        QTest::newRow("plain body") << ""
                                    << "body"
                                    << "body" << 1 << 0;
        QTest::newRow("plain hit is body") << ""
                                           << "hit"
                                           << "hit" << 1 << 0;
        // Letting go outside the chip cancels the click, although the press was on the body.
        QTest::newRow("plain release outside") << ""
                                               << "body"
                                               << "outside" << 0 << 0;
        QTest::newRow("delete body") << "delete"
                                     << "body"
                                     << "body" << 1 << 0;
        QTest::newRow("delete hit") << "delete"
                                    << "hit"
                                    << "hit" << 0 << 1;
        QTest::newRow("delete body to hit") << "delete"
                                            << "body"
                                            << "hit" << 0 << 1;
        // Dragging off the icon cancels: neither the trailing callback nor the body click may run,
        // so both counts are 0.
        QTest::newRow("delete hit to body") << "delete"
                                            << "hit"
                                            << "body" << 0 << 0;
        QTest::newRow("favorite hit") << "favorite"
                                      << "hit"
                                      << "hit" << 0 << 1;
        QTest::newRow("favorite body to hit") << "favorite"
                                              << "body"
                                              << "hit" << 0 << 1;
        QTest::newRow("favorite hit to body") << "favorite"
                                              << "hit"
                                              << "body" << 0 << 0;
    }

    void hitArea()
    {
        QFETCH(QString, callbacks);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, clicks);
        QFETCH(int, trailing);
        ResultChip chip(row(QStringLiteral("movie"), QStringLiteral("Title")));
        int clicked = 0;
        int other = 0;
        chip.clickCallback = [&clicked] { ++clicked; };
        if (callbacks == QLatin1String("delete"))
            chip.setDeleteCallback([&other] { ++other; });
        else if (callbacks == QLatin1String("favorite"))
            chip.setFavoriteToggleCallback([&other] { ++other; });
        // The body point (80, 32) lies well left of the hit area, which starts at x = 234 on a
        // chip of the default width 270. The outside point is 20 px past the right edge.
        auto point = [&chip](const QString &where) {
            if (where == QLatin1String("hit"))
                return chip.deleteHitRect().center();
            if (where == QLatin1String("outside"))
                return QPoint(chip.width() + 20, 10);
            return QPoint(80, 32);
        };
        press(&chip, point(from));
        release(&chip, point(to));
        QCOMPARE(clicked, clicks);
        QCOMPARE(other, trailing);
    }

    // The favourite callback is set last on purpose: the delete callback must keep the click even
    // when the other one arrives after it.
    void deleteBeatsFavouriteToggle()
    {
        ResultChip chip(row(QStringLiteral("movie"), QStringLiteral("Title")));
        int deleted = 0;
        int toggled = 0;
        chip.setDeleteCallback([&deleted] { ++deleted; });
        chip.setFavoriteToggleCallback([&toggled] { ++toggled; });
        press(&chip, chip.deleteHitRect().center());
        release(&chip, chip.deleteHitRect().center());
        QCOMPARE(deleted, 1);
        QCOMPARE(toggled, 0);
    }

    void trailingIconFollowsHover()
    {
        QWidget window;
        window.resize(300, 80);
        // The window is the chip's parent and deletes it, so the test holds a plain pointer.
        auto *chip = new ResultChip(row(QStringLiteral("movie"), QStringLiteral("Title")), &window);
        chip->setGeometry(0, 0, 270, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        const QRect icon = chip->trailingIconRect();
        const QColor heart = theme::toColor(theme::roles()->favorite);
        const QColor accent = theme::toColor(xui::kit::accent());

        chip->setFavorite(true);
        QVERIFY(distance(strongest(chip->grab().toImage(), icon), heart) < 80);

        chip->setDeleteCallback([] {});
        QVERIFY(!chip->deleteIcon().isNull());
        // The real mouse pointer may happen to lie over the window when it opens, so hover is
        // switched off explicitly before the heart is checked.
        QEvent away(QEvent::Leave);
        QApplication::sendEvent(chip, &away);
        QVERIFY(distance(strongest(chip->grab().toImage(), icon), heart) < 80); // not hovered: the heart
        // The pointer enters at (20, 20), far from the icon, because hovering anywhere on the chip
        // is enough to swap the heart for the cross.
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), chip->mapToGlobal(QPointF(20, 20)));
        QApplication::sendEvent(chip, &enter);
        QVERIFY(chip->isHovered());
        const QColor hovered = strongest(chip->grab().toImage(), icon);
        // Only the nearer of the two colours is asked for, so pixels of the cross that are blended
        // with the background need not match the accent exactly.
        QVERIFY(distance(hovered, accent) < distance(hovered, heart));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(chip, &leave);
        QVERIFY(!chip->isHovered());
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("icon");
        QTest::newRow("series") << "series"
                                << ":/icons/clapperboard.svg";
        QTest::newRow("movie") << "movie"
                               << ":/icons/film.svg";
        QTest::newRow("live") << "live"
                              << ":/icons/tv.svg";
        // A kind that is none of the three known ones falls back to the general picture icon.
        QTest::newRow("other") << "radio"
                               << ":/icons/image-off.svg";
    }

    void placeholders()
    {
        QFETCH(QString, kind);
        QFETCH(QString, icon);
        ResultChip chip(row(kind, QStringLiteral("Item")));
        QVERIFY(chip.thumbnail()->property("lumivexPlaceholder").toBool());
        // The expected picture is drawn by hand: a 22 px icon centred in 48 px starts at (48 - 22)
        // / 2 = 13. Both sides are brought to the same format because QImage treats pictures of
        // different formats as unequal.
        QImage expected(48, 48, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        p.drawPixmap(13, 13, svg::tinted(icon, theme::toColor(theme::roles()->textTertiary), QSize(22, 22)));
        p.end();
        QCOMPARE(chip.thumbnail()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected);
    }

    void thumbnailArrivesForItsOwnKindOnly()
    {
        // The poster numbers 44, 45 and 46 are each used in one test only. A URL loaded earlier
        // would come straight from memory, and the chip would not be waiting.
        const QString url = browsetest::posterUrl(m_server, 44);
        ResultChip chip(row(QStringLiteral("movie"), QStringLiteral("Item"), QString(), url));
        QVERIFY(chip.isWaitingForImage());
        // A notice for the same URL as another kind is not this chip's.
        emit imagecache::Service::instance()->imageReady(url, browsetest::posterPicture(1),
                                                         imagecache::Kind::Poster);
        // These two checks run before the event loop does, so they see the effect of the notice
        // above and not of the real download, which QTRY_VERIFY then waits for.
        QVERIFY(chip.thumbnail()->property("lumivexPlaceholder").toBool());
        QVERIFY(chip.isWaitingForImage());
        QTRY_VERIFY(!chip.thumbnail()->property("lumivexPlaceholder").toBool());
        QVERIFY(!chip.isWaitingForImage());
        // Poster kinds fill the 48 px square (a 2:3 image is 32 x 48 centred).
        const QImage shown = chip.thumbnail()->pixmap().toImage();
        // A 32 px wide picture centred in 48 px leaves the columns 0 to 7 and 40 to 47 clear, so x
        // = 3 is transparent and x = 24 is opaque.
        QCOMPARE(shown.pixelColor(24, 24).alpha(), 255);
        QCOMPARE(shown.pixelColor(3, 24).alpha(), 0);

        // A second chip of the same URL takes it from memory at once.
        ResultChip again(row(QStringLiteral("movie"), QStringLiteral("Item"), QString(), url));
        // No event loop runs between the constructor and this check, so the picture must have been
        // set during construction.
        QVERIFY(!again.isWaitingForImage());
        QVERIFY(!again.thumbnail()->property("lumivexPlaceholder").toBool());

        // Live channels are framed in a circle: the corners stay clear.
        ResultChip channel(row(QStringLiteral("live"), QStringLiteral("News"), QString(),
                               browsetest::posterUrl(m_server, 45)));
        QTRY_VERIFY(!channel.thumbnail()->property("lumivexPlaceholder").toBool());
        const QImage logo = channel.thumbnail()->pixmap().toImage();
        // The corner pixel is about 32 px from the centre, outside a circle whose radius can be at
        // most 24 px here.
        QCOMPARE(logo.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(logo.pixelColor(24, 24).alpha(), 255);
    }

    void failedThumbnailKeepsThePlaceholder()
    {
        const QString url = m_server.url(QStringLiteral("/broken.png")).toString();
        ResultChip chip(row(QStringLiteral("live"), QStringLiteral("Item"), QString(), url));
        // A failure must end the waiting state as well; the placeholder property then tells it
        // apart from a loaded picture.
        QTRY_VERIFY(!chip.isWaitingForImage());
        QVERIFY(chip.thumbnail()->property("lumivexPlaceholder").toBool());
    }

    void themeChangeRetints()
    {
        ResultChip placeholder(row(QStringLiteral("series"), QStringLiteral("Item")));
        ResultChip loaded(row(QStringLiteral("movie"), QStringLiteral("Item"), QString(),
                              browsetest::posterUrl(m_server, 46)));
        QTRY_VERIFY(!loaded.thumbnail()->property("lumivexPlaceholder").toBool());
        const QImage loadedBefore = loaded.thumbnail()->pixmap().toImage();
        // The delete callback gives this chip a cross, so one chip covers both the tinted
        // placeholder and the tinted cross.
        placeholder.setDeleteCallback([] {});
        const QImage crossBefore = placeholder.deleteIcon().toImage();
        const QImage placeholderBefore = placeholder.thumbnail()->pixmap().toImage();

        theme::previewThemeSelection(QStringLiteral("dark"));
        QVERIFY(placeholder.thumbnail()->property("lumivexPlaceholder").toBool());
        // The placeholder is checked straight after the switch, without an event loop, so it must
        // be redrawn during the theme call itself. The downloaded picture below is not tinted and
        // must stay the same pixel for pixel.
        QVERIFY(placeholder.thumbnail()->pixmap().toImage() != placeholderBefore);
        QCOMPARE(loaded.thumbnail()->pixmap().toImage(), loadedBefore);

        theme::previewScheme(theme::scheme::Blue);
        // The cross is polled, unlike the placeholder above, so its new tint may arrive in a later
        // pass of the event loop.
        QTRY_VERIFY(placeholder.deleteIcon().toImage() != crossBefore);
        theme::previewScheme(theme::scheme::Coral);
        theme::previewThemeSelection(QStringLiteral("light"));
    }
};

// Widgets need a QApplication, so it is created before the test object and outlives it. The exit
// code is the number of failed tests, 0 when all pass.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_ResultChip test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultchip.moc"
