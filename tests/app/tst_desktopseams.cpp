/*
 * Installs the application's desktop hooks once, then checks from the outside that the core
 * functions now answer with real desktop data. One test opens a URL and catches it in a handler,
 * one compares the display list and the logged report with Qt's screens, and one compares the
 * subtitle font list with the system's user interface families.
 */
#include "app/DesktopSeams.h"
#include "core/system/DisplayFacts.h"
#include "core/system/StartupReport.h"
#include "core/system/UrlOpener.h"
#include "engine/config/SubtitleAppearanceConfig.h"
#include "kit/fonts/FontFamilies.h"
#include "support/LogCapture.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// The application's seams reach the real desktop: URLs the services open go
// through QDesktopServices (whose handlers stand in for the browser here) and
// the start-up report lists the screens of the GUI application.
class DesktopSeamsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { app::installDesktopSeams(); }

    void urlsGoToTheDesktop()
    {
        // Qt calls the handler by name, so catchUrl has to stay a slot. The handler is global to
        // the process and is removed again right after the call.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "catchUrl");
        const QUrl url(QStringLiteral("https://accounts.example/consent?state=abc"));
        QVERIFY(desktop::openUrl(url));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(m_urls, QList<QUrl>{url});
    }

    void displaysAreTheScreens()
    {
        const QList<desktop::DisplayFacts> displays = desktop::listDisplays();
        const QList<QScreen *> screens = QGuiApplication::screens();
        QVERIFY(!screens.isEmpty());
        // The sizes must agree before the loop indexes both lists with i; the order of the screens
        // has to match too.
        QCOMPARE(displays.size(), screens.size());
        for (qsizetype i = 0; i < screens.size(); ++i) {
            QCOMPARE(displays.at(i).name, screens.at(i)->name());
            QCOMPARE(displays.at(i).width, screens.at(i)->geometry().width());
            QCOMPARE(displays.at(i).height, screens.at(i)->geometry().height());
            QCOMPARE(displays.at(i).devicePixelRatio, screens.at(i)->devicePixelRatio());
        }

        // Created before the report is started, so that no line is missed.
        testsupport::LogCapture log;
        QObject context;
        util::logSystemStartupInfo(&context);
        // The display lines are counted once this line has arrived, so they must have been logged
        // by then.
        QVERIFY(log.waitFor(QStringLiteral("run mode="), 20000));
        int lines = 0;
        for (const QString &l : log.messages(QStringLiteral("system")))
            lines += l.startsWith(QStringLiteral("display ")) ? 1 : 0;
        QCOMPARE(lines, screens.size());
    }

    void subtitleFontsAreThePickersFamilies()
    {
        const QStringList offered = player::SubtitleAppearanceConfig::fontFamilies();
        QVERIFY(!offered.isEmpty());
        // Compares order as well as content.
        QCOMPARE(offered, util::fonts::systemUiFamilies());
        for (const QString &family : offered)
            QVERIFY2(!util::fonts::isBlockedFontFamily(family), qPrintable(family));
    }

public Q_SLOTS:
    void catchUrl(const QUrl &url) { m_urls.append(url); }

private:
    QList<QUrl> m_urls;
};

QTEST_MAIN(DesktopSeamsTest)
#include "tst_desktopseams.moc"
