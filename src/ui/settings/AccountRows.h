#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QLabel;
class QObject;
class QVBoxLayout;
class QWidget;

namespace xui {

class Button;
class Divider;
class GappedComboBox;
class IconButton;
class Text;

// Rows, dividers and card footers shared by every panel of a playlist's account
// view, so the cards of all panels line up: 14 px side padding, 10 px top and
// bottom, hairline dividers inset 14. The functions keep no state; the dirty
// tracking behind a footer belongs to the panel that owns the card.
namespace account {

// The untranslated texts of one settings row (label, description under it,
// help behind its info button), kept in a panel's table and translated in the
// panel's context.
struct RowSource
{
    const char *label;
    const char *description;
    const char *help;
};

// The four widgets of one card footer; all belong to the card.
struct CardSaveFooter
{
    Button *save = nullptr;
    Button *restore = nullptr;
    QWidget *pendingRow = nullptr;
    Text *pendingText = nullptr;
};

struct HoursPreset
{
    int hours;
    const char *label;
    const char *icon;
};

struct TzPreset
{
    int minutes;
    const char *label;
};

inline constexpr int kTzAuto = -2147483647 - 1;

// The labels are marked for the catalogues and translated in the
// "xui::account" context where they are shown.
inline constexpr HoursPreset kCacheTtlPresets[] = {
    {6, QT_TRANSLATE_NOOP("xui::account", "6 hours"), ":/icons/clock.svg"},
    {12, QT_TRANSLATE_NOOP("xui::account", "12 hours"), ":/icons/clock.svg"},
    {24, QT_TRANSLATE_NOOP("xui::account", "24 hours"), ":/icons/clock.svg"},
    {72, QT_TRANSLATE_NOOP("xui::account", "3 days"), ":/icons/calendar.svg"},
    {168, QT_TRANSLATE_NOOP("xui::account", "7 days"), ":/icons/calendar.svg"},
    {720, QT_TRANSLATE_NOOP("xui::account", "30 days"), ":/icons/calendar.svg"},
    {-1, QT_TRANSLATE_NOOP("xui::account", "Never"), ":/icons/infinity.svg"},
};

inline constexpr HoursPreset kEpgRefreshOptions[] = {
    {1, QT_TRANSLATE_NOOP("xui::account", "Every hour"), ":/icons/clock.svg"},
    {3, QT_TRANSLATE_NOOP("xui::account", "Every 3 hours"), ":/icons/clock.svg"},
    {6, QT_TRANSLATE_NOOP("xui::account", "Every 6 hours"), ":/icons/clock.svg"},
    {12, QT_TRANSLATE_NOOP("xui::account", "Every 12 hours"), ":/icons/clock.svg"},
    {24, QT_TRANSLATE_NOOP("xui::account", "Every 24 hours (daily)"), ":/icons/clock.svg"},
    {48, QT_TRANSLATE_NOOP("xui::account", "Every 2 days"), ":/icons/calendar.svg"},
    {72, QT_TRANSLATE_NOOP("xui::account", "Every 3 days"), ":/icons/calendar.svg"},
    {168, QT_TRANSLATE_NOOP("xui::account", "Every week"), ":/icons/calendar.svg"},
};

inline constexpr TzPreset kTzPresets[] = {
    {kTzAuto, QT_TRANSLATE_NOOP("xui::account", "Auto (system timezone)")},
    {-720, "UTC -12:00"},
    {-660, "UTC -11:00"},
    {-600, "UTC -10:00"},
    {-540, "UTC -09:00"},
    {-480, "UTC -08:00"},
    {-420, "UTC -07:00"},
    {-360, "UTC -06:00"},
    {-300, "UTC -05:00"},
    {-240, "UTC -04:00"},
    {-180, "UTC -03:00"},
    {-120, "UTC -02:00"},
    {-60, "UTC -01:00"},
    {0, "UTC +/-00:00"},
    {60, "UTC +01:00"},
    {120, "UTC +02:00"},
    {180, "UTC +03:00"},
    {240, "UTC +04:00"},
    {300, "UTC +05:00"},
    {330, "UTC +05:30"},
    {345, "UTC +05:45"},
    {360, "UTC +06:00"},
    {420, "UTC +07:00"},
    {480, "UTC +08:00"},
    {540, "UTC +09:00"},
    {600, "UTC +10:00"},
    {660, "UTC +11:00"},
    {720, "UTC +12:00"},
    {780, "UTC +13:00"},
    {840, "UTC +14:00"},
};

// A read-only fact row: label left, selectable value (starting "-") right.
QWidget *makeStaticRow(QVBoxLayout *layout, QWidget *card, const QString &label, Text **valueOut,
                       bool divider = false, Text **labelOut = nullptr);
// A row whose control spans the full width below its label and description.
QWidget *makeStackedRow(QVBoxLayout *layout, QWidget *card, const QString &label, const QString &description,
                        QWidget *control, bool divider = false, Text **labelOut = nullptr,
                        Text **descriptionOut = nullptr, IconButton **infoOut = nullptr);
// Texts on the left, the control on the right. An info button is created when
// its output is given or the help text is not empty; a help text is attached
// to it as a help bubble.
QWidget *makeControlRow(QVBoxLayout *layout, QWidget *card, const QString &label, const QString &description,
                        QWidget *control, bool divider = false, const QString &help = QString(),
                        Text **labelOut = nullptr, Text **descriptionOut = nullptr,
                        IconButton **infoOut = nullptr);
Divider *makeRowDivider(QWidget *card);
// A settings drop-down: 220 px wide, themed, focus by click or tab; the
// panel's event filter (wheelGuard) keeps the wheel from changing it unfocused.
GappedComboBox *makeSettingsCombo(QObject *wheelGuard, bool icons = true);
CardSaveFooter addCardSaveFooter(QVBoxLayout *layout, QWidget *card);
// Sets the footer's texts again, translated by the caller.
void retranslateFooter(const CardSaveFooter &footer, const QString &save, const QString &restore,
                       const QString &restoreTip, const QString &pending);
// Shows the footer as dirty (Save enabled, pending note visible) or clean.
void setFooterDirty(const CardSaveFooter &footer, bool dirty);
// Sets the help text of an info button made by the row functions.
void setInfoHelp(IconButton *info, const QString &help);

QString numericDateTime(const QDateTime &when);
QString numericDateTimeShort(const QDateTime &when);
QString numericDate(const QDateTime &when);

QString cacheTtlPresetLabel(int hours);
QString epgRefreshOptionLabel(int hours);
QString tzPresetLabel(int minutes);

} // namespace account
} // namespace xui
