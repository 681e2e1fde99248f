// Scenes of the push buttons, icon buttons, switches, spinners and links.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/ToggleSwitch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Builds four scenes of basic controls: buttons, icon buttons, switches with spinners, and links
// with sign-in buttons. Each build function starts with the same page layout, adds titled columns
// from gallery::column() and fills them with samples in a grid or in rows. States that normally
// come from use, such as checked, disabled, loading or rotated, are set directly on the widgets.
// Most samples get an object name, so they can be looked up in the finished scene.
QVBoxLayout *pageLayout(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(24);
    return layout;
}

// The index must be 0 to 3, as nothing checks it. The order of the names has to follow the values
// of Button::Variant, because buildButtons() casts the same number to that type; a reordered enum
// would put wrong captions and object names on the buttons.
const char *variantName(int variant)
{
    static const char *names[] = {"filled", "outlined", "text", "tonal"};
    return names[variant];
}

// Accepts 0 to 2 and must follow the values of Button::Size in the same way as variantName()
// follows the variants.
const char *sizeName(int size)
{
    static const char *names[] = {"small", "medium", "large"};
    return names[size];
}

// Lays out one grid row per variant: the caption in column 0, the three sizes in columns 1 to 3,
// then the disabled, loading and pill samples in columns 4 to 6. The last three are all medium, so
// they compare directly with column 2.
void buildButtons(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *grid = gallery::column(stage.page(), QStringLiteral("Buttons: variants and sizes, then states"));
    auto *gridLayout = new QGridLayout;
    gridLayout->setHorizontalSpacing(16);
    gridLayout->setVerticalSpacing(12);
    // addLayout() is not part of QLayout, hence the cast. It relies on gallery::column()
    // installing a QVBoxLayout; with another layout type the cast would be invalid.
    static_cast<QVBoxLayout *>(grid->layout())->addLayout(gridLayout);
    for (int variant = 0; variant < 4; ++variant) {
        gridLayout->addWidget(gallery::caption(grid, QString::fromLatin1(variantName(variant))), variant, 0);
        for (int size = 0; size < 3; ++size) {
            auto *button =
                new Button(QStringLiteral("Save"), Button::Variant(variant), Button::Size(size), grid);
            // For variant 2 and size 1 the name is "button-text-medium", and the button goes to
            // row 2, column 2.
            button->setObjectName(QStringLiteral("button-%1-%2").arg(variantName(variant), sizeName(size)));
            gridLayout->addWidget(button, variant, size + 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
        auto *disabled =
            new Button(QStringLiteral("Disabled"), Button::Variant(variant), Button::Size::Medium, grid);
        disabled->setEnabled(false);
        gridLayout->addWidget(disabled, variant, 4, Qt::AlignLeft | Qt::AlignVCenter);
        auto *loading =
            new Button(QStringLiteral("Loading"), Button::Variant(variant), Button::Size::Medium, grid);
        loading->setObjectName(QStringLiteral("button-%1-loading").arg(variantName(variant)));
        loading->setLoading(true);
        gridLayout->addWidget(loading, variant, 5, Qt::AlignLeft | Qt::AlignVCenter);
        auto *pill = new Button(QStringLiteral("Pill"), Button::Variant(variant), Button::Size::Medium, grid);
        pill->setPill(true);
        gridLayout->addWidget(pill, variant, 6, Qt::AlignLeft | Qt::AlignVCenter);
    }
    layout->addStretch();
}

gallery::Registration buttons({QStringLiteral("buttons"), buildButtons, 100});

// Appends a 36 px button with an 18 px icon to the parent's layout, so the parent must already
// have one, as a gallery::row() does. The button is returned so that the caller can change its
// state afterwards.
IconButton *iconButton(QWidget *parent, IconButton::Chrome chrome, const QString &icon, const QString &name)
{
    auto *button = new IconButton(parent);
    button->setObjectName(name);
    button->setChrome(chrome);
    button->setFixedSide(36);
    button->setSvgIcon(icon, 18);
    parent->layout()->addWidget(button);
    return button;
}

void buildIconButtons(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *chromes =
        gallery::column(stage.page(), QStringLiteral("Icon buttons: plain, ghost, outlined, tonal, close"));
    QWidget *line = gallery::row(chromes);
    iconButton(line, IconButton::Chrome::Plain, QStringLiteral(":/icons/settings.svg"),
               QStringLiteral("icon-plain"));
    iconButton(line, IconButton::Chrome::Ghost, QStringLiteral(":/icons/heart.svg"),
               QStringLiteral("icon-ghost"));
    iconButton(line, IconButton::Chrome::Outlined, QStringLiteral(":/icons/arrow-left.svg"),
               QStringLiteral("icon-outlined"));
    iconButton(line, IconButton::Chrome::Tonal, QStringLiteral(":/icons/star.svg"),
               QStringLiteral("icon-tonal"));
    iconButton(line, IconButton::Chrome::Close, QStringLiteral(":/icons/x.svg"),
               QStringLiteral("icon-close"));
    IconButton *spinning =
        iconButton(line, IconButton::Chrome::Ghost, QStringLiteral(":/icons/loader-circle.svg"),
                   QStringLiteral("icon-spinning"));
    // A fixed angle shows the turned icon in a still picture without running an animation here.
    spinning->setIconRotation(30);
    IconButton *disabled = iconButton(line, IconButton::Chrome::Outlined,
                                      QStringLiteral(":/icons/trash-2.svg"), QStringLiteral("icon-disabled"));
    disabled->setEnabled(false);
    static_cast<QHBoxLayout *>(line->layout())->addStretch();

    QWidget *overlay = gallery::column(stage.page(), QStringLiteral("Over video: overlay chrome"));
    auto *strip = new QWidget(overlay);
    strip->setObjectName(QStringLiteral("OverlayStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector limits the background and rounded corners to the strip; a
    // bare QWidget rule would also apply to the buttons inside it. The colour is written into the
    // string now, so this strip keeps it until the scene is built again.
    strip->setStyleSheet(QStringLiteral("QWidget#OverlayStrip { background: %1; border-radius: 8px; }")
                             .arg(kit::qss(theme::roles()->overlayChromeBg)));
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(12, 8, 12, 8);
    for (const char *icon : {":/icons/play.svg", ":/icons/tv.svg", ":/icons/settings.svg"}) {
        auto *button = iconButton(strip, IconButton::Chrome::Overlay, QString::fromLatin1(icon), QString());
        // Sets the icon a second time, now with a function that supplies its colour. Passing a
        // function and not a finished colour lets the theme role be read at the time of the call.
        button->setSvgIcon(QString::fromLatin1(icon), 18,
                           [] { return kit::color(theme::roles()->overlayText); });
    }
    stripLayout->addStretch();
    overlay->layout()->addWidget(strip);

    QWidget *others = gallery::column(stage.page(), QStringLiteral("Theme toggle and back button"));
    QWidget *otherLine = gallery::row(others);
    auto *toggle = new ThemeToggleButton(otherLine, 36, 18);
    toggle->setObjectName(QStringLiteral("theme-toggle"));
    otherLine->layout()->addWidget(toggle);
    otherLine->layout()->addWidget(new BackButton(QStringLiteral("Back to playlists"), otherLine));
    static_cast<QHBoxLayout *>(otherLine->layout())->addStretch();
    layout->addStretch();
}

gallery::Registration iconButtons({QStringLiteral("icon-buttons"), buildIconButtons, 50});

void buildSwitchesAndSpinners(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *switches =
        gallery::column(stage.page(), QStringLiteral("Toggle switch: off, on, disabled off, disabled on"));
    QWidget *line = gallery::row(switches);
    // Two tests on the index give the four states in the order of the title: odd numbers are on,
    // and 2 and 3 are disabled. So 1 is on and enabled, and 3 is on and disabled.
    for (int i = 0; i < 4; ++i) {
        auto *toggle = new ToggleSwitch(line);
        toggle->setObjectName(QStringLiteral("toggle-%1").arg(i));
        toggle->setCheckedSilent(i % 2 == 1);
        toggle->setEnabled(i < 2);
        line->layout()->addWidget(toggle);
    }
    static_cast<QHBoxLayout *>(line->layout())->addStretch();

    QWidget *spinners =
        gallery::column(stage.page(), QStringLiteral("Spinner: 16, 24 and 48 px; with track; rotating icon"));
    QWidget *spinLine = gallery::row(spinners);
    for (int size : {16, 24, 48}) {
        auto *spinner = new Spinner(spinLine, size);
        spinner->setObjectName(QStringLiteral("spinner-%1").arg(size));
        // All three sizes get the same angle, so their arcs can be compared in the picture.
        spinner->setAngle(35);
        spinLine->layout()->addWidget(spinner);
    }
    auto *tracked = new Spinner(spinLine, 48);
    tracked->setShowTrack(true);
    tracked->setAngle(120);
    spinLine->layout()->addWidget(tracked);
    auto *icon = new RotatingIcon(spinLine, 24);
    // The 20 px pixmap is smaller than the 24 px widget. Its tint is fixed when the scene is
    // built.
    icon->setPixmap(svg::tinted(QStringLiteral(":/icons/loader-circle.svg"),
                                kit::color(theme::roles()->textSecondary), QSize(20, 20)));
    icon->setAngle(45);
    spinLine->layout()->addWidget(icon);
    static_cast<QHBoxLayout *>(spinLine->layout())->addStretch();
    layout->addStretch();
}

gallery::Registration switchesAndSpinners({QStringLiteral("switches-spinners"), buildSwitchesAndSpinners,
                                           50});

void buildLinks(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *links =
        gallery::column(stage.page(), QStringLiteral("Links: regular, small, with a leading icon"));
    QWidget *line = gallery::row(links);
    line->layout()->addWidget(new Link(QStringLiteral("Forgot password?"), Link::Regular, line));
    line->layout()->addWidget(new Link(QStringLiteral("Terms of use"), Link::Small, line));
    auto *withIcon = new Link(QStringLiteral("Rate the app"), Link::Regular, line);
    withIcon->setLeadingIcon(QStringLiteral(":/icons/star.svg"));
    line->layout()->addWidget(withIcon);
    static_cast<QHBoxLayout *>(line->layout())->addStretch();

    QWidget *signIn = gallery::column(stage.page(), QStringLiteral("Sign-in buttons: normal and disabled"));
    // The first and third buttons share label and icon; only the third is disabled, so the two
    // states can be compared. The middle one shows the other provider.
    for (int i = 0; i < 3; ++i) {
        auto *button = new OAuthButton(
            i == 1 ? QStringLiteral("Continue with Google") : QStringLiteral("Continue with Apple"),
            i == 1 ? QStringLiteral(":/icons/brand-google.svg") : QStringLiteral(":/icons/brand-apple.svg"),
            signIn);
        button->setObjectName(QStringLiteral("oauth-%1").arg(i));
        button->setFixedWidth(360);
        button->setEnabled(i < 2);
        signIn->layout()->addWidget(button);
    }
    layout->addStretch();
}

gallery::Registration linkScene({QStringLiteral("links-sign-in"), buildLinks, 50});

} // namespace
