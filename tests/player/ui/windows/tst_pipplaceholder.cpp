// The panel a page shows while its player is in picture-in-picture: its
// layout, text and icon, and the rounded panel it paints in either theme.
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Text.h"
#include "player/ui/windows/PipPlaceholder.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using player::PipPlaceholder;

class TestPipPlaceholder : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndText()
    {
        PipPlaceholder p;
        QCOMPARE(p.objectName(), QStringLiteral("PipPlaceholder"));
        auto *layout = qobject_cast<QVBoxLayout *>(p.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(16, 16, 16, 16));
        QCOMPARE(layout->spacing(), 12);
        QCOMPARE(p.textLabel()->text(), QStringLiteral("Playing in picture-in-picture"));
        QCOMPARE(p.textLabel()->variant(), xui::Text::Variant::BodyMedium);
        QCOMPARE(p.textLabel()->tone(), xui::Text::Tone::Secondary);
        QVERIFY(p.textLabel()->wordWrap());
        QVERIFY(p.iconLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(p.iconLabel()->pixmap().deviceIndependentSize().toSize(), QSize(44, 44));
    }

    void paintsTheRoundedPanel_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void paintsTheRoundedPanel()
    {
        QFETCH(QString, themeKey);
        theme::setThemeSelection(themeKey);
        // On a magenta page, so the rounded corner shows what lies beneath.
        QWidget page;
        page.setAutoFillBackground(true);
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, Qt::magenta);
        page.setPalette(pal);
        page.resize(480, 270);
        auto *p = new PipPlaceholder(&page);
        p->resize(480, 270);
        const QImage image = page.grab().toImage();
        // The fill inside, the outline on the edge, nothing in the rounded corner.
        QCOMPARE(image.pixelColor(240, 40), theme::toColor(theme::roles()->surfaceSubtle));
        QCOMPARE(image.pixelColor(240, 0).rgb(), theme::toColor(theme::roles()->borderDefault).rgb());
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::magenta));
    }
};

QTEST_MAIN(TestPipPlaceholder)
#include "tst_pipplaceholder.moc"
