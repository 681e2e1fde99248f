#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>

// The interface language: the ten languages, the default from the system
// locale, loading a translation catalogue, and live re-translation.
namespace i18n {

struct Language
{
    QString code;        // "en-US", "fr-FR", …
    QString displayName; // English name, never translated
    QString flagIcon;    // ":/icons/flags/<flag code>.svg"
    bool available = false;
};

// The setting that holds the chosen language code.
inline constexpr char kLanguageKey[] = "ui/language";

// The source language of every text; it needs no catalogue.
inline constexpr char kSourceCode[] = "en-US";

// The ten languages in table order; `available` is evaluated on each call.
QList<Language> availableLanguages();

// The first language of the table whose language (territory ignored) is the
// system locale's and whose catalogue exists; "en-US" otherwise.
QString systemDefaultCode();
// The same decision for a given locale.
QString systemDefaultCode(const QLocale &system);

// Makes a language current: replaces the installed translator, sets the
// layout direction, logs the switch and notifies every registered function.
// An empty code means "en-US"; a code without a catalogue warns and falls
// back to "en-US".
void load(const QString &code);

// Whether a language is written right to left ("ar-SA"). Loading such a
// language mirrors the layout of a GUI application; any other restores
// left to right.
bool isRightToLeft(const QString &code);

// The current language code ("en-US" until the first load).
QString currentCode();

// Runs `retranslate` on every language change for as long as `context`
// lives, on the context's thread. Not called at registration.
void connectLanguage(QObject *context, std::function<void()> retranslate);

// The resource path of a language's catalogue.
QString cataloguePath(const QString &code);

// The resource folder the catalogues are read from (":/i18n" by default).
// Tests point it at catalogues of their own.
void setCatalogueFolder(const QString &folder);
QString catalogueFolder();

class LanguageNotifier : public QObject
{
    Q_OBJECT
public:
    static LanguageNotifier *instance();

signals:
    void languageChanged();

private:
    LanguageNotifier() = default;
    friend struct LanguageNotifierHolder;
};

LanguageNotifier *notifier();

} // namespace i18n
