/*
 * Checks the pieces the application relies on while starting: resources, the single-instance
 * setting, the runtime folder and socket path, the font, text menus, raising the window and the
 * theme defaults. The slots share the one QApplication that QTEST_MAIN creates, so
 * application-wide changes outlive the slot that makes them unless it puts them back. Slots that
 * touch settings or folders build a TestHome first and work under it. The folder tests alter the
 * disk by hand, then call the application's functions and compare the path returned or the
 * permission bits left behind.
 */
#include "app/AppResources.h"
#include "app/RuntimeFolder.h"
#include "app/SingleInstance.h"
#include "kit/TextInputMenus.h"
#include "kit/fonts/Fonts.h"
#include "kit/theme/ApplicationDefaults.h"
#include "support/TestHome.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

#include <sys/stat.h>

namespace {

// lstat reads the entry itself, so a link is not followed to its target. If the call fails, the
// zeroed struct gives 0, which cannot match an expected 0700. The mask drops the file type: 040700
// becomes 0700.
mode_t permissionsOf(const QString &path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

class TestStartupHooks : public QObject
{
    Q_OBJECT

private slots:
    void appIconIsInTheResources();
    void settingsKeyText();
    void singleInstanceSettingReadsBothIniSpellings();
    void runtimeFolderPrefersXdg();
    void runtimeFolderFallbackIsPrivate();
    void runtimeFolderRefusesWhatIsNotOurs_data();
    void runtimeFolderRefusesWhatIsNotOurs();
    void fontIsThirteenPixelsRegular();
    void textInputsGetTheDefaultMenuPolicy();
    void bringToFrontShowsHiddenAndMinimisedWindows();
    void themeDefaultsKeepAWorkingStyle();
};

void TestStartupHooks::appIconIsInTheResources()
{
    app::initResources();
    QVERIFY(QFile::exists(QStringLiteral(":/logos/app-icon.png")));
    QVERIFY(!QIcon(QStringLiteral(":/logos/app-icon.png")).isNull());
}

void TestStartupHooks::settingsKeyText()
{
    // Pinned as literal text, because a value already saved under this key would no longer be
    // found if the constant changed.
    QCOMPARE(QLatin1String(xui::SettingsDialog::kSingleInstanceKey),
             QLatin1String("general/single_instance"));
}

void TestStartupHooks::singleInstanceSettingReadsBothIniSpellings()
{
    {
        testsupport::TestHome home;
        QVERIFY(app::single_instance::isEnabled()); // default on
        QSettings().setValue(QStringLiteral("general/single_instance"), false);
        QVERIFY(!app::single_instance::isEnabled());
    }
    {
        // The file as Qt writes the key above, read by a later run: the group
        // comes back as "General".
        testsupport::TestHome home;
        const QString file = home.settingsFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Qt keeps a plain [General] section for keys without a group, so a group of that name is
        // written with a percent sign.
        ini.write("[%General]\nsingle_instance=false\n");
        ini.close();
        QVERIFY(!app::single_instance::isEnabled());
    }
}

void TestStartupHooks::runtimeFolderPrefersXdg()
{
    testsupport::TestHome home;
    QCOMPARE(app::userRuntimeFolder(), home.runtimeDir());
    QCOMPARE(app::single_instance::serverPath(),
             home.runtimeDir() + QStringLiteral("/LumivexPlayer.Singleton"));
}

void TestStartupHooks::runtimeFolderFallbackIsPrivate()
{
    testsupport::TestHome home;
    qunsetenv("XDG_RUNTIME_DIR");

    const QString expected = QDir::tempPath() + QStringLiteral("/lumivex-player-%1").arg(::getuid());
    // Makes sure the temporary path lies inside the test home before the chmod below touches
    // anything there.
    QVERIFY(expected.startsWith(home.path()));
    // Nothing here makes the folder, so this call has to create it with the mode read next.
    QCOMPARE(app::userRuntimeFolder(), expected);
    QCOMPARE(permissionsOf(expected), mode_t(0700));

    // A folder left open to others is closed again.
    QVERIFY(::chmod(QFile::encodeName(expected).constData(), 0755) == 0);
    QCOMPARE(app::userRuntimeFolder(), expected);
    QCOMPARE(permissionsOf(expected), mode_t(0700));
}

void TestStartupHooks::runtimeFolderRefusesWhatIsNotOurs_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("link to a folder") << QStringLiteral("link");
    QTest::newRow("plain file") << QStringLiteral("file");
    QTest::newRow("folder others can write") << QStringLiteral("open-folder");
}

void TestStartupHooks::runtimeFolderRefusesWhatIsNotOurs()
{
    QFETCH(QString, planted);
    testsupport::TestHome home;
    qunsetenv("XDG_RUNTIME_DIR");

    // Someone got to the name of our folder first: never follow or take it,
    // and never fall back to a shared socket name instead.
    const QString ours = QDir::tempPath() + QStringLiteral("/lumivex-player-%1").arg(::getuid());
    if (planted == QLatin1String("link")) {
        const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // The target is a usable folder, so the refusal can only come from the entry being a link.
        QVERIFY(QFile::link(elsewhere, ours));
    } else if (planted == QLatin1String("file")) {
        QFile file(ours);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(ours));
        // Set explicitly, since the mode mkpath leaves depends on the umask. Unlike the 0755
        // folder above, this one is refused and not tightened.
        QVERIFY(::chmod(QFile::encodeName(ours).constData(), 0777) == 0);
    }
    // Empty means refused, and it has to carry through: merely appending the socket name to it
    // would give a path in the root folder.
    QVERIFY(app::userRuntimeFolder().isEmpty());
    QVERIFY(app::single_instance::serverPath().isEmpty());
    QVERIFY(app::single_instance::claimLockPath().isEmpty());
    QVERIFY(!app::single_instance::forwardActivation());
}

void TestStartupHooks::fontIsThirteenPixelsRegular()
{
    ui::fonts::initialize();
    const QFont font = QApplication::font();
    QCOMPARE(font.pixelSize(), 13);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(font.families().contains(QStringLiteral("DejaVu Sans")));

    // Later calls change nothing.
    QFont other = font;
    // A size initialize() does not set: a second run that applied the font again would bring back
    // 13.
    other.setPixelSize(20);
    QApplication::setFont(other);
    ui::fonts::initialize();
    QCOMPARE(QApplication::font().pixelSize(), 20);
    // Put back for the slots that run after this one.
    QApplication::setFont(font);
}

void TestStartupHooks::textInputsGetTheDefaultMenuPolicy()
{
    QLineEdit before;
    before.setContextMenuPolicy(Qt::NoContextMenu);
    QWidget notText;
    notText.setContextMenuPolicy(Qt::NoContextMenu);

    xui::installTextInputMenus();
    xui::installTextInputMenus(); // once only
    QCOMPARE(before.contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(notText.contextMenuPolicy(), Qt::NoContextMenu);

    // The policy is set after both the install and the construction, so the checks pass only if it
    // is changed later, by the time show() returns.
    QTextEdit textEdit;
    textEdit.setContextMenuPolicy(Qt::NoContextMenu);
    QPlainTextEdit plain;
    plain.setContextMenuPolicy(Qt::NoContextMenu);
    textEdit.show();
    plain.show();
    QCOMPARE(textEdit.contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(plain.contextMenuPolicy(), Qt::DefaultContextMenu);
}

void TestStartupHooks::bringToFrontShowsHiddenAndMinimisedWindows()
{
    testsupport::TestHome home;
    // The first-run welcome would take the window's first show.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    AppWindow window;
    QVERIFY(window.isHidden());
    window.bringToFront();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());

    // Qt counts a minimised window as visible, so isVisible() alone could not show that it was
    // restored.
    window.showMinimized();
    QVERIFY(window.isMinimized());
    window.bringToFront();
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());

    window.hide();
    window.bringToFront();
    QVERIFY(window.isVisible());
}

void TestStartupHooks::themeDefaultsKeepAWorkingStyle()
{
    theme::applyApplicationDefaults();
    QVERIFY(QApplication::style() != nullptr);
}

QTEST_MAIN(TestStartupHooks)
#include "tst_startuphooks.moc"
