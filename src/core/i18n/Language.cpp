#include "Language.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QTranslator>

namespace i18n {

struct LanguageNotifierHolder
{
    LanguageNotifier notifier;
};

namespace {

Q_GLOBAL_STATIC(LanguageNotifierHolder, g_notifier)

struct Row
{
    const char *code;
    const char *displayName;
    const char *flag;
};

constexpr Row kLanguages[] = {
    {"en-US", "English", "us"}, {"fr-FR", "French", "fr"},  {"it-IT", "Italian", "it"},
    {"es-ES", "Spanish", "es"}, {"de-DE", "German", "de"},  {"pt-BR", "Portuguese", "br"},
    {"ar-SA", "Arabic", "sa"},  {"tr-TR", "Turkish", "tr"}, {"pl-PL", "Polish", "pl"},
    {"ru-RU", "Russian", "ru"},
};

struct State
{
    QMutex mutex; // guards the catalogue folder; the rest is GUI-thread only
    QString folder = QStringLiteral(":/i18n");
    QString current = QString::fromLatin1(kSourceCode);
    QPointer<QTranslator> translator;
};

State &state()
{
    static State s;
    return s;
}

// English plural forms: a source text counts in the plural ("%n channels")
// and this catalogue gives "1 channel". It is installed beneath every
// language for the application's whole life, so English reads right before
// the first load and a language whose catalogue lacks a plural text falls
// back to correct English.
constexpr char kSourcePluralsPath[] = ":/i18n-source/lumivexplayer_en-US.qm";

void installSourcePlurals()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QString::fromLatin1(kSourcePluralsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// The interface mirrors for a language written right to left (Arabic). The
// direction is the GUI application's "layoutDirection" property, set through
// the meta-object so this library needs no Qt Gui; a process without a GUI
// application has no such property and is left alone.
void applyLayoutDirection(const QString &code)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !app->inherits("QGuiApplication"))
        return;
    app->setProperty("layoutDirection",
                     QVariant::fromValue(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight));
}

bool hasCatalogue(const QString &code)
{
    if (code == QLatin1StringView(kSourceCode))
        return true;
    return QFile::exists(cataloguePath(code));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSourcePlurals)

QList<Language> availableLanguages()
{
    QList<Language> list;
    list.reserve(std::size(kLanguages));
    for (const Row &row : kLanguages) {
        Language language;
        language.code = QString::fromLatin1(row.code);
        language.displayName = QString::fromLatin1(row.displayName);
        language.flagIcon = QStringLiteral(":/icons/flags/%1.svg").arg(QString::fromLatin1(row.flag));
        language.available = hasCatalogue(language.code);
        list.append(language);
    }
    return list;
}

QString systemDefaultCode()
{
    return systemDefaultCode(QLocale::system());
}

QString systemDefaultCode(const QLocale &system)
{
    for (const Row &row : kLanguages) {
        const QString code = QString::fromLatin1(row.code);
        const QLocale candidate(QString(code).replace(u'-', u'_'));
        if (candidate.language() == system.language() && hasCatalogue(code))
            return code;
    }
    return QString::fromLatin1(kSourceCode);
}

void load(const QString &requested)
{
    State &s = state();
    if (s.translator) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(s.translator);
        delete s.translator;
    }

    QString code = requested.trimmed();
    if (code.isEmpty())
        code = QString::fromLatin1(kSourceCode);

    if (code != QLatin1StringView(kSourceCode)) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        const QString path = cataloguePath(code);
        // Only the exact catalogue counts: QTranslator::load would otherwise
        // cut the name at "_" or "." and settle for another language's file,
        // so that "de-DE.x" loaded German under a code outside the table.
        if (QFile::exists(path) && translator->load(path)) {
            if (QCoreApplication::instance())
                QCoreApplication::installTranslator(translator);
            s.translator = translator;
        } else {
            qCWarning(lcUi).noquote()
                << QStringLiteral("language catalog load failed path=%1").arg(util::logValue(path));
            delete translator;
            code = QString::fromLatin1(kSourceCode);
        }
    }

    s.current = code;
    applyLayoutDirection(code);
    qCInfo(lcUi).noquote() << QStringLiteral("language switched code=%1").arg(util::logValue(code));
    if (LanguageNotifier *n = notifier())
        emit n->languageChanged();
}

bool isRightToLeft(const QString &code)
{
    return QLocale(QString(code).replace(u'-', u'_')).textDirection() == Qt::RightToLeft;
}

QString currentCode()
{
    return state().current;
}

void connectLanguage(QObject *context, std::function<void()> retranslate)
{
    LanguageNotifier *n = notifier();
    if (!context || !retranslate || !n)
        return;
    QObject::connect(n, &LanguageNotifier::languageChanged, context, std::move(retranslate));
}

QString cataloguePath(const QString &code)
{
    return QStringLiteral("%1/lumivexplayer_%2.qm").arg(catalogueFolder(), code);
}

void setCatalogueFolder(const QString &folder)
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    s.folder = folder;
}

QString catalogueFolder()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    return s.folder;
}

LanguageNotifier *LanguageNotifier::instance()
{
    if (g_notifier.isDestroyed())
        return nullptr;
    return &g_notifier->notifier;
}

LanguageNotifier *notifier()
{
    return LanguageNotifier::instance();
}

} // namespace i18n
