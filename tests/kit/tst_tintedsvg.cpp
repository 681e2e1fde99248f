/*
 * Checks how SVG icons are drawn, tinted and cached, using the bundled icons and small drawings
 * written to a temporary directory. tinted() and filled() share one cache for the whole process;
 * init() empties it before each test, so the expected counts are absolute. Failed renders and
 * renderToHeight() add nothing to it, and a theme or accent change empties it. Colours are mostly
 * judged by one pixel in the middle of the result.
 */
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemePlatform.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ToColor.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A square outline whose inside stays empty unless filled.
const char kOutlineSquare[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
    "<rect x='2' y='2' width='20' height='20' fill=\"none\" stroke='currentColor' stroke-width='2'/></svg>";

// A square painted solid in currentColor.
const char kSolidSquare[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
    "<rect x='0' y='0' width='24' height='24' fill='currentColor'/></svg>";

// A 200 x 50 picture in its own colour.
const char kWideLogo[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='50' viewBox='0 0 200 50'>"
    "<rect x='0' y='0' width='200' height='50' fill='#336699'/></svg>";

// Takes the middle from the image's own size, which is in device pixels, so it is right at other
// screen scales too. The pixmap must not be null.
QColor centre(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// One line of the manifest, split at blanks: the path inside the bundle, then the second field.
struct ManifestEntry
{
    QString resource;
    QString source;
};

// Reads the manifest from the source tree and not from the bundle, so an icon listed but not
// bundled is noticed. A file that cannot be opened gives an empty list, which the size check in
// the caller turns into a failure.
QList<ManifestEntry> manifestEntries()
{
    QList<ManifestEntry> entries;
    QFile file(QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/icons/icons.manifest"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = trimmed.split(blanks);
        // value() gives an empty string for a missing field, so a short line does not fail here;
        // an empty path is caught by the prefix check later.
        entries.append({parts.value(0), parts.value(1)});
    }
    return entries;
}

} // namespace

class TintedSvgTest : public QObject
{
    Q_OBJECT

private:
    // Removed with its files when the test object goes, so paths from write() stay valid for the
    // whole run.
    QTemporaryDir m_dir;

    // Opening for writing empties an existing file, so two tests can use the name solid.svg. The
    // content must end in a zero byte, as no length is passed.
    QString write(const QString &name, const char *content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        theme::platform::setColorSchemeOverrideForTesting(theme::platform::ColorScheme::Light);
        // Fixes the theme, because the heart and list icons take their colours from the active
        // record.
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void init() { svg::invalidateCache(); }

    void everyManifestIconIsInTheBundle()
    {
        const QList<ManifestEntry> entries = manifestEntries();
        // Without this, an unreadable manifest would give no entries and the loop below would pass
        // having checked nothing.
        QVERIFY(entries.size() > 100);
        for (const ManifestEntry &entry : entries) {
            QVERIFY2(entry.resource.startsWith(QStringLiteral(":/icons/")), qPrintable(entry.resource));
            QVERIFY2(QFile::exists(entry.resource), qPrintable(entry.resource));
            // Other formats are checked for presence only, as the renderer under test reads SVG.
            if (!entry.resource.endsWith(QStringLiteral(".svg")))
                continue;
            const QPixmap icon = svg::tinted(entry.resource, Qt::black, QSize(24, 24));
            QVERIFY2(!icon.isNull(), qPrintable(entry.resource));
            // Something was drawn: at least one pixel is not transparent.
            const QImage image = icon.toImage();
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(drawn, qPrintable(entry.resource));
        }
    }

    void iconsOfEveryThemeAreInTheBundle()
    {
        // The icon paths are plain text in the theme table, so a misspelt one would show only at
        // run time.
        for (int i = 0; i < theme::themeCount(); ++i)
            QVERIFY2(QFile::exists(QString::fromLatin1(theme::themeAt(i)->icon)), theme::themeAt(i)->key);
    }

    void tintPaintsTheColour()
    {
        const QString path = write(QStringLiteral("solid.svg"), kSolidSquare);
        const QPixmap icon = svg::tinted(path, QColor(QStringLiteral("#3B82F6")), QSize(16, 16));
        // The size asked for is in logical pixels: at a scale of 2 the image would be 32 pixels
        // wide and this would still be 16.
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(16, 16));
        QCOMPARE(centre(icon), QColor(QStringLiteral("#3B82F6")));
    }

    void alphaBecomesOpacity()
    {
        const QString path = write(QStringLiteral("solid.svg"), kSolidSquare);
        QColor colour(QStringLiteral("#FF0000"));
        colour.setAlpha(128);
        const QColor pixel = centre(svg::tinted(path, colour, QSize(16, 16)));
        QCOMPARE(pixel.red(), 255);
        // Colours stored multiplied by their alpha are rounded, so the alpha may be off by a step
        // or two while red still reads 255.
        QVERIFY(qAbs(pixel.alpha() - 128) <= 2);
    }

    void filledTurnsOutlinesSolid()
    {
        const QString path = write(QStringLiteral("outline.svg"), kOutlineSquare);
        const QColor colour(QStringLiteral("#16b364"));
        // The outline's stroke stays near the edge, so the middle at 12, 12 is clear when tinted
        // and takes the colour only when filled.
        QCOMPARE(centre(svg::tinted(path, colour, QSize(24, 24))).alpha(), 0);
        QCOMPARE(centre(svg::filled(path, colour, QSize(24, 24))), colour);
        // Filled and tinted results are kept apart.
        QCOMPARE(svg::cacheSize(), 2);
    }

    void emptySizesAndMissingFilesAreNotCached_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("zero width") << ":/icons/sun.svg" << QSize(0, 16);
        QTest::newRow("negative height") << ":/icons/sun.svg" << QSize(16, -1);
        QTest::newRow("missing file") << ":/icons/no-such-icon.svg" << QSize(16, 16);
    }

    void emptySizesAndMissingFilesAreNotCached()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY(svg::tinted(path, Qt::black, size).isNull());
        // Asked twice so that a null result remembered from the first call would show in the
        // count.
        QVERIFY(svg::tinted(path, Qt::black, size).isNull());
        QCOMPARE(svg::cacheSize(), 0);
    }

    void cacheKeysTellSizesAndColoursApart()
    {
        const QString sun = QStringLiteral(":/icons/sun.svg");
        svg::tinted(sun, Qt::black, QSize(16, 16));
        // An equal path, colour and size finds the first entry, so the count stays at 1; a new
        // size or a new colour then adds one each.
        svg::tinted(sun, Qt::black, QSize(16, 16));
        QCOMPARE(svg::cacheSize(), 1);
        svg::tinted(sun, Qt::black, QSize(24, 24));
        QCOMPARE(svg::cacheSize(), 2);
        svg::tinted(sun, Qt::red, QSize(24, 24));
        QCOMPARE(svg::cacheSize(), 3);
    }

    void fullCacheIsDroppedWhole()
    {
        const QString sun = QStringLiteral(":/icons/sun.svg");
        // 256 different reds fill the cache to its limit. The blue below is a new key, so all
        // entries are dropped and it alone remains.
        for (int i = 0; i < 256; ++i)
            svg::tinted(sun, QColor::fromRgb(i, 0, 0), QSize(8, 8));
        QCOMPARE(svg::cacheSize(), 256);
        svg::tinted(sun, Qt::blue, QSize(8, 8));
        QCOMPARE(svg::cacheSize(), 1);
    }

    void themeAndAccentChangesDropTheCache()
    {
        const QString sun = QStringLiteral(":/icons/sun.svg");
        const QPixmap before = svg::tinted(sun, Qt::black, QSize(16, 16));
        QCOMPARE(svg::cacheSize(), 1);
        // Equal cache keys mean the same pixmap data, so the second call was served from the
        // cache.
        QCOMPARE(svg::tinted(sun, Qt::black, QSize(16, 16)).cacheKey(), before.cacheKey());

        theme::previewThemeSelection(QStringLiteral("dracula"));
        QCOMPARE(svg::cacheSize(), 0);
        // Rendered again, though the colour argument did not change.
        QVERIFY(svg::tinted(sun, Qt::black, QSize(16, 16)).cacheKey() != before.cacheKey());

        // The render just before put one entry back, so the wait below starts from 1 and ends only
        // when the deferred restyle has emptied the cache.
        theme::previewScheme(theme::scheme::Pink);
        QTRY_COMPARE(svg::cacheSize(), 0);
        // init() clears only the cache, so the light theme is put back here for the tests that
        // follow.
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    void favouriteHeartsAndListIcons()
    {
        const QPixmap solid = svg::favoriteHeartFilled(QSize(24, 24));
        const QPixmap outline = svg::favoriteHeartOutline(QSize(24, 24));
        // The heart's middle is painted only in the solid version.
        QCOMPARE(centre(solid).rgb(), theme::toColor(theme::roles()->favorite).rgb());
        QCOMPARE(centre(outline).alpha(), 0);

        const QIcon icon = svg::listItemFolderIcon(20);
        const QImage normal = icon.pixmap(QSize(20, 20), QIcon::Normal).toImage();
        const QImage selected = icon.pixmap(QSize(20, 20), QIcon::Selected).toImage();
        QSet<QRgb> normalColours;
        QSet<QRgb> selectedColours;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Only fully opaque pixels count, as smoothed edges have partial alpha. The
                // expected colour has to appear at least once.
                if (qAlpha(normal.pixel(x, y)) == 255)
                    normalColours.insert(normal.pixel(x, y));
                if (qAlpha(selected.pixel(x, y)) == 255)
                    selectedColours.insert(selected.pixel(x, y));
            }
        }
        QVERIFY(normalColours.contains(theme::toColor(theme::roles()->textSecondary).rgba()));
        QVERIFY(selectedColours.contains(theme::toColor(theme::roles()->textOnAccent).rgba()));
    }

    void renderToHeightKeepsTheAspectRatio()
    {
        const QString path = write(QStringLiteral("logo.svg"), kWideLogo);
        const QPixmap logo = svg::renderToHeight(path, 40);
        // The drawing is 200 by 50, four times as wide as high, so a height of 40 gives a width of
        // 160.
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(160, 40));
        // Its own colours, not tinted, not cached.
        QCOMPARE(centre(logo), QColor(QStringLiteral("#336699")));
        QCOMPARE(svg::cacheSize(), 0);
        QVERIFY(svg::renderToHeight(m_dir.filePath(QStringLiteral("missing.svg")), 40).isNull());
    }
};

// Creates the application object that QPixmap needs before the first icon is drawn.
QTEST_MAIN(TintedSvgTest)
#include "tst_tintedsvg.moc"
