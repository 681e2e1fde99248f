// Scenes of the labels, cards, sections, dividers, text fields and the
// dialog header.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Installs the row layout on the page, so a scene calls it once and then gets its columns from
// stack().
QHBoxLayout *twoColumns(gallery::Stage &stage)
{
    auto *layout = new QHBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(40);
    return layout;
}

// The new layout has no parent until addLayout() hands it to the row, which then owns it. The
// stretch of 1 is the same for each column, so they share the width evenly. Widgets put into it
// still belong to the page, which is why the scenes pass stage.page() as their parent.
QVBoxLayout *stack(QHBoxLayout *columns)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(10);
    columns->addLayout(layout, 1);
    return layout;
}

void buildText(gallery::Stage &stage)
{
    QHBoxLayout *columns = twoColumns(stage);
    QVBoxLayout *left = stack(columns);
    // The index is cast to Text::Variant, so the order here must follow that enum, and the bound
    // of 17 must match the list. Otherwise a label would name a style other than the one it is
    // drawn in.
    const char *variants[] = {"Display large",   "Display medium", "Display small", "Headline large",
                              "Headline medium", "Headline small", "Title large",   "Title medium",
                              "Title small",     "Body large",     "Body medium",   "Body small",
                              "Label large",     "Label medium",   "Label small",   "Caption",
                              "OVERLINE"};
    for (int v = 0; v < 17; ++v) {
        auto *text = new Text(QString::fromLatin1(variants[v]), Text::Variant(v), stage.page());
        text->setObjectName(QStringLiteral("text-variant-%1").arg(v));
        left->addWidget(text);
    }
    left->addStretch();
    QVBoxLayout *right = stack(columns);
    // As with the variants, the position decides the tone. Entries 5 and 6, "On accent" and
    // "Inverse", are also picked out by number in the loop, so inserting an entry before them
    // means changing that test.
    const char *tones[] = {"Primary", "Body",   "Secondary", "Tertiary", "Disabled", "On accent",
                           "Inverse", "Accent", "Danger",    "Success",  "Warning",  "Neutral"};
    for (int t = 0; t < 12; ++t) {
        auto *text = new Text(QStringLiteral("%1 tone").arg(QString::fromLatin1(tones[t])),
                              Text::Variant::BodyLarge, Text::Tone(t), stage.page());
        // The on-accent and inverse tones are meant for fills of their own.
        if (t == 5 || t == 6) {
            text->setAutoFillBackground(false);
            // Both lambdas capture nothing and return a QString, which lets the conditional
            // operator settle on one function pointer type. Adding a capture to either would stop
            // this from compiling.
            auto *fill = makeCard(
                stage.page(), "ToneFill",
                t == 5 ? []() { return QString::fromUtf8(kit::accent()); }
                       : []() { return QString::fromUtf8(theme::roles()->surfaceInverse); },
                theme::border::card, 6);
            auto *fillLayout = new QHBoxLayout(fill);
            fillLayout->setContentsMargins(8, 2, 8, 2);
            // The label was created as a child of the page. Moving it into the card lets it be
            // drawn on the card's fill and move along with it.
            text->setParent(fill);
            fillLayout->addWidget(text);
            right->addWidget(fill);
            // Skips the common addWidget() below, which would pull the label out of the card's
            // layout and put it straight into the column.
            continue;
        }
        right->addWidget(text);
    }
    // The tags are part of the sample: the label is meant to show them as typed, not to turn the
    // text bold.
    right->addWidget(new Text(QStringLiteral("<b>Outside text stays plain</b>"), Text::Variant::BodyMedium,
                              Text::Tone::Secondary, stage.page()));
    right->addStretch();
}

gallery::Registration textScene({QStringLiteral("text"), buildText, 0});

QWidget *settingsRow(QWidget *parent, const QString &label, bool on)
{
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(16, 12, 16, 12);
    // The stretch of 1 gives the label all the spare width, which pushes the switch to the right
    // edge of the row.
    layout->addWidget(new Text(label, Text::Variant::BodyMedium, line), 1);
    auto *toggle = new ToggleSwitch(line);
    toggle->setCheckedSilent(on);
    layout->addWidget(toggle);
    return line;
}

void buildCards(gallery::Stage &stage)
{
    QHBoxLayout *columns = twoColumns(stage);
    QVBoxLayout *left = stack(columns);
    auto *section =
        new Section(QStringLiteral("Playback"), QStringLiteral(":/icons/monitor-play.svg"), stage.page());
    section->setObjectName(QStringLiteral("section"));
    // Content goes in through bodyLayout() and has the section's card as its parent, not the
    // section itself. The same holds for the divider and the second row below.
    section->bodyLayout()->addWidget(
        settingsRow(section->card(), QStringLiteral("Resume where I left off"), true));
    auto *inset = new Divider(section->card());
    // Equal to the side margin in settingsRow(), so the line starts level with the labels.
    inset->setInset(16);
    section->bodyLayout()->addWidget(inset);
    section->bodyLayout()->addWidget(
        settingsRow(section->card(), QStringLiteral("Start in full screen"), false));
    left->addWidget(section);

    auto *plain = new Section(stage.page());
    auto *plainText = new Text(QStringLiteral("A section without a title is the card alone."),
                               Text::Variant::BodyMedium, Text::Tone::Secondary, plain->card());
    // The text brings its own margins, just as the rows from settingsRow() do, to keep clear of
    // the card's edges.
    plainText->setContentsMargins(16, 14, 16, 14);
    plain->bodyLayout()->addWidget(plainText);
    left->addWidget(plain);

    QFrame *card =
        makeCard(stage.page(), "GalleryCard", theme::surface::canvas, theme::border::defaultBd, 16);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(20, 16, 20, 16);
    cardLayout->addWidget(new Text(QStringLiteral("Card"), Text::Variant::TitleSmall, card));
    cardLayout->addWidget(new Text(QStringLiteral("Canvas surface, default border, 16 px corners."),
                                   Text::Variant::BodySmall, Text::Tone::Secondary, card));
    left->addWidget(card);
    left->addStretch();

    QVBoxLayout *right = stack(columns);
    right->addWidget(new Text(QStringLiteral("Dividers: standard, strong, subtle, inset 24"),
                              Text::Variant::TitleMedium, stage.page()));
    // Tones 0 to 2 are cast from the index and have to appear in the order the heading gives:
    // standard, strong, subtle.
    for (int tone = 0; tone < 3; ++tone) {
        auto *divider = new Divider(stage.page());
        divider->setTone(Divider::Tone(tone));
        divider->setObjectName(QStringLiteral("divider-%1").arg(tone));
        right->addWidget(divider);
        right->addSpacing(8);
    }
    auto *insetDivider = new Divider(stage.page());
    // Together with the strong tone, the 24 px inset makes this the fourth divider the heading
    // announces.
    insetDivider->setInset(24);
    insetDivider->setTone(Divider::Tone::Strong);
    right->addWidget(insetDivider);
    right->addSpacing(16);
    right->addWidget(new Text(QStringLiteral("Gradient dividers"), Text::Variant::TitleMedium, stage.page()));
    right->addWidget(new GradientDivider(stage.page()));
    // A row of fixed height: vertical dividers take the height their layout gives.
    auto *verticalRow = new QWidget(stage.page());
    verticalRow->setFixedHeight(36);
    auto *verticalLine = new QHBoxLayout(verticalRow);
    // Without this, the style's default margins would be taken out of the row's 36 px, and the 32
    // px divider below would no longer fit.
    verticalLine->setContentsMargins(0, 0, 0, 0);
    verticalLine->addWidget(new Text(QStringLiteral("Left"), verticalRow));
    auto *vertical = new VerticalGradientDivider(verticalRow);
    // Has a height of its own, 4 px less than the row, while the plain vertical divider further
    // down gets its height from the layout.
    vertical->setFixedHeight(32);
    verticalLine->addWidget(vertical);
    verticalLine->addWidget(new Text(QStringLiteral("Right"), verticalRow));
    auto *plainVertical = new Divider(Divider::Orientation::Vertical, verticalRow);
    plainVertical->setTone(Divider::Tone::Strong);
    verticalLine->addWidget(plainVertical);
    verticalLine->addWidget(new Text(QStringLiteral("After a vertical divider"), verticalRow));
    // Takes up the spare width, so the labels and dividers stay together on the left and do not
    // spread over the column.
    verticalLine->addStretch();
    right->addWidget(verticalRow);
    right->addStretch();
}

gallery::Registration cardScene({QStringLiteral("cards-sections-dividers"), buildCards, 0});

void buildFields(gallery::Stage &stage)
{
    // Two fields per row, four rows. Each field is aligned to the top of its cell, because
    // neighbours differ in height: one with a helper or error line is taller, and without the
    // alignment the shorter one would be stretched or centred beside it.
    auto *grid = new QGridLayout(stage.page());
    grid->setContentsMargins(32, 28, 32, 28);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(20);

    auto *normal = new TextField(QStringLiteral("E-mail"), stage.page());
    normal->setObjectName(QStringLiteral("field-normal"));
    normal->setPlaceholder(QStringLiteral("name@example.com"));
    grid->addWidget(normal, 0, 0, Qt::AlignTop);

    auto *helper = new TextField(QStringLiteral("Playlist name"), stage.page());
    helper->setText(QStringLiteral("Living room"));
    helper->setHelperText(QStringLiteral("Shown on the dashboard."));
    grid->addWidget(helper, 0, 1, Qt::AlignTop);

    auto *error = new TextField(QStringLiteral("Server URL"), stage.page());
    error->setText(QStringLiteral("htp:/wrong"));
    error->setHelperText(QStringLiteral("The address of your provider."));
    // Set by hand, as nothing in the scene checks the address. The field has a helper text as
    // well, so the picture shows what it does when both are present.
    error->setError(QStringLiteral("This is not a web address."));
    grid->addWidget(error, 1, 0, Qt::AlignTop);

    // Only prepared here; it gets the focus at the very end of the function, once the other fields
    // exist.
    auto *focused = new TextField(QStringLiteral("Focused"), stage.page());
    focused->setText(QStringLiteral("Typing here"));
    grid->addWidget(focused, 1, 1, Qt::AlignTop);

    auto *readOnly = new TextField(QStringLiteral("Device id (read-only)"), stage.page());
    readOnly->setText(QStringLiteral("6f1c-22ab-9e04"));
    // Read-only and disabled are separate states in Qt: a read-only field still allows selecting
    // and copying, a disabled one takes no input at all. That is why each has its own sample.
    readOnly->setReadOnly(true);
    grid->addWidget(readOnly, 2, 0, Qt::AlignTop);

    auto *disabled = new TextField(QStringLiteral("Disabled"), stage.page());
    disabled->setText(QStringLiteral("Not editable now"));
    disabled->setDisabled(true);
    grid->addWidget(disabled, 2, 1, Qt::AlignTop);

    auto *password = new TextField(QStringLiteral("Password"), stage.page());
    // With this echo mode the line edit shows a mask character for each character of the text set
    // below.
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("secret"));
    // The icon is tinted once, with the theme's colour at this moment, and is a fixed 16 x 16
    // image from then on.
    password->addTrailingAction(QIcon(svg::tinted(QStringLiteral(":/icons/eye.svg"),
                                                  kit::color(theme::roles()->textSecondary), QSize(16, 16))));
    grid->addWidget(password, 3, 0, Qt::AlignTop);

    auto *trailing = new TextField(QStringLiteral("M3U address"), stage.page());
    trailing->setObjectName(QStringLiteral("field-trailing"));
    trailing->setPlaceholder(QStringLiteral("https://"));
    trailing->addTrailingButton(QStringLiteral("Paste"));
    grid->addWidget(trailing, 3, 1, Qt::AlignTop);
    // Row 4 holds no field. Giving it the only stretch sends the spare height below the fields, so
    // the rows above keep their natural height.
    grid->setRowStretch(4, 1);

    // The focused look needs the focus; the stage is the active window.
    focused->edit()->setFocus();
}

gallery::Registration fieldScene({QStringLiteral("text-fields"), buildFields, 50});

void buildHeader(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(120, 40, 120, 40);
    layout->setSpacing(24);
    // The first pass builds the full header with icon and close button, the second the reduced one
    // without either, so the two can be compared one above the other.
    for (int i = 0; i < 2; ++i) {
        QFrame *card =
            makeCard(stage.page(), "HeaderCard", theme::surface::canvas, theme::border::defaultBd, 12);
        auto *cardLayout = new QVBoxLayout(card);
        // No margins, so the header reaches the edges of the card. The body text gets its distance
        // from bodyBox instead, which is nested below the header.
        cardLayout->setContentsMargins(0, 0, 0, 0);
        auto *header = new DialogHeader(card);
        header->setObjectName(QStringLiteral("dialog-header-%1").arg(i));
        header->setTitle(i == 0 ? QStringLiteral("Report an issue") : QStringLiteral("Update required"));
        // The second header is passed a null string in place of an icon path, which stands for the
        // version without an icon.
        header->setIcon(i == 0 ? QStringLiteral(":/icons/settings.svg") : QString());
        header->setCloseVisible(i == 0);
        cardLayout->addWidget(header);
        auto *body = new Text(i == 0 ? QStringLiteral("Dialog header with icon badge and close button.")
                                     : QStringLiteral("Without icon and with the close button hidden."),
                              Text::Variant::BodyMedium, Text::Tone::Secondary, card);
        auto *bodyBox = new QVBoxLayout;
        bodyBox->setContentsMargins(24, 16, 24, 20);
        bodyBox->addWidget(body);
        cardLayout->addLayout(bodyBox);
        layout->addWidget(card);
    }
    layout->addStretch();
}

gallery::Registration headerScene({QStringLiteral("dialog-header"), buildHeader, 0});

} // namespace
