/*
 * Shows the page in a real window and checks its colours and its text layout. The colour test runs
 * once per data row: the page is shown first, then the theme and accent change, and pixels of a
 * grabbed picture are compared with the colours now in force. The layout test uses a narrow window
 * and compares the size of the texts with what they need. Theme and accent are shared by the whole
 * process, so every run ends by putting them back.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"
#include "support/WindowWait.h"
#include "ui/dialogs/UpdateGatePage.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

class tst_UpdateGatePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row too, so the dark row cannot leak into the layout
    // test.
    void cleanup()
    {
        theme::previewThemeSelection(QStringLiteral("light"));
        theme::previewScheme(theme::scheme::Id(0));
    }

    void themes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("scheme");
        QTest::newRow("light, first accent") << "light" << 0;
        QTest::newRow("dark, second accent") << "dark" << 1;
    }

    // A theme or accent change re-colours the page, the badge fill and the
    // icon while the page is shown.
    void themes()
    {
        QFETCH(QString, theme);
        QFETCH(int, scheme);
        UpdateGatePage page;
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, testsupport::kWindowWaitMs));
        theme::previewThemeSelection(theme);
        theme::previewScheme(theme::scheme::Id(scheme));
        QCoreApplication::processEvents(); // the accent restyle runs from the event loop
        const QImage picture = page.grab().toImage();
        QCOMPARE(picture.pixelColor(5, 5).rgb(), xui::kit::color(theme::roles()->bgApp).rgb());
        const QPoint badge = page.badge()->geometry().topLeft();
        // Inside the circle, outside the icon.
        // The soft fill may be translucent: it lies over the page colour.
        QImage expected(1, 1, QImage::Format_RGB32);
        expected.fill(xui::kit::color(theme::roles()->bgApp));
        QPainter(&expected).fillRect(0, 0, 1, 1, xui::kit::color(xui::kit::accentSoft()));
        // (within the rounding of the style sheet's alpha).
        const QColor fill = picture.pixelColor(badge + QPoint(48, 12));
        const QColor want = expected.pixelColor(0, 0);
        // A faint tint could pass the tolerance below even if the badge were never filled, so
        // plain page colour is ruled out first.
        QVERIFY(fill.rgb() != xui::kit::color(theme::roles()->bgApp).rgb());
        QVERIFY2(std::abs(fill.red() - want.red()) <= 12 && std::abs(fill.green() - want.green()) <= 12 &&
                     std::abs(fill.blue() - want.blue()) <= 12,
                 qPrintable(fill.name() + QLatin1Char(' ') + want.name()));
        // Smoothed edges mix colours, so only a fully opaque pixel of the exact accent counts; one
        // is enough and ends both loops.
        const QImage icon = page.badge()->pixmap().toImage();
        bool accentInIcon = false;
        for (int y = 0; y < icon.height() && !accentInIcon; ++y)
            for (int x = 0; x < icon.width() && !accentInIcon; ++x)
                accentInIcon = icon.pixelColor(x, y).alpha() == 255 &&
                               icon.pixelColor(x, y).rgb() == xui::kit::color(xui::kit::accent()).rgb();
        QVERIFY(accentInIcon);
        QCOMPARE(page.badge()->size(), QSize(96, 96));
    }

    void narrowWindowWrapsInsteadOfClipping()
    {
        UpdateGatePage page;
        page.resize(220, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, testsupport::kWindowWaitMs));
        QCOMPARE(page.title()->text(), QStringLiteral("Critical update required"));
        for (xui::Text *text : {page.title(), page.body()}) {
            // At least 48 of the 220 pixels stay free, so a text may be 172 wide at most.
            QVERIFY(text->width() <= 220 - 48);
            QVERIFY(text->height() >= text->heightForWidth(text->width()));
            // Taller than one line of its font: the text really wrapped.
            QVERIFY(text->height() > QFontMetrics(text->font()).height());
        }
    }
};

QTEST_MAIN(tst_UpdateGatePage)
#include "tst_updategatepage.moc"
