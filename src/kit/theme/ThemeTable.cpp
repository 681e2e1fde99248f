/*
 * Builds the twenty built-in theme records from two complete base themes and two compact lists of
 * per-theme values. On the first themeTable() call the Table constructor copies the light or dark
 * base for each row, overwrites the row's own values, derives the tokens that share a colour with
 * them and adds two translucent tints. Light records take indices 0 to 9 and dark ones 10 to 19.
 * Records hold bare text pointers, to string literals or to tint buffers inside the same Table, so
 * that object must stay where it was built.
 */
#include "kit/theme/ThemeTable.h"

#include <QtGlobal>

#include <array>
#include <cstdio>

namespace theme {

namespace {

// The complete "light" theme. Every light theme starts from it and replaces
// its own twelve values, then the tokens that follow from them.
constexpr Theme kLightBase = {
    .key = "light",
    .name = QT_TRANSLATE_NOOP("SettingsDialog", "Light"),
    .icon = ":/icons/sun.svg",
    .appearance = 0,
    .accentFor = &scheme::lightFor,
    .bgApp = "#FDFEFF",
    .bgSecondary = "#FCFCFC",
    .surfaceCard = "#ffffff",
    .surfaceCanvas = "#ffffff",
    .surfaceMuted = "#f1f1f4",
    .surfaceSunken = "#FDFEFF",
    .surfaceSubtle = "#f1f1f4",
    .surfaceInverse = "#212636",
    .surfaceRaised = "#ffffff",
    .surfaceAlt = "#f9f9f9",
    .surfaceSidebar = "#fbfcfc",
    .surfaceInput = "#ffffff",
    .surfaceTint = "#0A000000",
    .surfaceHover = "#FDFEFF",
    .textPrimary = "#212636",
    .textBody = "#565e73",
    .textSecondary = "#667085",
    .textTertiary = "#8a94a6",
    .textDisabled = "#b3b9c6",
    .textInverse = "#ffffff",
    .textOnAccent = "#ffffff",
    .textOnDark = "#E6EBF0",
    .borderSubtle = "#f1f1f4",
    .borderDefault = "#dcdfe4",
    .borderStrong = "#b3b9c6",
    .borderDanger = "#f04438",
    .borderCard = "#dcdfe4",
    .borderDivider = "#f1f1f4",
    .fillHover = "#f1f1f4",
    .fillPressed = "#dcdfe4",
    .fillActive = "#b3b9c6",
    .controlBg = "#FDFEFF",
    .controlHover = "#f1f1f4",
    .controlPressed = "#f1f1f4",
    .toggleTrack = "#b3b9c6",
    .controlBgSubtle = "#f1f1f4",
    .controlBorderSubtle = "#b3b9c6",
    .successText = "#087443",
    .successBg = "#edfcf2",
    .successBorder = "#aaf0c4",
    .success = "#16b364",
    .warningText = "#92480d",
    .warningBg = "#fffaea",
    .warningBorder = "#fbd886",
    .warning = "#fb9c0c",
    .dangerText = "#b3211a",
    .dangerBg = "#fef3f2",
    .dangerBorder = "#fbc7c1",
    .danger = "#f04438",
    .infoText = "#0e7490",
    .infoBg = "#ecfdff",
    .infoBorder = "#a5f3fc",
    .info = "#04aad6",
    .iconMuted = "#8a94a6",
    .scrim = "rgba(0, 0, 0, 0.45)",
    .stateHover = "rgba(0, 0, 0, 0.04)",
    .statePressed = "rgba(0, 0, 0, 0.08)",
    .stateSubtle = "rgba(0, 0, 0, 0.05)",
    .stateFaint = "rgba(0, 0, 0, 0.04)",
    .panelTint = "#212636",
    .rowTint = "#0F212636",
    .nowWashAlpha = 0,
    .posterGradient = "#202029",
    .posterText = "#f1f1f4",
    .posterBadgeBg = "#000000",
    .favorite = "#f04438",
    .posterFrame = "#20F1F1F4",
    .track = "#f1f1f4",
    .ratingBadgeBg = "#F8C910",
    .ratingBadgeText = "#212636",
    .videoBg = "#000000",
    .textNeutral = "#9E9E9E",
    .consoleBg = "#f1f1f4",
    .consoleFg = "#212636",
    .consoleBorder = "#dcdfe4",
    .shadowColor = "#212636",
    .shadowCardIdleAlpha = 30,
    .shadowCardHoverAlpha = 48,
    .shadowModalIdleAlpha = 50,
    .shadowArrowAlpha = 56,
    .shadowEdge = "#46000000",
    .scrollHandleElevated = "rgba(0,0,0,0.10)",
    .scrollHandleElevatedHover = "rgba(0,0,0,0.20)",
    .scrollHandleElevatedPressed = "rgba(0,0,0,0.28)",
    .scrollHandleSubtle = "rgba(0,0,0,0.04)",
    .scrollHandleSubtleHover = "rgba(0,0,0,0.10)",
    .scrollHandleSubtlePressed = "rgba(0,0,0,0.16)",
    .overlayText = "#E6EBF0",
    .overlayActive = "#FAC044",
    .overlayIconDisabled = "#4F555F",
    .overlayChromeBg = "#0C0E12",
    .overlayTrack = "#33FFFFFF",
    .overlayHandle = "#E6EBF0",
    .overlayHandleShadow = "#50000000",
    .overlayBase = "#000000",
    .overlayBubbleBg = "#E6121418",
    .overlayTextStrong = "#F2F4F7",
    .overlayTextSecondary = "rgba(242,244,247,0.70)",
    .overlayTextTertiary = "rgba(230,235,240,0.60)",
    .overlayTextMuted = "rgba(230,235,240,0.65)",
    .overlayTextFaint = "rgba(230,235,240,0.55)",
    .overlayTextHigh = "rgba(230,235,240,0.9)",
    .overlayHover = "rgba(255,255,255,0.08)",
    .overlayBorder = "rgba(255,255,255,0.18)",
    .overlayFill = "rgba(255,255,255,0.06)",
    .overlayFillHover = "rgba(255,255,255,0.10)",
    .overlayFillStrong = "rgba(255,255,255,0.22)",
    .overlayScrollHandle = "rgba(255,255,255,0.18)",
    .overlayScrollHandleHover = "rgba(255,255,255,0.28)",
    .overlayPanelBg = "rgba(8,10,14,0.94)",
    .overlayGreen = "#57F287",
    .overlayBlue = "#60A5FA",
    .overlayRose = "#FB7185",
    .overlayYellow = "#FACC15",
    .overlayRed = "#F87171",
    .overlayGrey = "#D1D5DB",
};

// The complete "dark" theme; the base of every dark theme.
constexpr Theme kDarkBase = {
    .key = "dark",
    .name = QT_TRANSLATE_NOOP("SettingsDialog", "Dark"),
    .icon = ":/icons/moon.svg",
    .appearance = 1,
    .accentFor = &scheme::darkFor,
    .bgApp = "#21252B",
    .bgSecondary = "#21252B",
    .surfaceCard = "#2F333D",
    .surfaceCanvas = "#2F333D",
    .surfaceMuted = "#353A45",
    .surfaceSunken = "#202029",
    .surfaceSubtle = "#373B45",
    .surfaceInverse = "#DFE3E8",
    .surfaceRaised = "#2F333D",
    .surfaceAlt = "#202029",
    .surfaceSidebar = "#21232a",
    .surfaceInput = "#21252B",
    .surfaceTint = "#0FFFFFFF",
    .surfaceHover = "#373B45",
    .textPrimary = "#DFE3E8",
    .textBody = "#DFE3E8",
    .textSecondary = "#C4CDD5",
    .textTertiary = "#919EAB",
    .textDisabled = "#454F5B",
    .textInverse = "#161C24",
    .textOnAccent = "#ffffff",
    .textOnDark = "#E6EBF0",
    .borderSubtle = "#2A3441",
    .borderDefault = "#3A4452",
    .borderStrong = "#4B5563",
    .borderDanger = "#f06d60",
    .borderCard = "#4B5563",
    .borderDivider = "#3A4452",
    .fillHover = "#2A3441",
    .fillPressed = "#3A4452",
    .fillActive = "#4B5563",
    .controlBg = "#202029",
    .controlHover = "#373B45",
    .controlPressed = "#353A45",
    .toggleTrack = "#4B5563",
    .controlBgSubtle = "#1A2028",
    .controlBorderSubtle = "#454F5B",
    .successText = "#5BC689",
    .successBg = "rgba(22, 179, 100, 0.16)",
    .successBorder = "rgba(22, 179, 100, 0.32)",
    .success = "#16b364",
    .warningText = "#FAC044",
    .warningBg = "rgba(251, 156, 12, 0.16)",
    .warningBorder = "rgba(251, 156, 12, 0.32)",
    .warning = "#fb9c0c",
    .dangerText = "#F06D60",
    .dangerBg = "rgba(240, 68, 56, 0.16)",
    .dangerBorder = "rgba(240, 68, 56, 0.32)",
    .danger = "#f04438",
    .infoText = "#22D3EE",
    .infoBg = "rgba(4, 170, 214, 0.16)",
    .infoBorder = "rgba(4, 170, 214, 0.32)",
    .info = "#04aad6",
    .iconMuted = "#919EAB",
    .scrim = "rgba(0, 0, 0, 0.72)",
    .stateHover = "rgba(255, 255, 255, 0.06)",
    .statePressed = "rgba(255, 255, 255, 0.10)",
    .stateSubtle = "rgba(255, 255, 255, 0.04)",
    .stateFaint = "rgba(255, 255, 255, 0.06)",
    .panelTint = "#DFE3E8",
    .rowTint = "#14DFE3E8",
    .nowWashAlpha = 28,
    .posterGradient = "#202029",
    .posterText = "#f1f1f4",
    .posterBadgeBg = "#000000",
    .favorite = "#f04438",
    .posterFrame = "#1C2A3441",
    .track = "#2A3441",
    .ratingBadgeBg = "#F8C910",
    .ratingBadgeText = "#212636",
    .videoBg = "#000000",
    .textNeutral = "#9E9E9E",
    .consoleBg = "#1A2028",
    .consoleFg = "#DFE3E8",
    .consoleBorder = "#2A3441",
    .shadowColor = "#000000",
    .shadowCardIdleAlpha = 64,
    .shadowCardHoverAlpha = 96,
    .shadowModalIdleAlpha = 150,
    .shadowArrowAlpha = 72,
    .shadowEdge = "#1CFFFFFF",
    .scrollHandleElevated = "rgba(255,255,255,0.10)",
    .scrollHandleElevatedHover = "rgba(255,255,255,0.18)",
    .scrollHandleElevatedPressed = "rgba(255,255,255,0.26)",
    .scrollHandleSubtle = "rgba(255,255,255,0.04)",
    .scrollHandleSubtleHover = "rgba(255,255,255,0.09)",
    .scrollHandleSubtlePressed = "rgba(255,255,255,0.14)",
    .overlayText = "#E6EBF0",
    .overlayActive = "#FAC044",
    .overlayIconDisabled = "#4F555F",
    .overlayChromeBg = "#0C0E12",
    .overlayTrack = "#33FFFFFF",
    .overlayHandle = "#E6EBF0",
    .overlayHandleShadow = "#50000000",
    .overlayBase = "#000000",
    .overlayBubbleBg = "#E6121418",
    .overlayTextStrong = "#F2F4F7",
    .overlayTextSecondary = "rgba(242,244,247,0.70)",
    .overlayTextTertiary = "rgba(230,235,240,0.60)",
    .overlayTextMuted = "rgba(230,235,240,0.65)",
    .overlayTextFaint = "rgba(230,235,240,0.55)",
    .overlayTextHigh = "rgba(230,235,240,0.9)",
    .overlayHover = "rgba(255,255,255,0.08)",
    .overlayBorder = "rgba(255,255,255,0.18)",
    .overlayFill = "rgba(255,255,255,0.06)",
    .overlayFillHover = "rgba(255,255,255,0.10)",
    .overlayFillStrong = "rgba(255,255,255,0.22)",
    .overlayScrollHandle = "rgba(255,255,255,0.18)",
    .overlayScrollHandleHover = "rgba(255,255,255,0.28)",
    .overlayPanelBg = "rgba(8,10,14,0.94)",
    .overlayGreen = "#57F287",
    .overlayBlue = "#60A5FA",
    .overlayRose = "#FB7185",
    .overlayYellow = "#FACC15",
    .overlayRed = "#F87171",
    .overlayGrey = "#D1D5DB",
};

// The values each light theme sets itself.
struct LightValues
{
    // Rows are filled by position and each field is a const char *, so two swapped colours still
    // compile and end up in the wrong tokens. The order also differs from that of Theme:
    // textPrimary, for example, stands before surfaceAlt. A new field needs a value in each row,
    // because a row that is too short leaves its last fields null.
    const char *key;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for the SettingsDialog context, so
    // code that shows it has to look up the translation.
    const char *name;
    const char *icon;
    const char *bgApp;
    const char *bgSecondary;
    const char *surfaceCard;
    const char *surfaceMuted;
    const char *textPrimary;
    const char *surfaceAlt;
    const char *surfaceSidebar;
    const char *textBody;
    const char *textSecondary;
    const char *textTertiary;
    const char *textDisabled;
    const char *borderDefault;
};

// Row order is record order, so "light" has to stay first: themeAt falls back to index 0 for a bad
// index, and roles() points there until a theme is set. The first row repeats the values of
// kLightBase, so its record has the same colours as the base.
constexpr LightValues kLightThemes[] = {
    {"light", QT_TRANSLATE_NOOP("SettingsDialog", "Light"), ":/icons/sun.svg", "#FDFEFF", "#FCFCFC",
     "#ffffff", "#f1f1f4", "#212636", "#f9f9f9", "#fbfcfc", "#565e73", "#667085", "#8a94a6", "#b3b9c6",
     "#dcdfe4"},
    {"paper", QT_TRANSLATE_NOOP("SettingsDialog", "Paper"), ":/icons/book-open.svg", "#F9F4E8", "#F7F1E3",
     "#FFFDF7", "#EAE0C9", "#32281A", "#F1E9D6", "#F4EDDD", "#54482F", "#6B5F45", "#8E815F", "#B5A684",
     "#D8CBAC"},
    {"mist", QT_TRANSLATE_NOOP("SettingsDialog", "Mist"), ":/icons/cloud-fog.svg", "#F0F3F7", "#EDF1F5",
     "#FCFDFE", "#DCE4EC", "#243240", "#E5EBF1", "#E9EEF3", "#475665", "#5A6B7D", "#76889A", "#9CACBC",
     "#C3CFDB"},
    {"sage", QT_TRANSLATE_NOOP("SettingsDialog", "Sage"), ":/icons/leaf.svg", "#F1F5EE", "#EEF2EA", "#FCFDFB",
     "#DCE5D3", "#25331B", "#E6ECE0", "#EAEFE5", "#455738", "#586D48", "#748A62", "#9AAE88", "#C2D1B4"},
    {"iris", QT_TRANSLATE_NOOP("SettingsDialog", "Iris"), ":/icons/flower.svg", "#F4EFFA", "#F1ECF8",
     "#FCFAFE", "#E2DBEC", "#2E2540", "#EAE5F1", "#EEEAF4", "#534567", "#685881", "#8472A0", "#A998C2",
     "#CDC2DE"},
    {"solarized-light", QT_TRANSLATE_NOOP("SettingsDialog", "Solarized Light"), ":/icons/cloud.svg",
     "#FDF6E3", "#F8F1DC", "#FDF9EE", "#E6DFC8", "#073642", "#EEE8D5", "#F4ECD2", "#586E75", "#657B83",
     "#839496", "#AAAFA1", "#CFD0BD"},
    {"latte", QT_TRANSLATE_NOOP("SettingsDialog", "Latte"), ":/icons/palette.svg", "#EFF1F5", "#EAEDF2",
     "#F5F6F9", "#CCD0DA", "#4C4F69", "#DCE0E8", "#E6E9EF", "#5A5D76", "#6C6F85", "#9CA0B0", "#A6AAB8",
     "#BCC0CC"},
    {"dawn", QT_TRANSLATE_NOOP("SettingsDialog", "Dawn"), ":/icons/image.svg", "#FAF4ED", "#F7EFE6",
     "#FFFAF3", "#E8DDD6", "#403027", "#F2E9E1", "#F4EDE8", "#62493B", "#7C6354", "#9C8576", "#BFA493",
     "#DBC9BE"},
    {"gruvbox-light", QT_TRANSLATE_NOOP("SettingsDialog", "Gruvbox Light"), ":/icons/library.svg", "#F9F2CF",
     "#F6EFC8", "#FBF6DE", "#EBDBB2", "#3C3836", "#EFE4B5", "#F2E9BC", "#504945", "#928374", "#A89984",
     "#BDAE93", "#D5C4A1"},
    {"snow", QT_TRANSLATE_NOOP("SettingsDialog", "Snow"), ":/icons/snowflake.svg", "#ECEFF4", "#E5E9F0",
     "#FAFBFD", "#CFD6E3", "#2E3440", "#D8DEE9", "#DDE2EB", "#3B4252", "#434C5E", "#62718B", "#8A96AD",
     "#B4BECF"},
};

// The values each dark theme sets itself.
struct DarkValues
{
    // Also filled by position, but with a different set. Dark themes choose their own sunken and
    // subtle surfaces, inverse text, subtle and strong borders and console background, which light
    // themes derive. In return bgSecondary, surfaceAlt and textBody, listed for each light theme,
    // are derived for dark ones.
    const char *key;
    const char *name;
    const char *icon;
    const char *bgApp;
    const char *surfaceCard;
    const char *surfaceMuted;
    const char *surfaceSunken;
    const char *surfaceSubtle;
    const char *textPrimary;
    const char *surfaceSidebar;
    const char *textSecondary;
    const char *textTertiary;
    const char *textDisabled;
    const char *textInverse;
    const char *borderSubtle;
    const char *borderDefault;
    const char *borderStrong;
    const char *controlBgSubtle;
    // Equals controlBgSubtle in nine of the ten rows. Only "midnight" differs, with #0E1014 for
    // the control and #060708 for the console.
    const char *consoleBg;
};

// The second row must stay "midnight": the Table constructor recognises that theme by position,
// not by key, so whichever row stands second gets its heavier shadows. Keys are also what the
// settings store, so after a key is renamed a saved choice of it falls back to "system".
constexpr DarkValues kDarkThemes[] = {
    {"dark", QT_TRANSLATE_NOOP("SettingsDialog", "Dark"), ":/icons/moon.svg", "#21252B", "#2F333D", "#353A45",
     "#202029", "#373B45", "#DFE3E8", "#21232a", "#C4CDD5", "#919EAB", "#454F5B", "#161C24", "#2A3441",
     "#3A4452", "#4B5563", "#1A2028", "#1A2028"},
    {"midnight", QT_TRANSLATE_NOOP("SettingsDialog", "Midnight"), ":/icons/moon-star.svg", "#0B0D10",
     "#14171C", "#1B1F26", "#060708", "#1E232B", "#E8EBEF", "#0E1014", "#B5BDC9", "#8A94A2", "#4A525E",
     "#060708", "#1A1F27", "#262C36", "#333B47", "#0E1014", "#060708"},
    {"fjord", QT_TRANSLATE_NOOP("SettingsDialog", "Fjord"), ":/icons/snowflake.svg", "#2E3440", "#3B4252",
     "#434C5E", "#272C36", "#4C566A", "#E5E9F0", "#2A303A", "#C2CAD6", "#97A1B2", "#6B7689", "#20242C",
     "#3A4150", "#57637A", "#7B8699", "#232831", "#232831"},
    {"mocha", QT_TRANSLATE_NOOP("SettingsDialog", "Mocha"), ":/icons/coffee.svg", "#2E2620", "#3A3028",
     "#443830", "#261F1B", "#4D4036", "#EFE5D8", "#2A231E", "#C9B8A6", "#A18D7B", "#715F50", "#1C1714",
     "#3D332B", "#5C4E42", "#82705F", "#211B17", "#211B17"},
    {"abyss", QT_TRANSLATE_NOOP("SettingsDialog", "Abyss"), ":/icons/anchor.svg", "#122036", "#1A2B47",
     "#20334F", "#0D182C", "#263C5C", "#E2EAF6", "#0F1B31", "#AFBDD1", "#7B8CA6", "#44597B", "#081120",
     "#1E2F4D", "#32496B", "#54688A", "#0A1426", "#0A1426"},
    {"dracula", QT_TRANSLATE_NOOP("SettingsDialog", "Dracula"), ":/icons/star.svg", "#282A36", "#383B4C",
     "#424450", "#21222C", "#4D5066", "#F8F8F2", "#252734", "#C4C8DE", "#8A92BC", "#626581", "#191A23",
     "#313343", "#565869", "#6F7392", "#1D1E29", "#1D1E29"},
    {"tokyo-night", QT_TRANSLATE_NOOP("SettingsDialog", "Tokyo Night"), ":/icons/zap.svg", "#1A1B26",
     "#292E42", "#343B54", "#171823", "#414868", "#C0CAF5", "#191A26", "#A9B1D6", "#828AB5", "#565F89",
     "#131420", "#222536", "#4C5476", "#697099", "#16161E", "#16161E"},
    {"catppuccin", QT_TRANSLATE_NOOP("SettingsDialog", "Catppuccin"), ":/icons/heart.svg", "#1E1E2E",
     "#313244", "#45475A", "#181825", "#585B70", "#CDD6F4", "#1B1B29", "#BAC2DE", "#A6ADC8", "#7E8299",
     "#11111B", "#28283A", "#6C7086", "#9399B2", "#15151F", "#15151F"},
    {"gruvbox", QT_TRANSLATE_NOOP("SettingsDialog", "Gruvbox"), ":/icons/gauge.svg", "#282828", "#3C3836",
     "#504945", "#252523", "#5A524C", "#D5C4A1", "#272725", "#A89984", "#928374", "#7C6F64", "#1D1D1C",
     "#323230", "#665C54", "#897C6F", "#212120", "#212120"},
    {"solarized-dark", QT_TRANSLATE_NOOP("SettingsDialog", "Solarized Dark"), ":/icons/globe.svg", "#002B36",
     "#073642", "#0E4150", "#00222B", "#15505F", "#AEBEBE", "#002730", "#839496", "#657B83", "#586E75",
     "#001A21", "#053039", "#2C5A64", "#60757C", "#001E26", "#001E26"},
};

constexpr int kLightCount = int(std::size(kLightThemes));
constexpr int kDarkCount = int(std::size(kDarkThemes));
// Ties both lists to the arrays in Table: ten and ten must give kThemeCount. A row added without
// raising the count stops the build here, before the constructor could write past the arrays; a
// count raised without a row would leave a record unset.
static_assert(kLightCount + kDarkCount == kThemeCount);

// "#AA" + the six digits of a "#RRGGBB" text: the derived translucent tints.
using Tint = std::array<char, 10>;

// Skips the leading "#" of the colour and puts the alpha digits before the rest: "14" and
// "#DFE3E8" give "#14DFE3E8". That is nine characters plus the terminating zero, which fills a
// Tint exactly. The colour must be a plain "#RRGGBB" text, since an "rgba(...)" one would give no
// valid colour.
Tint withAlpha(const char *alphaDigits, const char *hex)
{
    Tint out{};
    // The precision takes at most six characters of the colour. snprintf cuts the text at the
    // buffer size and still terminates it, so more than two alpha digits would push colour digits
    // off the end.
    std::snprintf(out.data(), out.size(), "#%s%.6s", alphaDigits, hex + 1);
    return out;
}

// Starts from a copy of the base, so a token not assigned below has the same value in every light
// theme. The status, rating badge and overlay colours are such tokens, and so are appearance and
// the accent lookup.
Theme lightTheme(const LightValues &v, const Tint &rowTint, const Tint &posterFrame)
{
    Theme t = kLightBase;
    t.key = v.key;
    t.name = v.name;
    t.icon = v.icon;
    t.bgApp = v.bgApp;
    t.bgSecondary = v.bgSecondary;
    t.surfaceCard = v.surfaceCard;
    t.surfaceMuted = v.surfaceMuted;
    t.textPrimary = v.textPrimary;
    t.surfaceAlt = v.surfaceAlt;
    t.surfaceSidebar = v.surfaceSidebar;
    t.textBody = v.textBody;
    t.textSecondary = v.textSecondary;
    t.textTertiary = v.textTertiary;
    t.textDisabled = v.textDisabled;
    t.borderDefault = v.borderDefault;

    // The derived tokens read v and not t, so they do not depend on the order of the assignments.
    // Only pointers are copied. Inverse text follows the card colour: in "paper" it is #FFFDF7, to
    // go on the inverse surface #32281A.
    t.surfaceCanvas = t.surfaceRaised = t.surfaceInput = t.textInverse = v.surfaceCard;
    // Sunken and hovered surfaces and resting controls take the window background, so they stand
    // apart from the card: in "mist" #F0F3F7 against #FCFDFE.
    t.surfaceSunken = t.surfaceHover = t.controlBg = v.bgApp;
    // One muted shade serves nine derived tokens. Hovered and pressed controls are therefore the
    // same colour in light themes, while darkTheme gives them two shades.
    t.surfaceSubtle = t.borderSubtle = t.borderDivider = t.fillHover = t.controlHover = t.controlPressed =
        t.controlBgSubtle = t.track = t.consoleBg = v.surfaceMuted;
    // The text colour doubles as the ground of inverse surfaces and as the shadow colour, so
    // shadows carry the hue of the theme: #2E2540 in "iris".
    t.surfaceInverse = t.panelTint = t.consoleFg = t.shadowColor = v.textPrimary;
    // The disabled text colour also serves strong borders, active fills and toggle tracks, so
    // changing it for the sake of text alters those as well.
    t.borderStrong = t.fillActive = t.toggleTrack = t.controlBorderSubtle = v.textDisabled;
    // Cards and the console share the default border here. Dark themes take borderStrong for cards
    // and borderSubtle for the console instead.
    t.borderCard = t.fillPressed = t.consoleBorder = v.borderDefault;
    t.iconMuted = v.textTertiary;
    // Stores the address of the caller's buffer, not a copy of the text. The Tint must therefore
    // outlive the record, and passing a temporary would leave this pointer dangling.
    t.rowTint = rowTint.data();
    t.posterFrame = posterFrame.data();
    return t;
}

// Works like lightTheme but starts from kDarkBase and derives along other lines, so a new token
// has to be considered in both functions. One that is left out silently keeps the base colour in
// all ten themes. The status backgrounds are meant to be shared this way: they are translucent and
// take on the shade of the surface below.
Theme darkTheme(const DarkValues &v, const Tint &rowTint, const Tint &posterFrame)
{
    Theme t = kDarkBase;
    t.key = v.key;
    t.name = v.name;
    t.icon = v.icon;
    t.bgApp = v.bgApp;
    t.surfaceCard = v.surfaceCard;
    t.surfaceMuted = v.surfaceMuted;
    t.surfaceSunken = v.surfaceSunken;
    t.surfaceSubtle = v.surfaceSubtle;
    t.textPrimary = v.textPrimary;
    t.surfaceSidebar = v.surfaceSidebar;
    t.textSecondary = v.textSecondary;
    t.textTertiary = v.textTertiary;
    t.textDisabled = v.textDisabled;
    t.textInverse = v.textInverse;
    t.borderSubtle = v.borderSubtle;
    t.borderDefault = v.borderDefault;
    t.borderStrong = v.borderStrong;
    t.controlBgSubtle = v.controlBgSubtle;
    t.consoleBg = v.consoleBg;

    // Inputs take the window background, where light themes give them the card colour. In "dark"
    // an input is thus #21252B, darker than the card's #2F333D.
    t.bgSecondary = t.surfaceInput = v.bgApp;
    t.surfaceCanvas = t.surfaceRaised = v.surfaceCard;
    // Alternate surfaces and resting controls share the sunken shade. In "midnight" that is
    // #060708, darker than the window's #0B0D10.
    t.surfaceAlt = t.controlBg = v.surfaceSunken;
    // Hover takes the subtle shade and pressed, below, the muted one, so a pressed control in
    // "fjord" goes from #4C566A to #434C5E.
    t.surfaceHover = t.controlHover = v.surfaceSubtle;
    t.controlPressed = v.surfaceMuted;
    // Body text is the same as primary text here, while light themes list a body colour of their
    // own. shadowColor is not part of this chain, so it stays the base's #000000.
    t.surfaceInverse = t.textBody = t.panelTint = t.consoleFg = v.textPrimary;
    t.fillHover = t.track = t.consoleBorder = v.borderSubtle;
    t.borderDivider = t.fillPressed = v.borderDefault;
    // Card outlines take the strong border, not the default one as in lightTheme: in "dark"
    // #4B5563 rather than #3A4452.
    t.borderCard = t.fillActive = t.toggleTrack = v.borderStrong;
    // The only token derived from textDisabled here; lightTheme derives four from it.
    t.controlBorderSubtle = v.textDisabled;
    t.iconMuted = v.textTertiary;
    t.rowTint = rowTint.data();
    t.posterFrame = posterFrame.data();
    return t;
}

// "midnight" is darker than the rest and carries heavier shadows and scrims.
void applyMidnightExtras(Theme &t)
{
    // These assignments must come after darkTheme, which starts again from the base. The scrim's
    // alpha rises from 0.72 to 0.78, while the white hover, faint and pressed washes each lose
    // 0.01, as from 0.06 to 0.05 for hover.
    t.scrim = "rgba(0, 0, 0, 0.78)";
    t.stateHover = "rgba(255, 255, 255, 0.05)";
    t.stateFaint = "rgba(255, 255, 255, 0.05)";
    t.statePressed = "rgba(255, 255, 255, 0.09)";
    t.nowWashAlpha = 32;
    // Shadow alphas run from 0 to 255 and are clamped to that range when a colour is made of them.
    // The modal shadow, for example, goes from 150 to 170, or from about 59 to 67 percent.
    t.shadowCardIdleAlpha = 80;
    t.shadowCardHoverAlpha = 110;
    t.shadowModalIdleAlpha = 170;
    t.shadowArrowAlpha = 84;
    // The white edge gets weaker instead, from alpha 1C to 14 in hexadecimal, which is 28 to 20 of
    // 255.
    t.shadowEdge = "#14FFFFFF";
}

// The records and the derived texts they point into, built once and never
// changed afterwards.
struct Table
{
    // The tints live beside the records that point at them. Copying or moving a Table would leave
    // the new records pointing into the old object, so it is built in place and reached through a
    // pointer.
    std::array<Tint, kThemeCount> rowTints;
    std::array<Tint, kThemeCount> posterFrames;
    std::array<Theme, kThemeCount> records;

    // Each loop writes the tints of index i into their final slots and then builds record i, which
    // keeps the addresses of those slots. Together the loops cover indices 0 to 19 without a gap.
    Table()
    {
        for (int i = 0; i < kLightCount; ++i) {
            const LightValues &v = kLightThemes[i];
            // For "light", "0F" and "#212636" give "#0F212636": the text colour at alpha 15 of
            // 255, about 6 percent.
            rowTints[i] = withAlpha("0F", v.textPrimary);
            posterFrames[i] = withAlpha("20", v.surfaceMuted);
            records[i] = lightTheme(v, rowTints[i], posterFrames[i]);
        }
        for (int d = 0; d < kDarkCount; ++d) {
            const DarkValues &v = kDarkThemes[d];
            // Dark rows follow the ten light ones, so d = 0 ("dark") becomes record 10 and d = 9
            // ("solarized-dark") record 19.
            const int i = kLightCount + d;
            const bool midnight = d == 1;
            // The alpha digits are hexadecimal: 12 is 18 of 255, against 20 for the other dark
            // themes. "midnight" gets "#12E8EBEF".
            rowTints[i] = withAlpha(midnight ? "12" : "14", v.textPrimary);
            // Made from the subtle border, where light themes use the muted surface. For "dark"
            // the result is "#1C2A3441", alpha 28 of 255.
            posterFrames[i] = withAlpha("1C", v.borderSubtle);
            records[i] = darkTheme(v, rowTints[i], posterFrames[i]);
            if (midnight)
                applyMidnightExtras(records[i]);
        }
    }
};

} // namespace

const Theme *themeTable()
{
    // A function-local static is built on the first call, once even if threads race, and lives
    // until the program exits. Pointers to records therefore stay valid while the program runs and
    // may be stored, as gActive does.
    static const Table table;
    return table.records.data();
}

} // namespace theme
