/*
 * Moves the process into a private demo home and sets up the application around the real main
 * window. The root that prepareHome returns is the value the other steps build on: clipsFolder
 * derives a path from it, forgetEarlierRuns empties it and relaunch hands it to the next copy. The
 * XDG variables exported there are process-wide state, so they have to be in place before
 * setUpApplication creates settings and secret folders. The sign-in page is served by an event
 * filter that refills its empty fields whenever it is shown.
 */
#include "DemoApp.h"

#include "DemoAccount.h"
#include "DemoServices.h"

#include "app/AppResources.h"
#include "app/DesktopSeams.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "core/net/ClientInfo.h"
#include "core/secrets/SecretStore.h"
#include "kit/TextInputMenus.h"
#include "kit/fonts/Fonts.h"
#include "kit/theme/ApplicationDefaults.h"
#include "kit/widgets/TextField.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QSettings>

#include <cstdio>

namespace demo::app {

namespace {

// Creates the folder and narrows it to its owner before the variable names it. The XDG rules
// demand owner-only access for the runtime folder.
void setPrivateEnv(const char *name, const QString &path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The environment holds bytes, so the UTF-16 path is converted the way Qt encodes file names.
    qputenv(name, QFile::encodeName(path));
}

// Puts the demo account back whenever the sign-in page shows with empty fields.
class SignInFiller : public QObject
{
public:
    // The page is the parent and deletes the filler, so m_page stays valid for the filler's life.
    // The direct fill() covers a page that is already visible and sends no further Show event.
    SignInFiller(LoginWindow *page)
        : QObject(page)
        , m_page(page)
    {
        page->installEventFilter(this);
        fill();
    }

    // Returning false lets the event travel on, so the page still handles its own Show.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::Show)
            fill();
        return false;
    }

private:
    // Each field is tested by itself: an e-mail somebody typed stays while a cleared password is
    // filled in again.
    void fill()
    {
        if (m_page->emailField()->text().isEmpty())
            m_page->emailField()->setText(kDemoEmail);
        if (m_page->passwordField()->text().isEmpty())
            m_page->passwordField()->setText(kDemoPassword);
    }

    LoginWindow *m_page;
};

} // namespace

QString clipsFolder(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("clips"));
}

namespace {

// The folders the program keeps its files in, under a demo home.
void pointFoldersAt(const QString &root)
{
    setPrivateEnv("XDG_CONFIG_HOME", root + QStringLiteral("/config"));
    setPrivateEnv("XDG_DATA_HOME", root + QStringLiteral("/data"));
    setPrivateEnv("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
    setPrivateEnv("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
}

} // namespace

// The root is made absolute because XDG variables must not hold relative paths. A folder that
// already exists counts as success.
QString prepareHome(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return {};
    const QString root = QDir(folder).absolutePath();
    pointFoldersAt(root);
    return root;
}

bool forgetEarlierRuns(const QString &home)
{
    // Everything a run stored goes; the clips are the demo's own, made once,
    // and the runtime folder holds the claim of the copy that forgets.
    const QDir root(home);
    // The kept name is taken from clipsFolder, so renaming that folder there cannot make this
    // function delete the clips.
    const QStringList keep{QFileInfo(clipsFolder(root.absolutePath())).fileName(), QStringLiteral("runtime")};
    for (const QFileInfo &entry :
         root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (keep.contains(entry.fileName()))
            continue;
        // isDir() follows links, so a link to a folder is unlinked as a file; removeRecursively()
        // is kept for real folders inside the home.
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed)
            return false;
    }
    // The config, data and cache folders went with the loop, and the variables still point at
    // them.
    pointFoldersAt(root.absolutePath());
    return true;
}

bool prepareClips(DemoServices &services)
{
    const int missing = services.clips().missing();
    if (missing == 0)
        return true;
    std::printf("  Making the demo's clips once, into %s\n", qPrintable(services.clips().folder()));
    std::fflush(stdout);
    // The carriage return redraws one line. Without a newline the text could stay in the buffer,
    // hence the flush after each step.
    const bool made = services.prepareClips([](int done, int total) {
        std::printf("\r  Clips            %d of %d made", done, total);
        std::fflush(stdout);
    });
    std::printf("\n");
    std::fflush(stdout);
    return made;
}

void setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("lumivex.app"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(net::client::appVersion()));
    QApplication::setQuitOnLastWindowClosed(false);
    ::app::initResources();
    // Links open in the desktop's browser; the start-up report lists the screens.
    ::app::installDesktopSeams();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logos/app-icon.png")));
    // Has to come before the first default-constructed QSettings, which is the language lookup
    // below; that constructor takes its format from here and its file name from the identity set
    // above.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The demo's token stays in the demo home, never in the person's keychain.
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    // Runs after the backend is chosen and the folders are redirected.
    secrets::SecretStore::ensurePrivateFolders();
    logger::install(logger::InstallMode::StderrOnly);
    theme::applyApplicationDefaults();
    i18n::load(QSettings().value("ui/language", i18n::systemDefaultCode()).toString());
    ui::fonts::initialize();
    xui::installTextInputMenus();
}

bool relaunch(const QString &home, bool offline)
{
    // The arguments go to the process as a list, without a shell, so a home with spaces needs no
    // quoting.
    QStringList arguments{QStringLiteral("--restart"), QStringLiteral("--home"), home};
    if (offline)
        arguments << QStringLiteral("--offline");
    const QString program = QCoreApplication::applicationFilePath();
    if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath())) {
        qCCritical(lcSystem).noquote() << QStringLiteral("startDetached failed program=%1").arg(program);
        return false;
    }
    return true;
}

void prefillSignIn(AppWindow *window)
{
    new SignInFiller(window->loginPage());
}

} // namespace demo::app
