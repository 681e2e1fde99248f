// Live restyle cost: three shown windows holding 3000 widgets whose style
// sheets are registered with the theme (every sheet reads theme tokens, a
// third of them the accent), plus 1000 appearance callbacks that
// re-tint icons, switched between themes and between accents. Prints the
// median time of one switch (the call and the event-loop work up to the
// windows' repaint) and how often each window painted per switch.

#include "BenchSupport.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/SharedStyleSheets.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Builds the windows, lets their first paints settle, then times twelve theme switches followed by
// twelve accent switches. Each switch goes through timedSwitch, which clears the PaintCounter,
// makes the change and turns the event loop until the counter has seen a paint in every window.
// The counter must therefore watch the windows before the first switch, and its counts must be
// read before the next switch clears them. The sheet functions read the current theme tokens
// whenever they are called, which is why they are registered as functions and not as finished
// text.
constexpr int kWindows = 3;
constexpr int kWidgetsPerWindow = 1000;
constexpr int kCallbacks = 1000;
constexpr int kSwitches = 12;

// Counts the paint events its windows receive themselves.
class PaintCounter : public QObject
{
public:
    // windows[i] and paints[i] belong together: watch appends to both and nothing removes an
    // entry. The pointers are not owned.
    std::vector<QWidget *> windows;
    std::vector<int> paints;

    void watch(QWidget *window)
    {
        windows.push_back(window);
        paints.push_back(0);
        // The filter sits on the window alone, so paint events sent to its child widgets are not
        // counted.
        window->installEventFilter(this);
    }
    void reset() { std::fill(paints.begin(), paints.end(), 0); }
    bool allPainted() const
    {
        // True for an empty list, so a counter that watches nothing would end the wait at once.
        return std::all_of(paints.begin(), paints.end(), [](int count) { return count > 0; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            for (size_t i = 0; i < windows.size(); ++i) {
                if (windows[i] == watched)
                    ++paints[i];
            }
        }
        // False lets the event go on to the window, which still has to paint itself.
        return false;
    }
};

QString buttonSheet()
{
    const theme::Theme *t = theme::roles();
    const theme::AccentPalette accent = theme::accentPalette();
    return QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; padding: 4px 10px; }"
                          "QPushButton:hover { background: %3; }QPushButton:pressed { background: %4; }")
        .arg(QLatin1String(accent.accent()), QLatin1String(t->textOnAccent), QLatin1String(accent.hover()),
             QLatin1String(accent.pressed()));
}

QString cardSheet()
{
    const theme::Theme *t = theme::roles();
    return QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; border-radius: 6px; }")
        .arg(QLatin1String(t->surfaceCard), QLatin1String(t->textPrimary), QLatin1String(t->borderCard));
}

QString iconLabelSheet()
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }")
        .arg(QLatin1String(theme::roles()->textSecondary));
}

// A third of the widgets are accent buttons, a third cards, a third icon
// labels; each window also holds a few combo boxes with the shared sheet.
std::unique_ptr<QWidget> buildWindow(int index, std::vector<QLabel *> &iconLabels)
{
    constexpr int kCombos = 10;
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("BenchWindow%1").arg(index));
    auto *grid = new QGridLayout(window.get());
    grid->setSpacing(2);
    for (int i = 0; i < kWidgetsPerWindow; ++i) {
        QWidget *widget = nullptr;
        // Indexes 0 to 9 become combo boxes; the other 990 split into 330 buttons, 330 cards and
        // 330 icon labels. Index 10 is a card (10 % 3 = 1), 11 an icon label and 12 a button.
        if (i < kCombos) {
            auto *combo = new QComboBox;
            combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            theme::applyThemedStyleSheet(combo, theme::comboBoxQss);
            widget = combo;
        } else if (i % 3 == 0) {
            auto *button = new QPushButton(QStringLiteral("Button %1").arg(i));
            theme::applyThemedStyleSheet(button, buttonSheet);
            widget = button;
        } else if (i % 3 == 1) {
            auto *label = new QLabel(QStringLiteral("Card %1").arg(i));
            theme::applyThemedStyleSheet(label, cardSheet);
            widget = label;
        } else {
            auto *icon = new QLabel;
            theme::applyThemedStyleSheet(icon, iconLabelSheet);
            // A borrowed pointer: the window owns the label, so the list is usable only while the
            // windows live.
            iconLabels.push_back(icon);
            widget = icon;
        }
        // Twenty-five columns give 40 rows, so widget 999 lands in row 39, column 24. Adding to
        // the grid also makes the window the widget's parent and owner.
        grid->addWidget(widget, i / 25, i % 25);
    }
    window->resize(1600, 1000);
    return window;
}

const QStringList kIcons = {QStringLiteral(":/icons/sun.svg"), QStringLiteral(":/icons/moon.svg"),
                            QStringLiteral(":/icons/heart.svg"), QStringLiteral(":/icons/search.svg"),
                            QStringLiteral(":/icons/settings.svg")};

struct SwitchTime
{
    double wallMs;
    double cpuMs; // steadier than wall time on a busy machine
};

// Runs a switch and the event loop until every window painted, then a little
// longer so a second paint would be counted too. Returns the time to the last
// first paint.
SwitchTime timedSwitch(PaintCounter &counter, const std::function<void()> &change)
{
    // Cleared before the change, so that a paint made inside the call itself counts too.
    counter.reset();
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = bench::threadCpuSeconds();
    change();
    // Ten seconds bound the wait: if a window never paints, the switch is recorded with roughly
    // that time instead of hanging the run. The loop polls without sleeping, so its own turns are
    // part of the measured time.
    while (!counter.allPainted() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Taken before the extra event rounds below, which may raise the paint counts but not the
    // times.
    const SwitchTime time{double(timer.nsecsElapsed()) / 1e6, (bench::threadCpuSeconds() - cpuStart) * 1e3};
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return time;
}

double median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's order stays. For an even count it takes the upper middle
    // value: twelve times give index 6, the seventh smallest, not a mean of two.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks the platform plugin as it is constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    theme::previewThemeSelection(QStringLiteral("light"));

    // Declared after the application, so the windows are destroyed before it; the counter goes
    // before the windows it watches.
    std::vector<QLabel *> iconLabels;
    std::vector<std::unique_ptr<QWidget>> windows;
    PaintCounter counter;
    for (int w = 0; w < kWindows; ++w) {
        windows.push_back(buildWindow(w, iconLabels));
        counter.watch(windows.back().get());
    }

    // Appearance callbacks re-tint an icon on a label each, as icon buttons do.
    for (int i = 0; i < kCallbacks; ++i) {
        // There are 990 icon labels for 1000 callbacks, so the last ten wrap round and the first
        // ten labels carry two each.
        QLabel *label = iconLabels[size_t(i) % iconLabels.size()];
        const QString icon = kIcons[i % kIcons.size()];
        theme::connectAppearance(label, [label, icon] {
            label->setPixmap(svg::tinted(icon, theme::toColor(theme::roles()->textSecondary), QSize(16, 16)));
        });
    }

    for (auto &window : windows)
        window->show();
    // Drains the work of showing the windows, so that it is not charged to the first switch.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    // Starts away from the light theme set above and ends on it, so each step changes the theme.
    // Twelve switches go through the list twice and leave light active for the accent runs.
    const QStringList themes = {QStringLiteral("dark"), QStringLiteral("paper"),   QStringLiteral("midnight"),
                                QStringLiteral("sage"), QStringLiteral("dracula"), QStringLiteral("light")};
    std::vector<double> themeMs;
    std::vector<double> themeCpuMs;
    int themeMaxPaints = 0;
    double themePaintSum = 0;
    for (int s = 0; s < kSwitches; ++s) {
        const QString key = themes[s % themes.size()];
        const SwitchTime time = timedSwitch(counter, [&] { theme::previewThemeSelection(key); });
        themeMs.push_back(time.wallMs);
        themeCpuMs.push_back(time.cpuMs);
        for (int p : counter.paints) {
            themeMaxPaints = std::max(themeMaxPaints, p);
            themePaintSum += p;
        }
    }

    std::vector<double> accentMs;
    std::vector<double> accentCpuMs;
    int accentMaxPaints = 0;
    double accentPaintSum = 0;
    for (int s = 0; s < kSwitches; ++s) {
        // Runs through the ids 1 to kCount - 1 and then starts again at 1; id 0 is never selected.
        // The modulus needs kCount to be at least 2.
        const auto id = theme::scheme::Id((s % (theme::scheme::kCount - 1)) + 1);
        const SwitchTime time = timedSwitch(counter, [&] { theme::previewScheme(id); });
        accentMs.push_back(time.wallMs);
        accentCpuMs.push_back(time.cpuMs);
        for (int p : counter.paints) {
            accentMaxPaints = std::max(accentMaxPaints, p);
            accentPaintSum += p;
        }
    }

    bench::printFigure("theme_switch_registered_widgets", theme::themedStyleSheetCount(), "widgets");
    bench::printFigure("theme_switch_appearance_callbacks", kCallbacks, "callbacks");
    bench::printFigure("theme_switch_median", median(themeMs), "ms");
    bench::printFigure("theme_switch_cpu_median", median(themeCpuMs), "ms");
    bench::printFigure("theme_switch_paints_per_window_max", themeMaxPaints, "paints");
    // The sum covers every window in every switch, so it is divided by 12 * 3 = 36: one paint per
    // window and switch gives 1.0.
    bench::printFigure("theme_switch_paints_per_window_mean", themePaintSum / (kSwitches * kWindows),
                       "paints");
    bench::printFigure("accent_switch_median", median(accentMs), "ms");
    bench::printFigure("accent_switch_cpu_median", median(accentCpuMs), "ms");
    bench::printFigure("accent_switch_paints_per_window_max", accentMaxPaints, "paints");
    bench::printFigure("accent_switch_paints_per_window_mean", accentPaintSum / (kSwitches * kWindows),
                       "paints");
    return 0;
}
