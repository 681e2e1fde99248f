// Scenes of what rides on the layers: message dialogs, toasts, popup menus,
// the text-input menu and the slide-over drawer.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/layers/SlideOverDrawer.h"
#include "kit/layers/TextInputMenu.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Some page content for the layers to cover.
void backdropPage(gallery::Stage &stage)
{
    // The page gets its only layout here, so a scene that calls this function must not install
    // another one; it adds its layer on top of the finished page.
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(16);
    layout->addWidget(new Text(QStringLiteral("Playlists"), Text::Variant::HeadlineMedium, stage.page()));
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    // Six cards fill two rows of three. For i = 4 the card is "Playlist 5" with 120 + 37 * 4 = 268
    // channels, in row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        QFrame *card = makeCard(stage.page(), "PlaylistCard", theme::surface::card, theme::border::card, 12);
        card->setMinimumHeight(120);
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(16, 14, 16, 14);
        cardLayout->addWidget(
            new Text(QStringLiteral("Playlist %1").arg(i + 1), Text::Variant::TitleSmall, card));
        cardLayout->addWidget(new Text(QStringLiteral("%1 channels").arg(120 + 37 * i),
                                       Text::Variant::BodySmall, Text::Tone::Secondary, card));
        cardLayout->addStretch();
        grid->addWidget(card, i / 3, i % 3);
    }
    layout->addLayout(grid);
    layout->addStretch();
}

// Creates and configures a dialog and hands it to the stage, but does not show it. Callers can
// therefore set labels and content first and call show() as their last step.
MessageDialog *presentDialog(gallery::Stage &stage, MessageDialog::Variant variant, const QString &title,
                             const QString &message, MessageDialog::Buttons buttons)
{
    auto *dialog = new MessageDialog(stage.page());
    dialog->setObjectName(QStringLiteral("MessageDialog"));
    dialog->setWindowTitle(title);
    dialog->setVariant(variant);
    dialog->setMessage(message);
    dialog->setButtons(buttons);
    // Adopting the dialog makes clear() remove it with the scene. The stage keeps a QPointer, so
    // an entry turns null if the dialog is deleted earlier.
    stage.adopt(dialog);
    return dialog;
}

void buildInfoDialog(gallery::Stage &stage)
{
    backdropPage(stage);
    // Nothing more needs setting here, so the returned dialog is shown at once.
    presentDialog(stage, MessageDialog::Success, QStringLiteral("Playlist saved"),
                  QStringLiteral("\"Living room\" was added. Its channels load in the background."),
                  MessageDialog::Ok)
        ->show();
}

gallery::Registration infoDialog({QStringLiteral("message-dialog-ok"), buildInfoDialog, 50});

void buildConfirmDialog(gallery::Stage &stage)
{
    backdropPage(stage);
    MessageDialog *dialog =
        presentDialog(stage, MessageDialog::Warning, QStringLiteral("Sign out?"),
                      QStringLiteral("Playlists stay on this device. You can sign in again at any time."),
                      MessageDialog::ConfirmCancel);
    dialog->setConfirmLabel(QStringLiteral("Sign out"));
    dialog->show();
}

gallery::Registration confirmDialog({QStringLiteral("message-dialog-confirm"), buildConfirmDialog, 50});

void buildDestructiveDialog(gallery::Stage &stage)
{
    backdropPage(stage);
    MessageDialog *dialog = presentDialog(
        stage, MessageDialog::Error, QStringLiteral("Delete playlist"),
        QStringLiteral("Its favourites, history and settings are removed as well. This cannot be undone."),
        MessageDialog::ConfirmCancel);
    dialog->setConfirmLabel(QStringLiteral("Delete"));
    // The field is created without a parent and reaches the dialog through setContentWidget().
    auto *field = new TextField(QStringLiteral("Type \"Living room\" to confirm"));
    field->setPlaceholder(QStringLiteral("Living room"));
    field->setText(QStringLiteral("Living"));
    dialog->setContentWidget(field);
    // The confirm button is disabled by hand to match the half-typed name: "Living" is not yet
    // "Living room". No check is connected to the field, so typing the rest changes nothing
    // through this code.
    dialog->setConfirmEnabled(false);
    dialog->show();
}

gallery::Registration destructiveDialog({QStringLiteral("message-dialog-destructive"), buildDestructiveDialog,
                                         50});

// Uses the same steps as the destructive dialog, but with a field that is already filled in and a
// confirm button left in its default state.
void buildPromptDialog(gallery::Stage &stage)
{
    backdropPage(stage);
    MessageDialog *dialog =
        presentDialog(stage, MessageDialog::Info, QStringLiteral("Rename playlist"),
                      QStringLiteral("The new name shows on the dashboard."), MessageDialog::ConfirmCancel);
    dialog->setConfirmLabel(QStringLiteral("Rename"));
    auto *field = new TextField(QStringLiteral("Playlist name"));
    field->setText(QStringLiteral("Living room"));
    field->setHelperText(QStringLiteral("Up to 40 characters."));
    dialog->setContentWidget(field);
    dialog->show();
}

gallery::Registration promptDialog({QStringLiteral("message-dialog-prompt"), buildPromptDialog, 50});

// Gives each toast variant its own card as host, so that the four toasts appear side by side and
// do not share one area.
void buildToasts(gallery::Stage &stage)
{
    auto *grid = new QGridLayout(stage.page());
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(16);
    // One text per variant, picked by the loop number. The last two literals join into a single
    // string, so the array has four entries and must keep at least as many as the loop has steps.
    const char *texts[] = {
        "Live reconnect settings saved.", "Watch history cleared.",
        "The guide could not be refreshed; the last copy is shown.",
        "The playlist could not be reached. Check the server address and your connection, then "
        "try again."};
    for (int variant = 0; variant < 4; ++variant) {
        QFrame *host = makeCard(stage.page(), "ToastHost", theme::surface::card, theme::border::card, 12);
        // Variants fill a grid of two by two: number 2 goes to row 1, column 0.
        grid->addWidget(host, variant / 2, variant % 2);
        Toast *toast =
            Toast::show(host, QString::fromLatin1(texts[variant]), Toast::Variant(variant), 600000);
        toast->setObjectName(QStringLiteral("toast-%1").arg(variant));
    }
}

// The longer settle time lets the toasts finish appearing before the picture is taken.
gallery::Registration toasts({QStringLiteral("toasts"), buildToasts, 350});

void buildPopupMenu(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *menu = new InlinePopupMenu(QStringLiteral("GalleryMenu"), 176, stage.page());
    menu->addCurrentItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Living room"));
    menu->addItem(QStringLiteral(":/icons/list-video.svg"), QStringLiteral("Kitchen"));
    menu->addItem(QStringLiteral(":/icons/star.svg"),
                  QStringLiteral("A very long playlist name that does not fit"));
    // addItem() returns the new button, which is the handle needed to disable this one entry.
    MenuItemButton *disabled =
        menu->addItem(QStringLiteral(":/icons/settings.svg"), QStringLiteral("Settings"));
    disabled->setEnabled(false);
    menu->addSpacer();
    menu->addDivider();
    menu->addSpacer();
    // Only this entry passes true as the third argument, which sets it apart from the ordinary
    // items above.
    menu->addItem(QStringLiteral(":/icons/trash-2.svg"), QStringLiteral("Delete playlist"), true);
    stage.adopt(menu);
    // The menu is placed in screen coordinates, so the point, 360 across and 120 down from the
    // stage's corner, is converted first. The result depends on where the stage's window is at
    // that moment.
    menu->move(stage.mapToGlobal(QPoint(360, 120)));
    menu->show();
}

gallery::Registration popupMenu({QStringLiteral("popup-menu"), buildPopupMenu, 50});

void buildTextInputMenu(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    auto *field = new TextField(QStringLiteral("Server URL"), stage.page());
    field->setText(QStringLiteral("http://provider.example:8080"));
    field->setFixedWidth(420);
    layout->addWidget(field);
    layout->addStretch();
    // Selection starts after the seven characters of the scheme and covers the 16 of the host
    // name, leaving the port out. It is set before the menu opens, so the menu appears over a
    // field with selected text.
    field->edit()->setSelection(7, 16);
    // The menu works on the line edit inside the field, not on the TextField around it.
    auto *menu = new TextInputMenu(field->edit());
    menu->setObjectName(QStringLiteral("TextInputMenu"));
    stage.adopt(menu);
    menu->popUpAt(stage.mapToGlobal(QPoint(180, 110)));
}

gallery::Registration textInputMenu({QStringLiteral("text-input-menu"), buildTextInputMenu, 50});

// Fills a drawer from top to bottom: header, divider, five links and a button at the end. Widgets
// take drawer->content() as parent while their positions come from contentLayout(), so the two
// must belong together. Both drawer scenes call it before opening the drawer.
void fillDrawer(SlideOverDrawer *drawer, const QString &title)
{
    auto *header = new QHBoxLayout;
    // The stretch factor of 1 gives the title all spare width and pushes the close button to the
    // far edge.
    header->addWidget(new Text(title, Text::Variant::TitleLarge, drawer->content()), 1);
    auto *close = new IconButton(drawer->content());
    close->setChrome(IconButton::Chrome::Close);
    close->setFixedSide(32);
    close->setSvgIcon(QStringLiteral(":/icons/x.svg"), 18);
    header->addWidget(close);
    drawer->contentLayout()->addLayout(header);
    drawer->contentLayout()->addWidget(new Divider(drawer->content()));
    for (const char *entry : {"Dashboard", "Live TV", "Movies", "Series", "Settings"}) {
        auto *link = new Link(QString::fromLatin1(entry), Link::Regular, drawer->content());
        link->setLeadingIcon(QStringLiteral(":/icons/star.svg"));
        drawer->contentLayout()->addWidget(link);
    }
    // Takes up the free height, which keeps the sign-out button at the bottom.
    drawer->contentLayout()->addStretch();
    drawer->contentLayout()->addWidget(new Button(QStringLiteral("Sign out"), Button::Variant::Outlined,
                                                  Button::Size::Medium, drawer->content()));
}

void buildDrawerRight(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *drawer = new SlideOverDrawer(stage.page());
    drawer->setObjectName(QStringLiteral("SlideOverDrawer"));
    drawer->setBackdropScrimEnabled(true);
    // A zero duration is set before openDrawer(), so the opening does not have to be waited for as
    // an animation.
    drawer->setOpenDuration(0);
    fillDrawer(drawer, QStringLiteral("Programme guide"));
    drawer->openDrawer();
}

gallery::Registration drawerRight({QStringLiteral("drawer-right-scrim"), buildDrawerRight, 50});

// Differs from the other drawer scene in naming its side, setting its own width limits and leaving
// the scrim setting at its default.
void buildDrawerLeft(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *drawer = new SlideOverDrawer(stage.page());
    drawer->setSide(SlideOverDrawer::Left);
    drawer->setWidthRatio(0.21);
    // If the ratio is taken from the stage's width of 960, 0.21 gives about 202 px, so the minimum
    // of 272 decides the width.
    drawer->setMinimumDrawerWidth(272);
    drawer->setOpenDuration(0);
    fillDrawer(drawer, QStringLiteral("Menu"));
    drawer->openDrawer();
}

gallery::Registration drawerLeft({QStringLiteral("drawer-left-shadow"), buildDrawerLeft, 50});

} // namespace
