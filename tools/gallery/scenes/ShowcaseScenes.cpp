// Scenes of the horizontal carousel, the avatar, the info popover and the
// window screenshot button.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Avatar.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/HCarousel.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/InfoPopover.h"
#include "kit/widgets/ScreenshotButton.h"
#include "kit/widgets/Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Constructing the QVBoxLayout with the page installs it as the page's layout, and Qt accepts only
// one per widget, so a scene calls this once. The scenes here call it before gallery::column() and
// never add the returned columns to the layout themselves.
QVBoxLayout *pageLayout(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(22);
    return layout;
}

// Call this after the last widget of the row has been added. The stretch takes the width left over
// at that point and so keeps the widgets packed to the left; a widget added later would land to
// the right of the gap.
void endRow(QWidget *line)
{
    // addStretch() belongs to QBoxLayout, not to QLayout, hence the cast. It is unchecked, so the
    // widget passed in must have a QHBoxLayout.
    static_cast<QHBoxLayout *>(line->layout())->addStretch();
}

QWidget *seasonCard(QWidget *parent, int number)
{
    QWidget *card = makeCard(parent, "SeasonCard", theme::surface::card, theme::border::card, 10);
    // The fixed size sets the widths the carousel scenes rely on: nine cards need at least 1350 px
    // before any spacing, two cards only 300 px.
    card->setFixedSize(150, 84);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(new Text(QStringLiteral("Season %1").arg(number), Text::Variant::TitleSmall, card));
    // The count varies with the number so that neighbouring cards differ: season 1 gives 7
    // episodes, season 4 gives 10, season 5 drops to 6 and season 9 is back at 10.
    layout->addWidget(new Text(QStringLiteral("%1 episodes").arg(6 + number % 5), Text::Variant::BodySmall,
                               Text::Tone::Tertiary, card));
    return card;
}

// A made-up account picture: a warm gradient with a lighter disc.
QImage samplePicture()
{
    // A new QImage holds uninitialised pixels. The gradient fill below covers the whole rectangle
    // with opaque colour, which is why no separate clear is needed.
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 160, 120);
    gradient.setColorAt(0, QColor(0xF5, 0x9E, 0x0B));
    gradient.setColorAt(1, QColor(0xDB, 0x27, 0x77));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(80, 50), 26, 26);
    // The centre lies below the 120 px high image, so only the top of this ellipse, from y = 90
    // down, is visible. The disc above ends at y = 76, which leaves a gap between the two shapes.
    painter.drawEllipse(QPointF(80, 130), 50, 40);
    return image;
}

void buildCarousel(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *start = gallery::column(stage.page(), QStringLiteral("Carousel at its start"));
    // The first two carousels get the same nine cards and differ only in their scroll position;
    // this one is left where it starts.
    auto *carousel = new HCarousel(start);
    for (int i = 1; i <= 9; ++i)
        carousel->addCard(seasonCard(carousel, i));
    start->layout()->addWidget(carousel);

    QWidget *middle = gallery::column(stage.page(), QStringLiteral("Scrolled to the middle"));
    auto *scrolled = new HCarousel(middle);
    for (int i = 1; i <= 9; ++i)
        scrolled->addCard(seasonCard(scrolled, i));
    middle->layout()->addWidget(scrolled);

    QWidget *fits = gallery::column(stage.page(), QStringLiteral("Cards that fit: both arrows disabled"));
    auto *few = new HCarousel(fits);
    for (int i = 1; i <= 2; ++i)
        few->addCard(seasonCard(few, i));
    fits->layout()->addWidget(few);
    layout->addStretch();
    // A scroll bar has its real range only after the layout has run. Showing the page and handling
    // the pending events first makes maximum() meaningful; read earlier, it could still be 0, and
    // half of that would leave the carousel at its start.
    stage.page()->show();
    QApplication::processEvents();
    scrolled->scrollBar()->setValue(scrolled->scrollBar()->maximum() / 2);
}

// A namespace-scope object like this is constructed during static initialisation, before a
// QApplication exists. It is therefore handed the builder function, not finished widgets, which
// cannot be created that early.
gallery::Registration carousel({QStringLiteral("carousel"), buildCarousel, 80});

void buildAvatars(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *initials =
        gallery::column(stage.page(), QStringLiteral("Initials: two words, one word, none; 56 px"));
    QWidget *line = gallery::row(initials);
    // The loop bound below is written out as 3, so it has to change together with this list.
    const char *names[] = {"ada lovelace", "Grace", ""};
    for (int i = 0; i < 3; ++i) {
        auto *avatar = new Avatar(line);
        // The names come from the position in the list, avatar-0 to avatar-2, so reordering the
        // entries changes which avatar a name refers to.
        avatar->setObjectName(QStringLiteral("avatar-%1").arg(i));
        avatar->setIdentity(QString::fromLatin1(names[i]));
        line->layout()->addWidget(avatar);
    }
    auto *large = new Avatar(56, line);
    large->setObjectName(QStringLiteral("avatar-56"));
    large->setIdentity(QStringLiteral("Lin Wei"));
    large->setInteractive(false);
    line->layout()->addWidget(large);
    endRow(line);

    QWidget *pictures =
        gallery::column(stage.page(), QStringLiteral("Picture: at rest, hovered (zoom and ring)"));
    QWidget *pictureLine = gallery::row(pictures);
    auto *rest = new Avatar(56, pictureLine);
    // The sample is 160 x 120, so a 56 px avatar has to cope with a picture that is not square.
    rest->setImage(samplePicture());
    pictureLine->layout()->addWidget(rest);
    auto *hovered = new Avatar(56, pictureLine);
    hovered->setImage(samplePicture());
    // Sets the end state of the hover effect directly, so the picture does not depend on where the
    // pointer is.
    hovered->setHoverProgress(1.0);
    pictureLine->layout()->addWidget(hovered);
    auto *initialsHovered = new Avatar(56, pictureLine);
    initialsHovered->setIdentity(QStringLiteral("Ada Lovelace"));
    initialsHovered->setHoverProgress(1.0);
    pictureLine->layout()->addWidget(initialsHovered);
    endRow(pictureLine);
    layout->addStretch();
}

gallery::Registration avatars({QStringLiteral("avatar"), buildAvatars, 50});

void buildPopoverAndScreenshot(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *help = gallery::column(stage.page(), QStringLiteral("Info popover under its button"));
    QWidget *line = gallery::row(help);
    line->layout()->addWidget(new Text(QStringLiteral("Hardware decoding"), Text::Variant::BodyMedium, line));
    auto *info = new IconButton(line);
    info->setObjectName(QStringLiteral("info-button"));
    info->setChrome(IconButton::Chrome::Ghost);
    info->setFixedSide(24);
    info->setSvgIcon(QStringLiteral(":/icons/info.svg"), 14);
    line->layout()->addWidget(info);
    endRow(line);
    // The stretch sits between the help row and the caption, which pushes the caption to the
    // bottom of the page.
    layout->addStretch();
    auto *caption =
        gallery::caption(stage.page(), QStringLiteral("The camera button sits 16 px from the right "
                                                      "and 120 px from the bottom."));
    layout->addWidget(caption, 0, Qt::AlignRight);

    // Shown directly: the gallery does not change the user's setting.
    auto *camera = new ScreenshotButton(stage.page());
    // The button is a plain child of the page and is not added to the layout, so the layout
    // neither places it nor reserves room for it.
    camera->setObjectName(QStringLiteral("screenshot-button"));
    camera->show();

    // The popover is anchored to the info button, which gets its final place only when the row is
    // laid out. Showing the page and handling the events first ensures that showAt() below works
    // with that place and not with the button's initial geometry.
    stage.page()->show();
    QApplication::processEvents();
    auto *popover = new InfoPopover(stage.page());
    stage.adopt(popover);
    // The text is set before showAt(), so the popover already has its content when it appears.
    popover->setText(QStringLiteral("Uses the graphics card to decode video. Turn it off when the picture "
                                    "shows green blocks or stays black."));
    popover->showAt(info);
}

gallery::Registration popover({QStringLiteral("info-popover-screenshot"), buildPopoverAndScreenshot, 80});

} // namespace
