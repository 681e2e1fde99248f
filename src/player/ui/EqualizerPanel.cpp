/*
 * Builds the equaliser page and keeps its widgets in step with the state the player hands in. The
 * constructor makes the fixed top row and an empty band row; setBandFrequencies fills that row,
 * and syncState then sets the sliders, so it has to come after each rebuild. User changes leave as
 * signals: the switch and preamp are forwarded directly, bands gain their position in the list,
 * and the arrows go through showPreset. m_presetIndex is shared by the preset methods, and a
 * negative value stands for a custom setting.
 */
#include "player/ui/EqualizerPanel.h"

#include "core/i18n/Language.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/ToggleSwitch.h"
#include "player/ui/EqBandSlider.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

namespace {

// The token is resolved on each call, so a lambda that wraps this gives the current colour
// whenever it runs. HexArgb keeps the alpha, which a plain name() would drop.
QString colourLabelQss(const QString &token)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }")
        .arg(tok::c(token).name(QColor::HexArgb));
}

} // namespace

QString EqualizerPanel::bandLabel(int hz)
{
    if (hz < 1000)
        return QString::number(hz);
    // The division is whole, so anything past the full thousands is dropped: 16000 gives 16k.
    return QStringLiteral("%1k").arg(hz / 1000);
}

EqualizerPanel::EqualizerPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EqualizerPanel"));
    setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    m_enableSwitch = new xui::ToggleSwitch(this);
    m_enabledLabel = new QLabel(this);
    m_enabledLabel->setFont(ui::type::caption());
    theme::applyThemedStyleSheet(m_enabledLabel, [] { return overlay::bodyLabelQss(); });
    m_prevPresetButton = new QPushButton(QString(QChar(0x2039)), this);
    m_nextPresetButton = new QPushButton(QString(QChar(0x203A)), this);
    m_presetLabel = new QLabel(QStringLiteral("-"), this);
    m_presetLabel->setAlignment(Qt::AlignCenter);
    // Preset names are shown literally, even if one contains something that looks like markup.
    m_presetLabel->setTextFormat(Qt::PlainText);
    m_presetLabel->setFont(ui::type::labelSmall());
    // A fixed width keeps the arrows in place while names of different lengths pass by.
    m_presetLabel->setFixedWidth(130);
    theme::applyThemedStyleSheet(m_presetLabel, [] { return colourLabelQss(tok::textPrimary()); });
    for (QPushButton *b : {m_prevPresetButton, m_nextPresetButton}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(ui::type::titleSmall());
    }
    top->addWidget(m_enableSwitch, 0, Qt::AlignVCenter);
    top->addWidget(m_enabledLabel, 0, Qt::AlignVCenter);
    top->addStretch(1);
    top->addWidget(m_prevPresetButton, 0, Qt::AlignVCenter);
    top->addWidget(m_presetLabel, 0, Qt::AlignVCenter);
    top->addWidget(m_nextPresetButton, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    m_bandsRow = new QHBoxLayout;
    m_bandsRow->setContentsMargins(0, 0, 0, 0);
    m_bandsRow->setSpacing(2);
    layout->addLayout(m_bandsRow, 1);

    applyPresetButtonStyle();
    theme::connectAppearance(this, [this] { applyPresetButtonStyle(); });

    connect(m_enableSwitch, &xui::ToggleSwitch::toggled, this, &EqualizerPanel::enabledToggled);
    connect(m_prevPresetButton, &QPushButton::clicked, this, [this] {
        const int n = static_cast<int>(m_presetNames.size());
        if (n == 0)
            return;
        // Adding n - 1 steps back without a negative dividend: with 5 presets, index 0 gives (0 +
        // 4) % 5 = 4. A custom setting counts as index 0 here, so it also goes to the last preset.
        showPreset((std::max(m_presetIndex, 0) + n - 1) % n, true);
    });
    connect(m_nextPresetButton, &QPushButton::clicked, this, [this] {
        const int n = static_cast<int>(m_presetNames.size());
        if (n == 0)
            return;
        // From a custom setting the next preset is the first one; from the last, (4 + 1) % 5 wraps
        // to 0.
        showPreset(m_presetIndex < 0 ? 0 : (m_presetIndex + 1) % n, true);
    });

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void EqualizerPanel::applyPresetButtonStyle()
{
    // Arguments fill the lowest place marker left, not the first in the text: the two colours take
    // %1 and %2, then come the radius, the two paddings and the hover fill. Keep the numbers and
    // the order of the calls in step.
    const QString sheet =
        QStringLiteral(
            "QPushButton {  background: transparent; border: none; border-radius: %3px;  color: %1; "
            "padding: %4px %5px;}QPushButton:hover { background: %6; color: %2; }")
            .arg(tok::c(tok::textSecondary()).name(QColor::HexArgb), tok::accent().name())
            .arg(8)
            .arg(2)
            .arg(8)
            .arg(tok::c(tok::hoverFill()).name(QColor::HexArgb));
    m_prevPresetButton->setStyleSheet(sheet);
    m_nextPresetButton->setStyleSheet(sheet);
}

void EqualizerPanel::retranslateUi()
{
    m_enabledLabel->setText(tr("Enabled"));
    // Preset names come from the caller and are not translated here, so only the custom caption
    // needs setting again.
    if (m_presetIndex < 0)
        m_presetLabel->setText(tr("Custom"));
}

void EqualizerPanel::setPresetList(const QList<QString> &names)
{
    m_presetNames = names;
    if (m_presetIndex >= names.size())
        m_presetIndex = 0;
    // showPreset clamps a negative index to 0, so a custom setting does not survive a new list;
    // call setActivePresetIndex afterwards to show it again.
    showPreset(m_presetIndex, false);
}

void EqualizerPanel::showPreset(int index, bool notify)
{
    if (m_presetNames.isEmpty()) {
        m_presetLabel->setText(QStringLiteral("-"));
        return;
    }
    // std::clamp needs an upper bound no lower than the first, which the empty check above
    // ensures. With 5 names, index 9 becomes 4.
    m_presetIndex = std::clamp(index, 0, static_cast<int>(m_presetNames.size()) - 1);
    m_presetLabel->setText(m_presetNames.at(m_presetIndex));
    if (notify)
        emit presetSelected(m_presetIndex);
}

void EqualizerPanel::setActivePresetIndex(int index)
{
    if (index >= 0) {
        showPreset(index, false);
        return;
    }
    // The negative index is stored unclamped because retranslateUi and both arrows test for it.
    m_presetIndex = index;
    m_presetLabel->setText(tr("Custom"));
}

// Empties the row, which holds column layouts and the bare divider. Taking an item out of a layout
// does not delete its widget, so both are deleted here. The widgets go at once rather than through
// deleteLater, so this must not be reached from a slot of one of the sliders' own signals.
void EqualizerPanel::clearBandsRow()
{
    while (QLayoutItem *item = m_bandsRow->takeAt(0)) {
        if (QLayout *sub = item->layout()) {
            while (QLayoutItem *inner = sub->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
            // The sub-layout is the item itself.
            delete sub;
            continue;
        }
        delete item->widget();
        delete item;
    }
    // These hold plain pointers to widgets just deleted. The null preamp pointer also tells
    // setBandFrequencies that no columns exist.
    m_bandSliders.clear();
    m_columnLabels.clear();
    m_preampSlider = nullptr;
}

void EqualizerPanel::addBandColumn(EqBandSlider *slider, const QString &text)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    slider->setRange(-20.0f, 20.0f);
    slider->setMinimumHeight(80);
    // The slider takes the stretch and the label none, so extra height goes to the groove.
    column->addWidget(slider, 1, Qt::AlignHCenter);
    auto *label = new QLabel(text, this);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(ui::type::micro());
    theme::applyThemedStyleSheet(label, [] { return colourLabelQss(tok::textMuted()); });
    column->addWidget(label, 0, Qt::AlignHCenter);
    // The preamp column is added first, so the label of band i sits at i + 1 in this list.
    m_columnLabels.append(label);
    m_bandsRow->addLayout(column);
}

void EqualizerPanel::setBandFrequencies(const QList<int> &frequencies)
{
    if (frequencies.isEmpty())
        return;
    // Keeping the existing sliders also keeps their values; a rebuild starts each of them at 0 dB.
    if (frequencies == m_bandFrequencies && m_preampSlider)
        return;
    m_bandFrequencies = frequencies;
    clearBandsRow();

    m_preampSlider = new EqBandSlider(this);
    connect(m_preampSlider, &EqBandSlider::valueChanged, this, &EqualizerPanel::preampChanged);
    addBandColumn(m_preampSlider, QStringLiteral("Pre"));

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(1);
    theme::applyThemedStyleSheet(divider, [] {
        return QStringLiteral("background: %1; border: none;")
            .arg(tok::c(tok::divider()).name(QColor::HexArgb));
    });
    m_bandsRow->addWidget(divider);

    for (int i = 0; i < frequencies.size(); ++i) {
        auto *slider = new EqBandSlider(this);
        // The index is captured by value, so each slider reports its own position in the list and
        // not its frequency.
        connect(slider, &EqBandSlider::valueChanged, this, [this, i](float db) { emit bandChanged(i, db); });
        m_bandSliders.append(slider);
        addBandColumn(slider, bandLabel(frequencies.at(i)));
    }
}

void EqualizerPanel::syncState(bool enabled, float preamp, const QList<float> &bands)
{
    m_enableSwitch->setCheckedSilent(enabled);
    if (m_preampSlider)
        m_preampSlider->setValue(preamp);
    // The loop follows the sliders, so surplus values are ignored: with 10 sliders and 8 values,
    // the last two show 0 dB.
    for (int i = 0; i < m_bandSliders.size(); ++i)
        m_bandSliders.at(i)->setValue(i < bands.size() ? bands.at(i) : 0.0f);
}

void EqualizerPanel::reflectEnabled(bool enabled)
{
    m_enableSwitch->setCheckedSilent(enabled);
}

QList<QLabel *> EqualizerPanel::bandLabels() const
{
    return m_columnLabels;
}

} // namespace player
