// Scenes of the choosing and editing widgets: favourite button, search
// field, segmented control, stepper field, drop-down, accent picker, colour
// editor and its popup, key-value editor.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/widgets/ColorEditor.h"
#include "kit/widgets/ColorPickerField.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/GappedComboBox.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Gives the page its vertical layout with the margins and spacing shared by these scenes. Each
// builder calls it once, before anything else, because a widget accepts only one layout and Qt
// refuses a second.
QVBoxLayout *pageLayout(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(22);
    return layout;
}

// Adds a stretch that takes the spare width, so the widgets before it stay at the left in their
// own sizes. Call it after the last widget of the row, as anything added later would land to the
// right of the gap. The cast is unchecked: the line must already have a QHBoxLayout.
void endRow(QWidget *line)
{
    static_cast<QHBoxLayout *>(line->layout())->addStretch();
}

// Makes a dark-chrome strip for controls meant to lie over video. Selecting by object name keeps
// the background off the controls inside. The strip comes with an empty horizontal layout, which
// callers fill through layout().
QWidget *videoStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("VideoStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(strip, [] {
        return QStringLiteral("QWidget#VideoStrip { background: %1; border-radius: 8px; }")
            .arg(kit::qss(theme::roles()->overlayChromeBg));
    });
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(12, 12, 12, 12);
    return strip;
}

// The search fields of the browsing pages draw no frame of their own: the
// fading bottom line is their only edge.
void stylePageSearch(GradientLineEdit *edit)
{
    theme::applyThemedStyleSheet(edit, [] {
        return QStringLiteral(
                   "QLineEdit { background: transparent; border: none; padding: 6px 2px; color: %1; }")
            .arg(kit::qss(theme::roles()->textPrimary));
    });
    // One fixed width for all the search fields, so that they differ only in icon, text and focus.
    edit->setFixedWidth(360);
}

// Sets up each state of the favourite button through its setters, then three search fields that
// share one style. No clicks are simulated; only the focus is requested from Qt.
void buildFavoritesAndSearch(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *hearts =
        gallery::column(stage.page(), QStringLiteral("Favourite: off, on, heart only, placeholder"));
    QWidget *line = gallery::row(hearts);
    auto *off = new FavoriteButton(line);
    off->setObjectName(QStringLiteral("favorite-off"));
    line->layout()->addWidget(off);
    auto *on = new FavoriteButton(line);
    on->setFavorite(true);
    line->layout()->addWidget(on);
    auto *round = new FavoriteButton(line);
    round->setObjectName(QStringLiteral("favorite-round"));
    round->setIconOnly(true, 36, 20);
    round->setFavorite(true);
    line->layout()->addWidget(round);
    // The same icon-only sizes as the button before it, but with the favourite state left at its
    // default, so the two can be compared side by side.
    auto *roundOff = new FavoriteButton(line);
    roundOff->setIconOnly(true, 36, 20);
    line->layout()->addWidget(roundOff);
    auto *placeholder = new FavoriteButton(line);
    placeholder->setPlaceholder(QStringLiteral("Not available offline"));
    line->layout()->addWidget(placeholder);
    endRow(line);

    QWidget *search =
        gallery::column(stage.page(), QStringLiteral("Search field: idle with icon, focused, no icon"));
    auto *idle = new GradientLineEdit(search);
    idle->setPlaceholderText(QStringLiteral("Search movies"));
    idle->setLeadingSearchIcon(16);
    stylePageSearch(idle);
    search->layout()->addWidget(idle);
    auto *focused = new GradientLineEdit(search);
    focused->setObjectName(QStringLiteral("search-focused"));
    focused->setText(QStringLiteral("Night of the"));
    focused->setLeadingSearchIcon(16);
    stylePageSearch(focused);
    search->layout()->addWidget(focused);
    auto *bare = new GradientLineEdit(search);
    bare->setPlaceholderText(QStringLiteral("Filter channels"));
    stylePageSearch(bare);
    search->layout()->addWidget(bare);
    // Only one widget in a window can hold the focus, so asking for it here leaves the other two
    // fields idle. If the window is not active yet, Qt remembers the request and applies it on
    // activation.
    focused->setFocus();
    layout->addStretch();
}

gallery::Registration favorites({QStringLiteral("favorite-search"), buildFavoritesAndSearch, 80});

// Shows the segmented control with text values, with numeric values and icons, and disabled,
// followed by three stepper fields with different ranges and surfaces.
void buildSegments(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *plain =
        gallery::column(stage.page(), QStringLiteral("Segmented: text, icons with now playing, disabled"));
    auto *types = new SegmentedControl(plain);
    types->setObjectName(QStringLiteral("segmented-text"));
    // Labels and values are matched by position, so both lists need the same length and order. The
    // selection is then made by value: "movies" picks the second segment whatever its label says.
    types->setSegments({QStringLiteral("Live"), QStringLiteral("Movies"), QStringLiteral("Series")},
                       {QStringLiteral("live"), QStringLiteral("movies"), QStringLiteral("series")});
    types->setValue(QStringLiteral("movies"));
    types->setFixedWidth(420);
    plain->layout()->addWidget(types);
    auto *icons = new SegmentedControl(plain);
    icons->setObjectName(QStringLiteral("segmented-icons"));
    icons->setSegments(
        {QStringLiteral("Live"), QStringLiteral("Movies"), QStringLiteral("Series"), QStringLiteral("Guide")},
        {1, 2, 3, 4},
        {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg"),
         QStringLiteral(":/icons/clapperboard.svg"), QStringLiteral(":/icons/calendar.svg")});
    // This is a value and not an index. The values count from 1, so 3 selects "Series"; read as an
    // index from 0 it would be "Guide".
    icons->setValue(3);
    icons->setNowPlaying(1, true);
    icons->setFixedWidth(560);
    plain->layout()->addWidget(icons);
    auto *disabled = new SegmentedControl(plain);
    disabled->setSegments({QStringLiteral("Day"), QStringLiteral("Week")}, {0, 1});
    // Disabling the control takes it out of mouse and keyboard input as a whole, both segments
    // together.
    disabled->setDisabled(true);
    disabled->setFixedWidth(240);
    plain->layout()->addWidget(disabled);

    QWidget *steppers =
        gallery::column(stage.page(), QStringLiteral("Stepper: at minimum, formatted, over video"));
    QWidget *line = gallery::row(steppers);
    // Nothing is set on this field, so the caption's "at minimum" depends on the widget's default
    // range and value. A change to those defaults changes what this example shows.
    auto *atMinimum = new StepperField(line);
    line->layout()->addWidget(atMinimum);
    auto *minutes = new StepperField(line);
    // The value 45 lies inside 5 to 480 and on the step grid, eight steps of 5 above the minimum.
    // The formatter turns it into "45 min".
    minutes->setRange(5, 480);
    minutes->setStep(5);
    minutes->setValue(45);
    minutes->setFormatter([](int v) { return QStringLiteral("%1 min").arg(v); });
    line->layout()->addWidget(minutes);
    // The strip is created before its stepper so that it can be the stepper's parent; it is added
    // to the row once filled, which places it after the minutes field.
    QWidget *strip = videoStrip(line);
    auto *delay = new StepperField(strip);
    delay->setSurface(StepperField::Surface::Overlay);
    // A range on both sides of zero, so the field has to show a sign. The value of -300 is three
    // steps below zero and reads "-300 ms".
    delay->setRange(-5000, 5000);
    delay->setStep(100);
    delay->setValue(-300);
    delay->setFormatter([](int v) { return QStringLiteral("%1 ms").arg(v); });
    strip->layout()->addWidget(delay);
    line->layout()->addWidget(strip);
    endRow(line);
    layout->addStretch();
}

gallery::Registration segments({QStringLiteral("segmented-stepper"), buildSegments, 350});

void buildChoosers(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *accent = gallery::column(stage.page(), QStringLiteral("Accent scheme picker"));
    auto *picker = new ColorSchemePicker(accent);
    picker->setObjectName(QStringLiteral("accent-picker"));
    accent->layout()->addWidget(picker);

    QWidget *combos =
        gallery::column(stage.page(), QStringLiteral("Drop-downs: styled field with icons, themed surface"));
    QWidget *line = gallery::row(combos);
    auto *styled = new GappedComboBox(line);
    styled->setObjectName(QStringLiteral("combo-styled"));
    // The function itself is passed, not its result, just as the other styled widgets pass a
    // lambda. Calling it here would hand over a finished string instead.
    theme::applyThemedStyleSheet(styled, theme::comboBoxQss);
    styled->addIconItem(QStringLiteral(":/icons/sun.svg"), QStringLiteral("Light"), QStringLiteral("light"));
    styled->addIconItem(QStringLiteral(":/icons/moon.svg"), QStringLiteral("Dark"), QStringLiteral("dark"));
    // Unlike the style sheet, this colour is worked out here, once, from the theme in force while
    // the scene is built.
    styled->setThemedArrow(QStringLiteral("chevron-down.svg"), kit::color(theme::roles()->textSecondary));
    styled->setFixedWidth(200);
    line->layout()->addWidget(styled);
    auto *surface = new GappedComboBox(line);
    const theme::Theme *t = theme::roles();
    // These colours are also plain values read at this moment. They come from the overlay roles
    // because the box ends up on the dark strip, not on the page.
    surface->setThemedSurface(kit::color(t->overlayFill), kit::color(t->overlayFillHover),
                              kit::color(t->overlayBorder), kit::color(kit::accent()),
                              kit::color(t->overlayTextStrong), 8);
    surface->setThemedArrow(QStringLiteral("chevron-down.svg"), kit::color(t->overlayText));
    surface->addItem(QStringLiteral("16:9"));
    surface->addItem(QStringLiteral("4:3"));
    surface->setFixedSize(160, 32);
    QWidget *strip = videoStrip(line);
    // The box was created as a child of the row and moves to the strip here. Reparenting hides a
    // visible widget, but nothing has been shown yet, so it appears together with the page.
    surface->setParent(strip);
    strip->layout()->addWidget(surface);
    line->layout()->addWidget(strip);
    endRow(line);

    QWidget *colors = gallery::column(stage.page(), QStringLiteral("Colour fields"));
    QWidget *colorLine = gallery::row(colors);
    // White, a strong yellow and a near-black test the swatch at both ends of the brightness
    // range, where its edge is hardest to tell from the background.
    for (const QColor &color : {QColor(255, 255, 255), QColor(250, 204, 21), QColor(34, 34, 34)}) {
        auto *field = new ColorPickerField(colorLine);
        field->setValue(color);
        colorLine->layout()->addWidget(field);
    }
    endRow(colorLine);
    layout->addStretch();
}

gallery::Registration choosers({QStringLiteral("accent-combo-colors"), buildChoosers, 50});

void buildColorEditor(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *inline_ = gallery::column(stage.page(), QStringLiteral("Colour editor with a saturated orange"));
    auto *editor = new ColorEditor(inline_);
    editor->setObjectName(QStringLiteral("color-editor"));
    // In decimal this is 232, 106, 28: a hue of about 23 degrees with a saturation of about 88 per
    // cent in HSV, well away from the edges of the colour range.
    editor->setColor(QColor(0xE8, 0x6A, 0x1C));
    inline_->layout()->addWidget(editor);
    QWidget *fieldLine = gallery::row(inline_);
    auto *field = new ColorPickerField(fieldLine);
    field->setObjectName(QStringLiteral("color-field"));
    field->setValue(QColor(0x3B, 0x82, 0xF6));
    fieldLine->layout()->addWidget(field);
    fieldLine->layout()->addWidget(
        gallery::caption(fieldLine, QStringLiteral("its popup opens under the swatch")));
    endRow(fieldLine);
    layout->addStretch();
    // The page is shown and its events are handled before the popup opens, because layouts settle
    // only then. The popup is placed relative to the field, and before this step the field would
    // still report a provisional position.
    stage.page()->show();
    QApplication::processEvents();
    auto *popup = new ColorPickerPopup(field);
    // The stage gets the popup before it opens, so keep this ahead of openAt(). The starting
    // colour is read back from the field, which keeps swatch and popup on the same blue.
    stage.adopt(popup);
    popup->openAt(field, field->value());
}

gallery::Registration colorEditor({QStringLiteral("color-editor-popup"), buildColorEditor, 80});

void buildKeyValues(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *column = gallery::column(stage.page(), QStringLiteral("Engine parameters (limit 4)"));
    // Three pairs against a limit of 4 leave room for one more, in contrast to the second editor,
    // which is full.
    auto *editor = new KeyValueEditor(4, column);
    editor->setObjectName(QStringLiteral("key-value"));
    // The pairs cover three cases: key and value, a key without a value, and a row with both parts
    // blank.
    editor->setPairs({{QStringLiteral("network-caching"), QStringLiteral("1500")},
                      {QStringLiteral("http-reconnect"), QString()},
                      {QString(), QString()}});
    editor->addTrailingWidget(
        new Text(QStringLiteral("Restore defaults"), Text::Variant::LabelMedium, Text::Tone::Accent, editor));
    editor->setFixedWidth(620);
    column->layout()->addWidget(editor);
    QWidget *full = gallery::column(stage.page(), QStringLiteral("At its limit the add button is disabled"));
    // One pair with a limit of 1 puts the editor exactly at its limit, the smallest set-up that
    // reaches it.
    auto *limited = new KeyValueEditor(1, full);
    limited->setPairs({{QStringLiteral("avcodec-hw"), QStringLiteral("none")}});
    limited->setFixedWidth(620);
    full->layout()->addWidget(limited);
    layout->addStretch();
}

// The constructor runs at program start-up and passes on the scene's name and its builder, so the
// builder needs no other caller.
gallery::Registration keyValues({QStringLiteral("key-value-editor"), buildKeyValues, 50});

} // namespace
