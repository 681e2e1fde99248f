/*
 * Lets the user pick language, theme and accent colour, and applies each choice at once instead of
 * waiting for Continue. The controls' change signals drive this, so code that fills or moves a
 * control raises m_syncingControls through a SyncScope, and the handlers then ignore the signal.
 * Continue only records that onboarding is done and closes the layer with result 1. Language and
 * theme items carry their code or key as item data, which the handlers read back.
 */
#include "ui/shell/WelcomeDialog.h"

#include "core/i18n/Language.h"
#include "kit/fonts/TypeScale.h"
#include "kit/layers/DialogHeader.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/Text.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>

namespace xui {

namespace {

// Item data of the extra "System" entry, passed to setThemeSelection in the same way as a theme's
// key.
constexpr char kSystemTheme[] = "system";

// The look both drop-downs share with the settings dialog's.
void styleCombo(GappedComboBox *combo)
{
    combo->setCursor(Qt::PointingHandCursor);
    combo->setFixedWidth(220);
    combo->setIconSize(QSize(14, 14));
    theme::applyThemedStyleSheet(combo, theme::comboBoxQss);
    // The drop-down list is a widget of its own, so it is given the font as well; the lambda runs
    // now and again at each appearance change.
    const auto applyFont = [combo] {
        combo->setFont(ui::type::bodyMedium());
        if (combo->view())
            combo->view()->setFont(ui::type::bodyMedium());
    };
    applyFont();
    theme::connectAppearance(combo, applyFont);
    combo->setMinimumHeight(36);
    combo->gap = 6;
}

// Selects the item whose data is the value; false when there is none.
bool selectData(QComboBox *combo, const QString &value)
{
    const int index = combo->findData(value);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

// Sets the flag for the life of one scope, whatever it was before.
class SyncScope
{
public:
    explicit SyncScope(bool &flag)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = true;
    }
    // Restoring the earlier value instead of false lets scopes nest: an inner one ending leaves
    // the flag raised for the outer.
    ~SyncScope() { m_flag = m_before; }
    SyncScope(const SyncScope &) = delete;
    SyncScope &operator=(const SyncScope &) = delete;

private:
    bool &m_flag;
    bool m_before;
};

} // namespace

WelcomeDialog::WelcomeDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("WelcomeDialog"));
    setMinimumWidth(460);
    setMaximumWidth(520);

    buildUi();
    {
        // buildUi has already connected the signals, and a combo box makes its first item current
        // when it is filled. Without the scope, opening the dialog would apply the first language
        // and the first theme.
        SyncScope sync(m_syncingControls);
        populateLanguages();
        populateThemes();
    }
    // This precedes retranslateUi, which rebuilds the theme list and restores whatever entry is
    // selected at that moment.
    selectCurrent();
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

bool WelcomeDialog::isOnboardingDone()
{
    // A setting that was never written reads as false, so onboarding counts as not done.
    return QSettings().value(QString::fromLatin1(kOnboardingDoneKey), false).toBool();
}

void WelcomeDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/palette.svg"));
    // With the close button hidden, the header offers no way past onContinue, where the onboarding
    // flag is written.
    m_header->setCloseVisible(false);
    dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 8, 24, 20);
    bodyLayout->setSpacing(16);
    m_introText = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, body);
    m_introText->setWordWrap(true);
    m_languageLabel = new Text(QString(), Text::Variant::LabelLarge, body);
    m_languageCombo = new GappedComboBox(body);
    m_themeLabel = new Text(QString(), Text::Variant::LabelLarge, body);
    m_themeCombo = new GappedComboBox(body);
    m_accentLabel = new Text(QString(), Text::Variant::LabelLarge, body);
    m_schemePicker = new ColorSchemePicker(body);
    styleCombo(m_languageCombo);
    styleCombo(m_themeCombo);
    bodyLayout->addWidget(m_introText);
    for (QWidget *widget : {static_cast<QWidget *>(m_languageLabel), static_cast<QWidget *>(m_languageCombo),
                            static_cast<QWidget *>(m_themeLabel), static_cast<QWidget *>(m_themeCombo),
                            static_cast<QWidget *>(m_accentLabel), static_cast<QWidget *>(m_schemePicker)})
        bodyLayout->addWidget(widget, 0, Qt::AlignLeft);

    auto *footer = new QWidget(this);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 0, 24, 20);
    footerLayout->setSpacing(8);
    m_resetButton = new Button(QString(), Button::Variant::Text, Button::Size::Small, footer);
    m_continueButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, footer);
    m_continueButton->setDefault(true);
    footerLayout->addWidget(m_resetButton);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_continueButton);

    layout->addWidget(m_header);
    layout->addWidget(body);
    layout->addWidget(footer);

    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &WelcomeDialog::onLanguageChosen);
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, &WelcomeDialog::onThemeChosen);
    connect(m_schemePicker, &ColorSchemePicker::valueChanged, this, [this](theme::scheme::Id id) {
        if (!m_syncingControls)
            theme::setScheme(id);
    });
    connect(m_resetButton, &QPushButton::clicked, this, &WelcomeDialog::resetToDefaults);
    connect(m_continueButton, &QPushButton::clicked, this, &WelcomeDialog::onContinue);
}

void WelcomeDialog::populateLanguages()
{
    m_languageCombo->clear();
    const QList<i18n::Language> languages = i18n::availableLanguages();
    for (const i18n::Language &language : languages)
        m_languageCombo->addPlainIconItem(language.flagIcon, language.displayName, language.code);
}

void WelcomeDialog::populateThemes()
{
    m_themeCombo->clear();
    for (int i = 0; i < theme::themeCount(); ++i) {
        const theme::Theme *t = theme::themeAt(i);
        // Theme names are looked up in the "SettingsDialog" translation context, not this class's
        // own; using tr() here would search a different context.
        m_themeCombo->addIconItem(QString::fromLatin1(t->icon),
                                  QCoreApplication::translate("SettingsDialog", t->name),
                                  QString::fromLatin1(t->key));
    }
    // This entry has to stay last, because selectCurrent and retranslateUi fall back to index
    // count() - 1 when a theme is not found.
    m_themeCombo->addIconItem(QStringLiteral(":/icons/monitor.svg"),
                              QCoreApplication::translate("SettingsDialog", "System"),
                              QString::fromLatin1(kSystemTheme));
}

void WelcomeDialog::selectCurrent()
{
    SyncScope sync(m_syncingControls);
    // A current language missing from the list leaves the combo as it was; only the theme has a
    // fallback entry.
    selectData(m_languageCombo, i18n::currentCode());
    if (!selectData(m_themeCombo, theme::themeSelection()))
        m_themeCombo->setCurrentIndex(m_themeCombo->count() - 1);
    m_schemePicker->setValue(theme::currentScheme());
}

void WelcomeDialog::onLanguageChosen(int index)
{
    // A combo box reports index -1 when it is cleared, and there is no item data to apply then.
    if (m_syncingControls || index < 0)
        return;
    applyLanguage(m_languageCombo->itemData(index).toString());
}

void WelcomeDialog::onThemeChosen(int index)
{
    if (m_syncingControls || index < 0)
        return;
    theme::setThemeSelection(m_themeCombo->itemData(index).toString());
}

void WelcomeDialog::applyLanguage(const QString &code)
{
    QSettings settings;
    // The choice is stored before the language is loaded, so anything the load triggers already
    // reads the new setting.
    settings.setValue(QString::fromLatin1(i18n::kLanguageKey), code);
    settings.sync();
    i18n::load(code);
}

void WelcomeDialog::resetToDefaults()
{
    const QString code = i18n::systemDefaultCode();
    {
        // The controls move silently here and the three values are applied once each below.
        // Relying on the signals would not be enough, since a control already at its default emits
        // none.
        SyncScope sync(m_syncingControls);
        selectData(m_languageCombo, code);
        selectData(m_themeCombo, QString::fromLatin1(kSystemTheme));
        m_schemePicker->setValue(theme::scheme::Id(0));
    }
    // The system's code is saved and loaded even if the list has no item for it and the combo
    // could not follow.
    applyLanguage(code);
    theme::setThemeSelection(QString::fromLatin1(kSystemTheme));
    theme::setScheme(theme::scheme::Id(0));
}

void WelcomeDialog::onContinue()
{
    QSettings settings;
    // The flag is written before the layer closes, so code reacting to the close already gets true
    // from isOnboardingDone.
    settings.setValue(QString::fromLatin1(kOnboardingDoneKey), true);
    settings.sync();
    done(1);
}

void WelcomeDialog::retranslateUi()
{
    m_header->setTitle(tr("Welcome to Lumivex Player"));
    m_introText->setText(
        tr("Choose your language and appearance. You can change these anytime in Settings."));
    m_languageLabel->setText(tr("Language"));
    m_themeLabel->setText(tr("Theme"));
    m_accentLabel->setText(tr("Accent color"));
    m_resetButton->setText(tr("Reset to defaults"));
    m_continueButton->setText(tr("Continue"));

    // The theme names follow the language; the selection stays as it was.
    SyncScope sync(m_syncingControls);
    // The key is read before populateThemes clears the list. It is matched by data, not by text,
    // because the names may have changed language. The scope above keeps the clearing and
    // refilling from switching the theme to the first entry.
    const QString selected = m_themeCombo->currentData().toString();
    populateThemes();
    if (!selectData(m_themeCombo, selected))
        m_themeCombo->setCurrentIndex(m_themeCombo->count() - 1);
}

} // namespace xui
