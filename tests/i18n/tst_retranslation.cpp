// A language change at run time retranslates every open window: the real
// main window, signed in to the demo account and walked over its main pages,
// switches to a pseudo catalogue of every text of the sources (each one the
// English source in "[[ ]]") and back. On each page no visible text may still
// read as an English source text, and nothing of the catalogue may remain
// after the way back. The same walk in Arabic mirrors the layout; a picture
// of each page in English and Arabic is left in <build>/i18n-screens/.
#include "DemoAccount.h"
#include "DemoApp.h"
#include "DemoServices.h"

#include "core/i18n/Language.h"
#include "core/log/Logger.h"
#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/Player.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "tools/demo/tour/BadgeLook.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/detail/DetailPage.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LivePane.h"
#include "ui/pages/live/LiveTokens.h"
#include "ui/settings/AccountView.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

// The mark that tells a translated text. Only the opening brackets are looked for, so a text cut
// off at its end still counts, and so does one that holds a translated part among other words.
constexpr char kOpen[] = "[[";

// The English source texts of the catalogue, as patterns: placeholders
// stand for any text. Texts with fewer than three letters of their own
// ("%1s", "E%1") could be anything and are left out.
QList<QRegularExpression> sourcePatterns()
{
    // The list stays empty when the catalogue cannot be opened; the size check in initTestCase()
    // then fails, so a missing file cannot make the later checks pass.
    QList<QRegularExpression> patterns;
    QFile file(QStringLiteral(PSEUDO_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly))
        return patterns;
    // Matches "%1" to "%99", "%n" and the localised "%L1" and "%Ln". Two digits are taken
    // together, so "%12" is one placeholder and not "%1" followed by a 2.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QXmlStreamReader xml(&file);
    QSet<QString> seen;
    while (!xml.atEnd()) {
        // Malformed XML ends the loop as well, because atEnd() turns true on a reader error; the
        // patterns gathered up to there are kept.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("source"))
            continue;
        // Trimmed because visibleTexts() trims too: the patterns are anchored, and a stray blank
        // on one side would stop a match.
        const QString source = xml.readElementText().trimmed();
        QString words = source;
        words.remove(placeholder);
        // Letters are counted with the placeholders gone: "%1 ms" leaves two and is dropped, "%n
        // results" leaves seven and is kept. A source that occurs in several contexts gives one
        // pattern.
        if (std::count_if(words.cbegin(), words.cend(), [](QChar c) { return c.isLetter(); }) < 3 ||
            seen.contains(source))
            continue;
        seen.insert(source);
        QString pattern;
        qsizetype at = 0;
        // Copies the text between placeholders escaped and puts ".+?" for each placeholder; `at`
        // is the first character not yet copied. "Page %1 of %2" becomes "Page", any text, "of",
        // any text, and the mid() after the loop adds the rest, here nothing.
        for (auto it = placeholder.globalMatch(source); it.hasNext();) {
            const auto match = it.next();
            pattern += QRegularExpression::escape(source.mid(at, match.capturedStart() - at)) +
                       QStringLiteral(".+?");
            at = match.capturedEnd();
        }
        pattern += QRegularExpression::escape(source.mid(at));
        // Anchored, so that a short source such as "Live" matches only a text that is exactly
        // that, not a longer title containing the word. The option lets a placeholder stand for
        // text with line breaks.
        patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                           QRegularExpression::DotMatchesEverythingOption));
    }
    return patterns;
}

// The texts a person sees in a window: labels, buttons, placeholders, tabs,
// segments, the chosen entry of drop-downs and tooltips of shown widgets.
QStringList visibleTexts(QWidget *root)
{
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append(text.trimmed());
    };
    // findChildren() leaves out the root itself, hence the prepend. It follows object parents, so
    // a dialog whose parent is the window is searched along with the page.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        // Widgets on stacked pages that are not current are hidden and drop out here. One that is
        // merely scrolled out of view still counts as visible.
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit->placeholderText());
        // Just the current entry; the rest of the list is covered by choicesOutsideTheCatalogue().
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            add(combo->currentText());
        if (auto *segments = qobject_cast<xui::SegmentedControl *>(widget))
            for (const auto &segment : segments->segments())
                add(segment.label);
        if (auto *tabs = qobject_cast<xui::TabBar *>(widget))
            for (const QString &tab : tabs->tabs())
                add(tab);
        add(widget->toolTip());
    }
    return texts;
}

// The choices of the shown drop-downs that read as English words yet came
// from no catalogue: under the pseudo catalogue every translated text is in
// "[[ ]]", so a choice with a word of three letters or more outside it was
// built without tr(). Time zone offsets ("UTC +01:00") and the names of the
// languages (never translated, so each can be found) are the same in every
// language.
QStringList choicesOutsideTheCatalogue(QWidget *root)
{
    // Three letters in a row make a word, so "HD" or "720p" passes without a catalogue. "UTC
    // +01:00" does hold such a word, which is why the second pattern exempts it.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QRegularExpression sameEverywhere(QStringLiteral("^UTC [+-]"));
    QStringList names;
    for (const i18n::Language &language : i18n::availableLanguages())
        names.append(language.displayName);
    QStringList outside;
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (!combo->isVisible())
            continue;
        // Goes through the whole list, not just the chosen entry, since the other entries are on
        // no label until the list is opened.
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            if (text.contains(QLatin1String(kOpen)) || !text.contains(word) ||
                text.contains(sameEverywhere) || names.contains(text))
                continue;
            outside.append(text);
        }
    }
    return outside;
}

// Runs the event loop for at least `ms` milliseconds, and one round even for 0. Deferred deletions
// are sent explicitly because processEvents() alone may leave them pending; a widget already
// replaced would then still be found by visibleTexts() with its old text.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

// Polls `condition` while events are processed. It is tested before the clock, so a condition that
// already holds returns at once, and one that comes true during the last round still counts
// although the limit has passed.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

// Small but with no kind empty: reach() waits for at least one channel and one movie, and opens
// the movie in the first row.
demo::DemoCatalogueSize smallCatalogue()
{
    demo::DemoCatalogueSize size;
    size.liveChannels = 120;
    size.liveCategories = 8;
    size.movies = 60;
    size.movieCategories = 4;
    size.series = 20;
    size.seriesCategories = 3;
    return size;
}

// initTestCase() creates this folder; saving a picture does not create it and would fail without
// it.
QString screensFolder()
{
    return QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/i18n-screens");
}

} // namespace

// All tests share one window and walk it forward. Qt Test runs the slots in the order declared and
// the data rows in the order added, and most pages can only be reached from the state an earlier
// row left: signed in, playlist opened, browser shown. browserMirrorsRightToLeft() relies on that
// too, so neither the slots nor the rows can be reordered freely.
class TstRetranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void pageFollowsTheLanguage_data();
    void pageFollowsTheLanguage();
    void browserMirrorsRightToLeft();

private:
    // Brings the window to a page; false (with a failed check) when it could not.
    bool reach(const QString &page);
    xui::PlaylistDetailPage *playlistPage() const { return m_window->playlistPage(); }
    bool showBrowserTab(xui::CategoryBrowserView::Type type);
    QStringList stillEnglish(const QStringList &texts) const;

    // Members are destroyed from the last to the first, so the home folder, whose path the
    // services were given, outlives them.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<demo::DemoServices> m_services;
    std::unique_ptr<AppWindow> m_window;
    QList<QRegularExpression> m_sources;
};

void TstRetranslation::initTestCase()
{
    // A skip here skips every test of the class, not just the set-up.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    m_sources = sourcePatterns();
    // Guards the negative checks: with few or no patterns, stillEnglish() would find nothing and
    // every page would seem translated.
    QVERIFY2(m_sources.size() > 300, "the pseudo catalogue holds the texts of the sources");
    QVERIFY(QFile::exists(QStringLiteral(":/pseudo-i18n/lumivexplayer_de-DE.qm")));
    i18n::setCatalogueFolder(QStringLiteral(":/pseudo-i18n"));
    // Plural texts too: the pseudo catalogues have each language's forms.
    for (const char *code : {"de-DE", "ar-SA"}) {
        // German and Arabic use different plural forms for 2, as Arabic has a dual. The same
        // expected text from both shows that each catalogue has the form its own language asks
        // for.
        i18n::load(QString::fromLatin1(code));
        QCOMPARE(QCoreApplication::translate("xui::SearchView", "%n results", nullptr, 2),
                 QStringLiteral("[[2 results]]"));
    }
    // Back to English before the window is built, so that its first texts are the sources.
    i18n::load(QStringLiteral("en-US"));

    m_home = std::make_unique<testsupport::TestHome>();
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    logger::install(logger::InstallMode::StderrOnly);
    // The dummy audio output is added to the default parameters rather than replacing them, so the
    // channel played later needs no sound device.
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    m_services = std::make_unique<demo::DemoServices>(
        m_home->path(), QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-clips"), smallCatalogue());
    QVERIFY(m_services->isRunning());
    QVERIFY(m_services->prepareClips());
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    m_window = std::make_unique<AppWindow>();
    m_window->setQuitFunction([] {});
    demo::app::prefillSignIn(m_window.get());
    // Theme and size are fixed so that the pictures, and which widgets fit, do not depend on the
    // machine's settings.
    theme::previewThemeSelection(QStringLiteral("light"));
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), testsupport::kWindowWaitMs));
    QDir().mkpath(screensFolder());
}

// Runs after a skipped or failed initTestCase() too, when resetting the empty pointers does
// nothing. The window goes before the services it uses, and the logger last, so that both can
// still log while they close.
void TstRetranslation::cleanupTestCase()
{
    i18n::load(QStringLiteral("en-US"));
    m_window.reset();
    m_services.reset();
    logger::shutdown();
}

// Called before each data row as well as each test. It resets only the language and the dialog;
// the page stays where the last row left it, because the next row goes on from there.
void TstRetranslation::init()
{
    // Each page starts in English, also after a page that failed midway.
    if (i18n::currentCode() != QLatin1String("en-US"))
        i18n::load(QStringLiteral("en-US"));
    // Nor does the settings dialog of a failed page cover the next one.
    if (m_window && m_window->settingsDialog() && m_window->settingsDialog()->isVisible())
        m_window->settingsDialog()->reject();
}

// False means that there is no playlist page or browser yet. True does not mean that the tab has
// loaded its content, so callers that need rows wait for them afterwards.
bool TstRetranslation::showBrowserTab(xui::CategoryBrowserView::Type type)
{
    xui::PlaylistDetailPage *page = playlistPage();
    if (!page || !page->browser())
        return false;
    page->browser()->switchToType(type);
    settle(300);
    return true;
}

// Each branch does only the step from the page before it, and an unknown name ends in false. The
// wait limits grow with the work behind the step: 10 seconds for a page change, 60 for the first
// opening of a playlist.
bool TstRetranslation::reach(const QString &pageName)
{
    using Type = xui::CategoryBrowserView::Type;
    AppWindow *window = m_window.get();
    if (pageName == QLatin1String("sign-in")) {
        return waitFor([&] { return window->pageStack()->currentWidget() == window->loginPage(); }, 10000);
    }
    if (pageName == QLatin1String("dashboard")) {
        // The fields were filled by prefillSignIn() in initTestCase(), so one click is enough.
        QTest::mouseClick(window->loginPage()->submitButton(), Qt::LeftButton);
        return waitFor(
            [&] {
                // The number of cards must be exactly 4; with another number of demo playlists the
                // wait runs to its limit and the row fails.
                return window->dashboardPage() &&
                       window->pageStack()->currentWidget() == window->dashboardPage() &&
                       window->dashboardPage()->playlistCarousel()->cardList().size() == 4;
            },
            20000);
    }
    if (pageName == QLatin1String("sync summary")) {
        xui::PlaylistCard *card = window->dashboardPage()->playlistCarousel()->cardList().first();
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        return waitFor(
            [&] {
                // The page is null until the click has taken effect, hence the first test. The
                // browser phase is accepted too, as the page may have passed its summary between
                // two polls.
                return playlistPage() &&
                       (playlistPage()->phase() == xui::PlaylistDetailPage::Phase::Summary ||
                        playlistPage()->phase() == xui::PlaylistDetailPage::Phase::Browser);
            },
            60000);
    }
    if (pageName == QLatin1String("live")) {
        // Pressed only while the summary is still up, so this step also works when the browser is
        // already open, as it is when browserMirrorsRightToLeft() starts.
        if (playlistPage()->phase() == xui::PlaylistDetailPage::Phase::Summary)
            playlistPage()->continueButton()->click();
        if (!waitFor([&] { return playlistPage()->phase() == xui::PlaylistDetailPage::Phase::Browser; },
                     10000))
            return false;
        showBrowserTab(Type::Live);
        return waitFor([&] { return playlistPage()->browser()->livePane()->channelList()->count() > 0; },
                       10000);
    }
    if (pageName == QLatin1String("movies")) {
        showBrowserTab(Type::Vod);
        return waitFor([&] { return playlistPage()->browser()->movieGrid()->model()->rowCount() > 0; },
                       10000);
    }
    if (pageName == QLatin1String("series"))
        return showBrowserTab(Type::Series);
    if (pageName == QLatin1String("favourites"))
        return showBrowserTab(Type::Favorites);
    if (pageName == QLatin1String("search"))
        return showBrowserTab(Type::Search);
    if (pageName == QLatin1String("account"))
        return showBrowserTab(Type::Account);
    if (pageName == QLatin1String("guide settings") || pageName == QLatin1String("playlist settings")) {
        showBrowserTab(Type::Account);
        xui::AccountView *account = playlistPage()->browser()->accountView();
        const auto kind = pageName == QLatin1String("guide settings") ? xui::AccountView::EpgSettings
                                                                      : xui::AccountView::PlaylistSettings;
        // The tab's place is looked up by its kind instead of being fixed; indexOf() gives -1 when
        // the account has no such tab, and the page counts as not reached.
        const int tab = int(account->tabKinds().indexOf(kind));
        if (tab < 0)
            return false;
        QTest::mouseClick(account->tabBar(), Qt::LeftButton, {}, account->tabBar()->tabRect(tab).center());
        return waitFor([&] { return account->panel(kind) && account->panel(kind)->isVisible(); }, 10000);
    }
    if (pageName == QLatin1String("movie detail")) {
        showBrowserTab(Type::Vod);
        xui::GridPane *grid = playlistPage()->browser()->movieGrid();
        if (grid->model()->rowCount() == 0)
            return false;
        // Emits the grid's own signal for the first movie, which takes the path of a user's choice
        // without depending on where the item is drawn.
        emit grid->contentSelected(grid->model()->rowAt(0));
        return waitFor(
            [&] {
                // An overlay entry may have no page, so the pointer is tested before its
                // visibility.
                for (const auto &overlay : playlistPage()->detailOverlays())
                    if (overlay.page && overlay.page->isVisible())
                        return true;
                return false;
            },
            10000);
    }
    if (pageName == QLatin1String("appearance settings")) {
        // The settings dialog as it stands after its own page, on the pane
        // that lists the themes.
        if (!reach(QStringLiteral("settings dialog")))
            return false;
        window->settingsDialog()->openPane(xui::SettingsDialog::Appearance);
        return waitFor([&] { return window->settingsDialog()->isVisible(); }, 10000);
    }
    if (pageName == QLatin1String("settings dialog")) {
        // Shown without its modal loop (the start-up builds it in advance).
        if (!waitFor([&] { return window->settingsDialog() != nullptr; }, 10000))
            return false;
        window->settingsDialog()->show();
        return waitFor([&] { return window->settingsDialog()->isVisible(); }, 10000);
    }
    return false;
}

// Lists the texts that read as an English source, each with the first pattern it matches, so that
// a failure names the string to look for. The test uses it both ways: the result must not be empty
// in English and must be empty under the other languages.
QStringList TstRetranslation::stillEnglish(const QStringList &texts) const
{
    QStringList english;
    for (const QString &text : texts) {
        if (text.contains(QLatin1String(kOpen)))
            continue;
        for (const QRegularExpression &source : m_sources) {
            if (source.match(text).hasMatch()) {
                english.append(QStringLiteral("\"%1\" (source /%2/)").arg(text, source.pattern()));
                break;
            }
        }
    }
    return english;
}

void TstRetranslation::pageFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("page");
    // The order is the walk itself: "dashboard" signs in, "sync summary" opens the playlist,
    // "live" moves on to its browser, and the rows after it use that browser. The settings dialog
    // comes last.
    for (const char *page : {"sign-in", "dashboard", "sync summary", "live", "movies", "series", "favourites",
                             "search", "account", "guide settings", "playlist settings", "movie detail",
                             "settings dialog", "appearance settings"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

void TstRetranslation::pageFollowsTheLanguage()
{
    QFETCH(QString, page);
    QVERIFY2(reach(page), qPrintable(QStringLiteral("could not open the page ") + page));
    // Gives late updates of the page time to land before the picture and the texts are taken.
    settle(400);
    QWidget *window = m_window.get();
    // "sync summary" gives "en-sync-summary.png" and "ar-sync-summary.png".
    const QString picture = QString(page).replace(u' ', u'-') + QStringLiteral(".png");
    QVERIFY(window->grab().save(QDir(screensFolder()).filePath(QStringLiteral("en-") + picture)));
    // This is the control for the checks below: a page with no known text, or patterns that match
    // nothing, would otherwise pass them all.
    const QStringList english = visibleTexts(window);
    // The page shows texts of the catalogue.
    QVERIFY2(!stillEnglish(english).isEmpty(), qPrintable(english.join(u'\n')));

    i18n::load(QStringLiteral("de-DE"));
    settle(300);
    const QStringList translated = visibleTexts(window);
    const QStringList left = stillEnglish(translated);
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("still English after the switch:\n") + left.join(u'\n')));
    // No English left could also mean that the page went blank, so at least one text must carry
    // the brackets.
    QVERIFY(std::any_of(translated.cbegin(), translated.cend(),
                        [](const QString &t) { return t.contains(QLatin1String(kOpen)); }));
    // Has to run while a pseudo catalogue is loaded, since in English no choice has brackets and
    // all of them would be reported.
    const QStringList untranslatable = choicesOutsideTheCatalogue(window);
    QVERIFY2(untranslatable.isEmpty(),
             qPrintable(QStringLiteral("choices built outside tr():\n") + untranslatable.join(u'\n')));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    // Arabic: the same texts, the layout mirrored; a picture to look at.
    i18n::load(QStringLiteral("ar-SA"));
    settle(300);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // The application's direction is not enough: a widget with a direction set on itself does not
    // follow it, so the window is asked as well.
    QVERIFY(window->isRightToLeft());
    const QStringList arabic = stillEnglish(visibleTexts(window));
    QVERIFY2(arabic.isEmpty(), qPrintable(QStringLiteral("still English in Arabic:\n") + arabic.join(u'\n')));
    QVERIFY(window->grab().save(QDir(screensFolder()).filePath(QStringLiteral("ar-") + picture)));

    i18n::load(QStringLiteral("en-US"));
    settle(300);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Looks for brackets rather than for English: a widget that kept a translated string instead
    // of asking for it again would still show "[[ ]]" here.
    QStringList remaining;
    for (const QString &text : visibleTexts(window))
        if (text.contains(QLatin1String(kOpen)))
            remaining.append(text);
    QVERIFY2(remaining.isEmpty(),
             qPrintable(QStringLiteral("still translated after the way back:\n") + remaining.join(u'\n')));
    // Closes the dialog after a row that passed; for one that failed before this point, init()
    // does it.
    if (page == QLatin1String("settings dialog") || page == QLatin1String("appearance settings"))
        m_window->settingsDialog()->reject();
}

// Right to left the playlist page mirrors: the first tab of the browser at
// the right end, the account view's tabs likewise, and a playing channel's
// latency still reads "3506 ms", not "ms 3506".
void TstRetranslation::browserMirrorsRightToLeft()
{
    QVERIFY(reach(QStringLiteral("live")));
    xui::LivePane *pane = playlistPage()->browser()->livePane();
    // visualItemRect() is in the coordinates of the list's viewport, so the clicks below go to the
    // viewport and not to the list.
    const QRect first = pane->channelList()->visualItemRect(pane->channelList()->item(0));
    QTest::mouseClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(pane->channelList()->viewport(), Qt::LeftButton, {}, first.center());
    QVERIFY(waitFor([&] { return pane->inlinePlayer()->state() == player::Player::Playing; }, 30000));
    xui::LatencyBadge *badge = pane->latencyBadge();
    // Waits for a measured value with its unit, because the reading order of the badge can only be
    // judged once it holds both a number and " ms".
    QVERIFY(
        waitFor([&] { return badge->isVisible() && badge->text().endsWith(QLatin1String(" ms")); }, 30000));

    i18n::load(QStringLiteral("ar-SA"));
    settle(400);
    QVERIFY(m_window->isRightToLeft());
    // Has to refer to the control's own list, not a copy: the check after the way back to English
    // reads the rectangles through it again.
    const auto &segments = playlistPage()->browser()->tabControl()->segments();
    QVERIFY(segments.size() >= 2);
    // Mirrored, the first tab has the larger x: two tabs 100 wide lie at x 100 and x 0, where left
    // to right they lie at 0 and 100.
    QVERIFY2(segments.at(0).rect.x() > segments.at(1).rect.x(),
             "the browser's tabs keep left to right order");
    // Makes the next check mean something: the badge itself is right to left, so "3506 ms" keeps
    // its order despite the direction and not for want of it.
    QVERIFY(badge->isRightToLeft());
    QVERIFY2(tour::look::badgeReadsLeftToRight(badge), qPrintable(badge->text()));
    QVERIFY(m_window->grab().save(QDir(screensFolder()).filePath(QStringLiteral("ar-live-playing.png"))));

    // Reached while the layout is mirrored, so the click on the account tab also shows that
    // tabRect() and the place that takes the click agree.
    QVERIFY(reach(QStringLiteral("guide settings")));
    xui::TabBar *accountTabs = playlistPage()->browser()->accountView()->tabBar();
    QVERIFY(accountTabs->tabRect(0).x() > accountTabs->tabRect(1).x());
    QVERIFY(m_window->grab().save(QDir(screensFolder()).filePath(QStringLiteral("ar-guide-settings.png"))));

    i18n::load(QStringLiteral("en-US"));
    settle(300);
    // Both bars must return to left to right without being rebuilt by the test, in the same window
    // that was mirrored.
    QVERIFY(segments.at(0).rect.x() < segments.at(1).rect.x());
    QVERIFY(accountTabs->tabRect(0).x() < accountTabs->tabRect(1).x());
    // Ends playback before cleanupTestCase() takes down the window and then the services.
    pane->inlinePlayer()->stop();
}

// QTEST_MAIN creates the full application object that widgets need, which the guiless variant
// would not.
QTEST_MAIN(TstRetranslation)
#include "tst_retranslation.moc"
