/*
 * Exercises switching the interface language: loading a catalogue by code, falling back to
 * English, choosing a default from the system locale, notifying listeners, plural forms and text
 * direction. The catalogue folder, the current code and the installed translator are shared by the
 * whole process. So the folder is pointed at the test's own catalogues once, and English is loaded
 * again before each test or data row. Most checks then load a code and look at the results
 * together: the current code, a translated sample text, the change signal and the log.
 */
#include "core/i18n/Language.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Language loading against the test's own catalogues (German and French only).
class TstI18n : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before everything else. The existence check comes first because a failure here
    // stops the run, instead of letting each later test fail for want of a catalogue.
    void initTestCase();
    // Runs before each test function and each data row, so none inherits a language from the one
    // before. It finishes before a test creates its signal spy or log capture, so this load is not
    // in their counts.
    void init();
    void shippedCataloguesAreInTheResources();
    void languageTable();
    void loadTrimsTheCode();
    void emptyCodeMeansEnglish();
    void unknownCodeWarnsAndFallsBack();
    void codeThatOnlyStartsLikeALanguageFallsBack_data();
    void codeThatOnlyStartsLikeALanguageFallsBack();
    void loadingAgainReplacesTheTranslator();
    void systemDefaultComparesLanguageOnly_data();
    void systemDefaultComparesLanguageOnly();
    void connectLanguageIsNotCalledAtRegistration();
    void connectLanguageStopsWithItsContext();
    void connectLanguageIgnoresMissingArguments();
    void sourcePluralsReadEnglish_data();
    void sourcePluralsReadEnglish();
    void rightToLeftLanguages_data();
    void rightToLeftLanguages();

private:
    // Looked up anew on each call, so the result shows which translator is installed at that
    // moment.
    static QString hello() { return QCoreApplication::translate("TstI18n", "Hello world"); }
};

void TstI18n::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(":/test-i18n/lumivexplayer_de-DE.qm")));
    i18n::setCatalogueFolder(QStringLiteral(":/test-i18n"));
}

void TstI18n::init()
{
    i18n::load(QStringLiteral("en-US"));
}

// Looks in the program's own resource folder, not in the test folder that the other tests load
// from.
void TstI18n::shippedCataloguesAreInTheResources()
{
    // The program's own nine catalogues are compiled into the core library.
    for (const char *code : {"fr-FR", "it-IT", "es-ES", "de-DE", "pt-BR", "ar-SA", "tr-TR", "pl-PL", "ru-RU"})
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/lumivexplayer_%1.qm").arg(QLatin1StringView(code))),
                 code);
}

void TstI18n::languageTable()
{
    const QList<i18n::Language> languages = i18n::availableLanguages();
    QCOMPARE(languages.size(), 10);
    QStringList codes;
    for (const auto &l : languages)
        codes << l.code;
    // The order is part of the check: the lookups by index below rely on it, with 5 being pt-BR
    // and 6 being ar-SA.
    QCOMPARE(codes, QStringList({"en-US", "fr-FR", "it-IT", "es-ES", "de-DE", "pt-BR", "ar-SA", "tr-TR",
                                 "pl-PL", "ru-RU"}));
    QCOMPARE(languages.at(5).displayName, QStringLiteral("Portuguese"));
    // The flag follows the region part of the code, not the language: pt-BR gives br.svg and ar-SA
    // gives sa.svg.
    QCOMPARE(languages.at(5).flagIcon, QStringLiteral(":/icons/flags/br.svg"));
    QCOMPARE(languages.at(6).flagIcon, QStringLiteral(":/icons/flags/sa.svg"));
    // Availability follows the catalogues present: English always.
    QVERIFY(languages.at(0).available);
    QVERIFY(languages.at(1).available);  // fr-FR
    // A language without a catalogue stays in the list and is only marked as unavailable.
    QVERIFY(!languages.at(2).available); // it-IT has no test catalogue
    QVERIFY(languages.at(4).available);  // de-DE
}

void TstI18n::loadTrimsTheCode()
{
    testsupport::LogCapture log;
    QSignalSpy changed(i18n::notifier(), &i18n::LanguageNotifier::languageChanged);
    // Spaces and the tab are removed before the file name is built, so the code that is stored and
    // logged is the plain "de-DE".
    i18n::load(QStringLiteral("  de-DE \t"));
    QCOMPARE(i18n::currentCode(), QStringLiteral("de-DE"));
    QCOMPARE(hello(), QStringLiteral("Hallo Welt"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(log.contains(QStringLiteral("ui"), logger::Severity::Info,
                         QStringLiteral("language switched code=\"de-DE\"")));
}

void TstI18n::emptyCodeMeansEnglish()
{
    i18n::load(QStringLiteral("fr-FR"));
    QCOMPARE(hello(), QStringLiteral("Bonjour le monde"));

    // Created after the French load, so the capture holds only the switch under test. The exact
    // list comparison below also proves that a blank code logs no warning, unlike an unknown one.
    testsupport::LogCapture log;
    QSignalSpy changed(i18n::notifier(), &i18n::LanguageNotifier::languageChanged);
    i18n::load(QStringLiteral("   "));
    QCOMPARE(i18n::currentCode(), QStringLiteral("en-US"));
    QCOMPARE(hello(), QStringLiteral("Hello world"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(log.messages(QStringLiteral("ui")),
             QStringList{QStringLiteral("language switched code=\"en-US\"")});
}

void TstI18n::unknownCodeWarnsAndFallsBack()
{
    i18n::load(QStringLiteral("de-DE"));
    testsupport::LogCapture log;
    QSignalSpy changed(i18n::notifier(), &i18n::LanguageNotifier::languageChanged);
    i18n::load(QStringLiteral("xx-YY"));
    QCOMPARE(i18n::currentCode(), QStringLiteral("en-US"));
    QCOMPARE(hello(), QStringLiteral("Hello world")); // the German translator is gone too
    QCOMPARE(changed.count(), 1);
    // The warning names the path built from the requested code, while the switch message after it
    // names the language actually in use.
    QVERIFY(log.contains(
        QStringLiteral("ui"), logger::Severity::Warning,
        QStringLiteral("language catalog load failed path=\":/test-i18n/lumivexplayer_xx-YY.qm\"")));
    QVERIFY(log.contains(QStringLiteral("ui"), logger::Severity::Info,
                         QStringLiteral("language switched code=\"en-US\"")));

    // A language of the table without a catalogue falls back the same way.
    i18n::load(QStringLiteral("it-IT"));
    QCOMPARE(i18n::currentCode(), QStringLiteral("en-US"));
    // The signal comes again although English was already current, so listeners hear of each load
    // and not only of real changes.
    QCOMPARE(changed.count(), 2);
}

void TstI18n::codeThatOnlyStartsLikeALanguageFallsBack_data()
{
    QTest::addColumn<QString>("code");
    // Each names a file that does not exist, but cut at "." or "_" would
    // name the German catalogue.
    QTest::newRow("dot suffix") << "de-DE.x";
    QTest::newRow("underscore suffix") << "de-DE_x";
    QTest::newRow("file suffix") << "de-DE.qm";
}

// QTranslator::load shortens a name at such delimiters by itself when the file is missing, so
// German could be loaded under a wrong code. The warning must show the full name: "de-DE.qm" gives
// a path ending in "de-DE.qm.qm".
void TstI18n::codeThatOnlyStartsLikeALanguageFallsBack()
{
    QFETCH(QString, code);
    testsupport::LogCapture log;
    i18n::load(code);
    QCOMPARE(i18n::currentCode(), QStringLiteral("en-US"));
    QCOMPARE(hello(), QStringLiteral("Hello world"));
    QVERIFY(log.contains(
        QStringLiteral("ui"), logger::Severity::Warning,
        QStringLiteral("language catalog load failed path=\":/test-i18n/lumivexplayer_%1.qm\"").arg(code)));
}

void TstI18n::loadingAgainReplacesTheTranslator()
{
    QSignalSpy changed(i18n::notifier(), &i18n::LanguageNotifier::languageChanged);
    i18n::load(QStringLiteral("de-DE"));
    i18n::load(QStringLiteral("fr-FR"));
    QCOMPARE(hello(), QStringLiteral("Bonjour le monde"));
    i18n::load(QStringLiteral("fr-FR")); // the same code still notifies
    // Three loads since the spy was created: German, French and French again.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(hello(), QStringLiteral("Bonjour le monde"));
    // Going back to English must also remove the French translator, or the sample text would stay
    // French.
    i18n::load(QStringLiteral("en-US"));
    QCOMPARE(hello(), QStringLiteral("Hello world"));
}

void TstI18n::systemDefaultComparesLanguageOnly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French of France") << "fr_FR"
                                      << "fr-FR";
    QTest::newRow("French of Canada") << "fr_CA"
                                      << "fr-FR";
    QTest::newRow("German of Austria") << "de_AT"
                                       << "de-DE";
    QTest::newRow("English of Britain") << "en_GB"
                                        << "en-US";
    QTest::newRow("Japanese") << "ja_JP"
                              << "en-US";
    QTest::newRow("Italian without catalogue") << "it_IT"
                                               << "en-US";
    QTest::newRow("C locale") << "C"
                              << "en-US";
}

// Only asks for the code and loads nothing. A locale matches by language whatever its region, so
// fr_CA gives fr-FR, but a language without a catalogue gives en-US, as it_IT shows.
void TstI18n::systemDefaultComparesLanguageOnly()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(i18n::systemDefaultCode(QLocale(locale)), expected);
}

void TstI18n::connectLanguageIsNotCalledAtRegistration()
{
    QObject context;
    int calls = 0;
    QString seen;
    i18n::connectLanguage(&context, [&] {
        ++calls;
        seen = hello();
    });
    // Registering does not run the callback, so a caller that needs the text at once has to set it
    // itself the first time.
    QCOMPARE(calls, 0);
    i18n::load(QStringLiteral("de-DE"));
    QCOMPARE(calls, 1);
    QCOMPARE(seen, QStringLiteral("Hallo Welt")); // runs after the new translator is in place
}

void TstI18n::connectLanguageStopsWithItsContext()
{
    auto context = std::make_unique<QObject>();
    int calls = 0;
    i18n::connectLanguage(context.get(), [&] { ++calls; });
    i18n::load(QStringLiteral("fr-FR"));
    QCOMPARE(calls, 1);
    // Destroying the context ends the connection. If it did not, the next load would raise the
    // count to 2.
    context.reset();
    i18n::load(QStringLiteral("de-DE"));
    QCOMPARE(calls, 1);
}

void TstI18n::connectLanguageIgnoresMissingArguments()
{
    int calls = 0;
    // Two cases are covered: a valid callback without a context, and a valid context with an empty
    // std::function, which would throw if it were called.
    i18n::connectLanguage(nullptr, [&] { ++calls; });
    QObject context;
    i18n::connectLanguage(&context, std::function<void()>());
    i18n::load(QStringLiteral("de-DE")); // nothing connected, nothing called, no crash
    QCOMPARE(calls, 0);
}

// The macro needs only the class declaration, so the tests defined below it are still built and
// run. The order of running follows the slot declarations.
QTEST_GUILESS_MAIN(TstI18n)
void TstI18n::sourcePluralsReadEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // Under English and under a language whose catalogue lacks the text (the
    // test's German one): the English plural catalogue stays beneath every
    // language. (The page tests read English plurals without any load.)
    for (const char *language : {"en-US", "de-DE"}) {
        const QString code = QString::fromLatin1(language);
        QTest::addRow("%s one", language) << code << 1 << QStringLiteral("1 result");
        QTest::addRow("%s none", language) << code << 0 << QStringLiteral("0 results");
        // English uses the singular for 1 alone. 21 tells this apart from rules such as the
        // Russian one, where 21 takes the singular form.
        QTest::addRow("%s many", language) << code << 21 << QStringLiteral("21 results");
    }
}

void TstI18n::sourcePluralsReadEnglish()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    i18n::load(language);
    // The source text is itself a plural, so without the English plural catalogue a count of 1
    // would read "1 results". The count both selects the form and replaces %n.
    QCOMPARE(QCoreApplication::translate("xui::SearchView", "%n results", nullptr, count), expected);
}

void TstI18n::rightToLeftLanguages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    // Rows come from the language table itself, so a language added there is tested without a
    // change here and is expected to read left to right.
    for (const i18n::Language &language : i18n::availableLanguages())
        QTest::newRow(qPrintable(language.code))
            << language.code << (language.code == QLatin1String("ar-SA"));
}

void TstI18n::rightToLeftLanguages()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QCOMPARE(i18n::isRightToLeft(code), rightToLeft);
}

#include "tst_i18n.moc"
