// The Playback engine pane of the settings dialog.
#include "ui/shell/settings/SettingsDialog.h"

#include "core/log/LogCategories.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/EngineVersion.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "player/video/VideoDrawing.h"
#include "player/video/VlcVideoWidget.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace xui {

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Keeps the order of the parameters. applyPlayback compares such lists with !=, so the loaded list
// and the edited one must have the same form and order to count as unchanged.
Pairs toPairs(const QList<player::VlcParam> &params)
{
    Pairs pairs;
    for (const player::VlcParam &param : params)
        pairs.append({param.key, param.value});
    return pairs;
}

// The text, fill and border colours of a note, as theme members.
struct NoteColours
{
    // Pointers to members, not colour strings: the value is read from whichever theme is current
    // when the style sheet is built.
    const char *theme::Theme::*text;
    const char *theme::Theme::*fill;
    const char *theme::Theme::*border;
};

// A note under a row: one word-wrapped label on a tinted card.
QWidget *makeNote(QWidget *parent, const QString &text, NoteColours colours, QLabel **labelOut = nullptr)
{
    auto *note = new QWidget(parent);
    auto *layout = new QHBoxLayout(note);
    // No margin at the top and 12 px below, so that the card sits close under the row it explains
    // and apart from the next one.
    layout->setContentsMargins(20, 0, 20, 12);
    auto *label = new QLabel(text, note);
    label->setWordWrap(true);
    label->setFont(ui::type::bodySmall());
    // The lambda captures the colours by value, because the parameter is gone if the style is
    // built again after makeNote has returned. It asks for theme::roles() inside, so each run
    // reads the current theme.
    theme::applyThemedStyleSheet(label, [colours] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral(
                   "QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: %4px; "
                   "padding: %5px %6px; }")
            .arg(QLatin1String(t->*colours.text), QLatin1String(t->*colours.fill),
                 QLatin1String(t->*colours.border), QString::number(8), QString::number(12),
                 QString::number(16));
    });
    layout->addWidget(label);
    // The returned widget is the outer card holder. A caller that needs the text itself, as the
    // cast note does, gets the label through this optional pointer.
    if (labelOut)
        *labelOut = label;
    return note;
}

} // namespace

// Builds the widgets and wires them, but puts no stored value into them. loadPlayback,
// updateColorControlsEnabled and applyPlayback use the members set here without a null test, the
// cast note aside, so this must run before them.
QWidget *SettingsDialog::buildPlaybackPane()
{
    Section *card = nullptr;
    QWidget *content = newPaneContent(&card, QStringLiteral(":/icons/monitor-play.svg"));
    // QT_TR_NOOP only marks the title for translation and leaves the source text in the list. The
    // tr() calls further down translate at once, in the language active while the pane is built.
    m_cards.append({card, QT_TR_NOOP("Playback engine")});
    QVBoxLayout *rows = card->bodyLayout();

    m_engineCombo = newCombo();
    const QStringList versions = player::VlcEngineConfig::availableVersions();
    // Versions that start with 4 get no entry here. loadPlayback copes with a stored VLC 4 choice
    // by clearing it when the list holds no such entry.
    for (const QString &version : versions) {
        if (version.startsWith(QLatin1Char('4')))
            continue;
        // A version without its folder plays on the system's libVLC: the
        // list names that one, not a folder that does not exist.
        const QString dir = player::VlcEngineConfig::engineDir(version);
        const bool folder = !dir.isEmpty() && QFileInfo(dir).isDir();
        // The system's libVLC is asked for its version only when the folder is missing. An empty
        // answer leads to the label without a number.
        const QString systemVersion = folder ? QString() : player::engineVersion(QString());
        const QString label = folder                    ? QStringLiteral("vlc-") + version
                              : systemVersion.isEmpty() ? tr("System libVLC")
                                                        : tr("System libVLC %1").arg(systemVersion);
        // The label may name the system's libVLC, but the item data stays the configured version.
        // loadPlayback finds the entry by that data and applyPlayback saves it, so the label can
        // change freely.
        m_engineCombo->addIconItem(QStringLiteral(":/icons/airplay.svg"), label, version);
    }
    addRow(
        rows, QT_TR_NOOP("Video engine"), QT_TR_NOOP("Which libVLC generation decodes and renders video."),
        m_engineCombo, false,
        QT_TR_NOOP(
            "Choose the engine that decodes and renders video. The default suits most setups. Takes effect "
            "after the app restarts."));
    const NoteColours kSuccess{&theme::Theme::successText, &theme::Theme::successBg,
                               &theme::Theme::successBorder};
    m_zeroCopyNote =
        makeNote(this,
                 tr("Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying "
                    "it through system memory, lowering latency and CPU load."),
                 kSuccess);
    // Hidden explicitly, so that showing the pane does not show the note too.
    // updateColorControlsEnabled makes it visible only while the selected version starts with 4.
    m_zeroCopyNote->hide();
    rows->addWidget(m_zeroCopyNote);

    m_cast = new ToggleSwitch(this);
    // The whole row is kept, not just the switch, so that updateColorControlsEnabled can disable
    // the texts and the switch together.
    m_castRow =
        addRow(rows, QT_TR_NOOP("Chromecast"),
               QT_TR_NOOP("Discover and stream to Chromecast devices on your network. Subtitles are not "
                          "supported while casting; audio tracks are."),
               m_cast, false,
               QT_TR_NOOP("Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it "
                          "is turned off on VLC 4.0 because that build is not yet stable. This is a VLC "
                          "limitation, not the app; VLC 4.0 support will return with its stable release. "
                          "Disabled by default and takes effect after the app restarts."));
#ifdef Q_OS_MACOS
    // Only macOS loses the cast's video to its IPv6 setting; elsewhere the
    // note would tell of a system the person does not run, so it is not built.
    const NoteColours kInfo{&theme::Theme::infoText, &theme::Theme::infoBg, &theme::Theme::infoBorder};
    QLabel *castLabel = nullptr;
    m_castNote =
        makeNote(this,
                 tr("On macOS a device may connect without the video starting on the TV. This is a macOS "
                    "IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with "
                    "setv6automatic):\nsudo networksetup -setv6off \"Wi-Fi\""),
                 kInfo, &castLabel);
    // Lets the person select the command in the note and copy it into the Terminal.
    castLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addWidget(m_castNote);
    // Covers toggles made while the pane is open. loadPlayback sets the switch through
    // setCheckedSilent and therefore sets the note's visibility itself.
    connect(m_cast, &ToggleSwitch::toggled, m_castNote, &QWidget::setVisible);
#endif

    m_logLevelCombo = newCombo();
    const QString bug = QStringLiteral(":/icons/bug.svg");
    // The data are the decimal digits of the level: loadPlayback looks up
    // QString::number(logLevel()) and applyPlayback turns the choice back with toInt(). The order
    // matters as well, because loadPlayback falls back to index 2, "Errors and warnings".
    m_logLevelCombo->addIconItem(bug, tr("Off"), QStringLiteral("0"));
    m_logLevelCombo->addIconItem(bug, tr("Errors only"), QStringLiteral("1"));
    m_logLevelCombo->addIconItem(bug, tr("Errors and warnings"), QStringLiteral("2"));
    m_logLevelCombo->addIconItem(bug, tr("Verbose"), QStringLiteral("3"));
    addRow(rows, QT_TR_NOOP("Log level"),
           QT_TR_NOOP("How much detail the player writes to the diagnostics log."), m_logLevelCombo, false,
           QT_TR_NOOP(
               "Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; "
               "Off disables player logging. Takes effect on the next channel."));
    // The value is "OpenGL" (the graphics card draws the frames) or
    // "Software" (they are painted like the rest of the window): the
    // description fits both.
    addRow(rows, QT_TR_NOOP("Renderer"),
           QT_TR_NOOP("How decoded video frames are drawn: by the graphics card (OpenGL) or in software."),
           new Text(player::videoDrawsWithOpenGL() ? QStringLiteral("OpenGL") : tr("Software"),
                    Text::Variant::LabelLarge, Text::Tone::Secondary, this),
           true, nullptr);
    // The video widget answers libVLC's format question with I420 on both of
    // its roads (the current player's and a replaced player's output), so
    // that is the format the frames arrive in.
    addRow(rows, QT_TR_NOOP("Color format"), QT_TR_NOOP("Pixel format the decoder delivers frames in."),
           new Text(tr("I420 (8-bit, 4:2:0)"), Text::Variant::LabelLarge, Text::Tone::Secondary, this), true,
           QT_TR_NOOP("Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline."));
    const QString palette = QStringLiteral(":/icons/palette.svg");
    m_colorSpaceCombo = newCombo();
    // The data strings are written to the settings as they are. Renaming one would make stored
    // values unknown, and loadPlayback would then select index 0, so Rec. 709 has to stay first.
    m_colorSpaceCombo->addIconItem(palette, tr("Rec. 709"), QStringLiteral("709"));
    m_colorSpaceCombo->addIconItem(palette, tr("Rec. 601"), QStringLiteral("601"));
    m_colorSpaceCombo->addIconItem(palette, tr("Rec. 2020"), QStringLiteral("2020"));
    addRow(
        rows, QT_TR_NOOP("Color space"), QT_TR_NOOP("YUV to RGB conversion matrix used by the renderer."),
        m_colorSpaceCombo, false,
        QT_TR_NOOP("Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU "
                   "decide. Takes effect on the next channel."));
    m_colorRangeCombo = newCombo();
    // First for the same reason as Rec. 709: index 0 is what loadPlayback selects for an unknown
    // stored range.
    m_colorRangeCombo->addIconItem(palette, tr("Limited"), QStringLiteral("limited"));
    m_colorRangeCombo->addIconItem(palette, tr("Full"), QStringLiteral("full"));
    addRow(rows, QT_TR_NOOP("Color range"), QT_TR_NOOP("How luma and chroma levels map to display values."),
           m_colorRangeCombo, false,
           QT_TR_NOOP(
               "Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets "
               "the GPU decide. Takes effect on the next channel."));

    auto *divider = new Divider(this);
    // The same 20 px as the side margins of the parameter block below, so that the line and the
    // block share their edges.
    divider->setInset(20);
    rows->addWidget(divider);
    auto *params = new QWidget(this);
    auto *paramsLayout = new QVBoxLayout(params);
    paramsLayout->setContentsMargins(20, 12, 20, 12);
    paramsLayout->setSpacing(12);
    m_paramsTitle = new Text(QString(), Text::Variant::LabelLarge, params);
    m_paramsDescription = new Text(QString(), Text::Variant::BodySmall, Text::Tone::Secondary, params);
    m_paramsDescription->setWordWrap(true);
    // The limit comes from the class that also stores the list, so the editor and the stored
    // configuration work with one number.
    m_paramsEditor = new KeyValueEditor(player::VlcEngineConfig::kMaxParams, params);
    m_paramsDefaults =
        new Button(QString(), Button::Variant::Outlined, Button::Size::Small, m_paramsEditor->footer());
    m_paramsDefaults->setCursor(Qt::PointingHandCursor);
    // A click on the button leaves the keyboard focus where it is, and the Tab key passes the
    // button by.
    m_paramsDefaults->setFocusPolicy(Qt::NoFocus);
    // layout() returns a plain QLayout. If the footer used another layout class, the button would
    // still be a child of the footer but would not be placed by it.
    if (auto *footerLayout = qobject_cast<QHBoxLayout *>(m_paramsEditor->footer()->layout()))
        footerLayout->addWidget(m_paramsDefaults);
    paramsLayout->addWidget(m_paramsTitle);
    paramsLayout->addWidget(m_paramsDescription);
    paramsLayout->addWidget(m_paramsEditor);
    rows->addWidget(params);
    // Changes only what the editor shows. The stored parameters stay as they are until
    // applyPlayback finds that the pairs differ from m_loadedGlobalParams, so leaving without
    // saving keeps the old list.
    connect(m_paramsDefaults, &QPushButton::clicked, this, [this] {
        m_paramsEditor->setPairs(toPairs(player::VlcEngineConfig::defaultGlobalParams()));
        qCInfo(lcUi).noquote() << QStringLiteral("vlc global params reset pending save");
        markDirty();
    });
    return scrollPaneOf(content);
}

// Derives the state of the dependent controls from the first character of the selected version. A
// version starting with 3 enables the colour boxes and the cast row; one starting with 2 keeps the
// colours but disables casting; one starting with 4 disables all three and shows the zero-copy
// note. With no entry selected the string is empty and everything stays enabled.
void SettingsDialog::updateColorControlsEnabled()
{
    const QString version = m_engineCombo->currentData().toString();
    const bool four = version.startsWith(QLatin1Char('4'));
    m_colorSpaceCombo->setEnabled(!four);
    m_colorRangeCombo->setEnabled(!four);
    m_zeroCopyNote->setVisible(four);
    // Only the row is disabled. The switch keeps its checked state, and applyPlayback still
    // compares and saves it.
    m_castRow->setEnabled(!four && !version.startsWith(QLatin1Char('2')));
}

// Fills the controls from the stored settings and keeps in the m_loaded members what the controls
// really show, after any fallback. applyPlayback compares against these, so a value that fell back
// is not taken for an edit by the person.
void SettingsDialog::loadPlayback()
{
    QSettings settings;
    // Two settings describe the engine: this flag and the selected version. When the flag is set
    // it wins, provided that the list has an entry starting with 4; otherwise the selected version
    // is used.
    const bool useVlc4 = settings.value(QString::fromLatin1(kUseVlc4Key), false).toBool();
    QString wanted = player::VlcEngineConfig::selectedVersion();
    if (useVlc4) {
        for (int i = 0; i < m_engineCombo->count(); ++i) {
            if (m_engineCombo->itemData(i).toString().startsWith(QLatin1Char('4')))
                wanted = m_engineCombo->itemData(i).toString();
        }
    }
    const int engineIndex = m_engineCombo->findData(wanted);
    // An unknown version selects the first entry. In an empty list the index stays at -1 and the
    // data reads as an empty string, which applyPlayback ignores.
    m_engineCombo->setCurrentIndex(engineIndex >= 0 ? engineIndex : 0);
    m_loadedEngineVersion = m_engineCombo->currentData().toString();
    // Loading writes here on purpose of consistency: applyPlayback touches the flag only when the
    // selection changes, so without this line a flag that no entry can satisfy would stay set.
    if (useVlc4 && !m_loadedEngineVersion.startsWith(QLatin1Char('4')))
        settings.setValue(QString::fromLatin1(kUseVlc4Key), false);

    m_loadedCastEnabled = settings.value(QString::fromLatin1(kCastEnabledKey), false).toBool();
    m_cast->setCheckedSilent(m_loadedCastEnabled);
    // The note is built only on macOS, so the pointer is tested before use.
    if (m_castNote)
        m_castNote->setVisible(m_loadedCastEnabled);

    // Returns the data of the entry that ended up selected, not the value asked for. A stored
    // colour space of "999", for example, is not found, so index 0 is selected and "709" is
    // returned and remembered.
    const auto select = [](QComboBox *combo, const QString &value, int fallback) {
        const int index = combo->findData(value);
        combo->setCurrentIndex(index >= 0 ? index : fallback);
        return combo->currentData().toString();
    };
    m_loadedColorSpace =
        select(m_colorSpaceCombo,
               settings.value(QString::fromLatin1(kColorSpaceKey), QStringLiteral("709")).toString(), 0);
    m_loadedColorRange =
        select(m_colorRangeCombo,
               settings.value(QString::fromLatin1(kColorRangeKey), QStringLiteral("limited")).toString(), 0);
    m_loadedLogLevel = select(m_logLevelCombo, QString::number(player::VlcEngineConfig::logLevel()), 2);
    // Reads the engine box, so it has to come after the engine entry has been selected above.
    updateColorControlsEnabled();
    m_loadedGlobalParams = toPairs(player::VlcEngineConfig::globalParams());
    m_paramsEditor->setPairs(m_loadedGlobalParams);
}

// Writes only the values that differ from the m_loaded members and then updates those, so a second
// call without new edits saves nothing and reports no change. The engine, casting and the
// parameters ask for a restart; the colours and the log level do not.
SettingsDialog::PlaybackChanges SettingsDialog::applyPlayback()
{
    PlaybackChanges changes;
    QSettings settings;
    const QString version = m_engineCombo->currentData().toString();
    // An empty version means that no entry is selected, and the stored choice is then left alone.
    if (!version.isEmpty() && version != m_loadedEngineVersion) {
        const bool four = version.startsWith(QLatin1Char('4'));
        settings.setValue(QString::fromLatin1(kUseVlc4Key), four);
        // For a version starting with 4 only the flag is written. The selected version keeps the
        // last choice of another generation.
        if (!four)
            player::VlcEngineConfig::setSelectedVersion(version);
        m_loadedEngineVersion = version;
        changes.restartRequired = true;
    }
    if (m_cast->isChecked() != m_loadedCastEnabled) {
        m_loadedCastEnabled = m_cast->isChecked();
        settings.setValue(QString::fromLatin1(kCastEnabledKey), m_loadedCastEnabled);
        changes.restartRequired = true;
        // True only for a change from off to on. Switching casting off asks for a restart as well
        // but leaves this false.
        changes.castSwitchedOn = m_loadedCastEnabled;
    }
    const QString space = m_colorSpaceCombo->currentData().toString();
    if (space != m_loadedColorSpace) {
        settings.setValue(QString::fromLatin1(kColorSpaceKey), space);
        m_loadedColorSpace = space;
    }
    const QString range = m_colorRangeCombo->currentData().toString();
    if (range != m_loadedColorRange) {
        settings.setValue(QString::fromLatin1(kColorRangeKey), range);
        m_loadedColorRange = range;
    }
    const QString level = m_logLevelCombo->currentData().toString();
    if (level != m_loadedLogLevel) {
        player::VlcEngineConfig::setLogLevel(level.toInt());
        m_loadedLogLevel = level;
    }
    const Pairs pairs = m_paramsEditor->pairs();
    // The comparison includes the order, so swapping two rows counts as a change and asks for a
    // restart.
    if (pairs != m_loadedGlobalParams) {
        QList<player::VlcParam> params;
        for (const auto &[key, value] : pairs)
            params.append(player::VlcParam{key, value});
        player::VlcEngineConfig::setGlobalParams(params);
        m_loadedGlobalParams = pairs;
        changes.restartRequired = true;
    }
    // Writes pending values to permanent storage before the caller learns that a restart is
    // required.
    settings.sync();
    return changes;
}

} // namespace xui
