// Scenes of the service dialogs: the update dialog in each phase above the
// page or the forced-update gate, the issue report and the review dialog.
#include "Gallery.h"

#include "backend/ApiClient.h"
#include "backend/UpdateDownloader.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "ui/dialogs/ReportIssueDialog.h"
#include "ui/dialogs/ReviewDialog.h"
#include "ui/dialogs/StarRatingWidget.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/dialogs/UpdateGatePage.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTimer>
#include <QVBoxLayout>

using namespace xui;

namespace {

// Some page content for the dialogs to cover.
void backdropPage(gallery::Stage &stage)
{
    // This takes the page's only layout, so a scene calls it once and before making its dialog.
    // The dialog is then a later child of the page and lies above the cards.
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(16);
    layout->addWidget(new Text(QStringLiteral("Movies"), Text::Variant::HeadlineMedium, stage.page()));
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    for (int i = 0; i < 8; ++i) {
        QFrame *card = makeCard(stage.page(), "PosterCard", theme::surface::card, theme::border::card, 12);
        card->setMinimumHeight(200);
        auto *cardLayout = new QVBoxLayout(card);
        // The stretch comes first and pushes the title to the bottom of the card.
        cardLayout->addStretch();
        cardLayout->addWidget(
            new Text(QStringLiteral("Title %1").arg(i + 1), Text::Variant::TitleSmall, card));
        // Four cards to a row: index 5 goes to row 1, column 1.
        grid->addWidget(card, i / 4, i % 4);
    }
    layout->addLayout(grid);
    layout->addStretch();
}

// Describes an update for the dialog without asking a server. The download address is left unset,
// and the one scene that starts a download fills it in.
ApiClient::AppUpdate sampleOffer(bool force)
{
    ApiClient::AppUpdate update;
    update.latest = QStringLiteral("4.3.0");
    update.force = force;
    // This is 50638848 bytes, or about 48.3 MiB. The downloading scene uses it as the total.
    update.sizeBytes = 48 * 1024 * 1024 + 300 * 1024;
    update.sha256 = QString(64, QLatin1Char('0'));
    update.releasedAt = QStringLiteral("2026-11-24T09:00:00Z");
    // The notes mix headings, bold text, lists, a link and inline code, so the dialog has each of
    // these Markdown forms to render.
    update.notes = QStringLiteral(
        "## What's new\n\n"
        "- **Scene sheet**: sixteen pictures of a movie at a glance, from the detail page.\n"
        "- Faster programme guide for playlists with more than 2,000 channels.\n"
        "- The speed test shows upload and download side by side.\n\n"
        "### Fixes\n\n"
        "- Subtitles no longer drift after seeking in long movies.\n"
        "- Picture-in-picture keeps its place across screens.\n"
        "- Reconnecting live channels keeps the chosen audio track.\n\n"
        "See the [full release notes](https://lumivex.app/releases/4.3.0) for details. Settings keep "
        "`ui/theme` as before.\n");
    return update;
}

// Opens the dialog over whatever the page already holds, so the page has to be built first. It
// returns the dialog for scenes that drive it on to a later phase.
UpdateDialog *presentUpdate(gallery::Stage &stage, const ApiClient::AppUpdate &update)
{
    auto *dialog = new UpdateDialog(update, stage.page());
    // Replaces quitting with nothing, so a dialog that asks to quit does not end the gallery. It
    // is set before the dialog is shown.
    dialog->setQuitFunction([] {});
    stage.adopt(dialog);
    dialog->show();
    return dialog;
}

void buildUpdateNotes(gallery::Stage &stage)
{
    backdropPage(stage);
    presentUpdate(stage, sampleOffer(false));
}

gallery::Registration updateNotes({QStringLiteral("update-dialog-notes"), buildUpdateNotes, 80});

void buildUpdateDownloading(gallery::Stage &stage)
{
    // A local server that takes the connection and stays silent keeps the
    // download running while the picture is taken.
    auto *silent = new QTcpServer;
    // The server is made without a parent, so it is given to the stage. It has to outlive this
    // function, or the connection would be refused.
    stage.adopt(silent);
    // No port is named, so the system picks a free one. serverPort() reports it only after this
    // call, which is why the address is put together later.
    silent->listen(QHostAddress::LocalHost);
    backdropPage(stage);
    ApiClient::AppUpdate update = sampleOffer(false);
    update.url = QStringLiteral("http://127.0.0.1:%1/LumivexPlayer-4.3.0.dmg").arg(silent->serverPort());
    UpdateDialog *dialog = presentUpdate(stage, update);
    dialog->startDownload();
    // The download itself never gets a byte, so the progress is reported by hand through the
    // downloader's own signal: 32505856 of 50638848 bytes, about 64 percent. It follows
    // startDownload(), so that the dialog is already in its downloading phase.
    emit dialog->downloader()->progress(31 * 1024 * 1024, update.sizeBytes);
}

gallery::Registration updateDownloading({QStringLiteral("update-dialog-downloading"), buildUpdateDownloading,
                                         80});

// Reaches the error phase by emitting the downloader's failure signal, with no download started.
void buildUpdateError(gallery::Stage &stage)
{
    backdropPage(stage);
    UpdateDialog *dialog = presentUpdate(stage, sampleOffer(false));
    // The text is looked up in the downloader's own translation context, so it shows in the same
    // wording as a real failure.
    emit dialog->downloader()->failed(
        app::UpdateDownloader::tr("The downloaded file failed its integrity check."));
}

gallery::Registration updateError({QStringLiteral("update-dialog-error"), buildUpdateError, 80});

// Lets the gate fill the page to its edges. The next scene builds on it too.
void buildGatePage(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new UpdateGatePage(stage.page()));
}

gallery::Registration gatePage({QStringLiteral("update-gate-page"), buildGatePage, 50});

// Combines the gate with an offer whose force flag is set. The dialog is not in the page's layout
// and lies over the gate.
void buildGateWithForcedDialog(gallery::Stage &stage)
{
    buildGatePage(stage);
    presentUpdate(stage, sampleOffer(true));
}

gallery::Registration gateForced({QStringLiteral("update-gate-forced-dialog"), buildGateWithForcedDialog,
                                  80});

// Makes a new client on each call. It has no parent, so the stage is asked to adopt it before the
// dialog receives the pointer.
ApiClient *galleryClient(gallery::Stage &stage)
{
    auto *client = new ApiClient;
    stage.adopt(client);
    return client;
}

void buildReportEmpty(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *dialog = new ReportIssueDialog(galleryClient(stage), stage.page());
    stage.adopt(dialog);
    dialog->show();
}

gallery::Registration reportEmpty({QStringLiteral("report-issue-dialog"), buildReportEmpty, 80});

void buildReportFilled(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *dialog = new ReportIssueDialog(galleryClient(stage), stage.page());
    stage.adopt(dialog);
    dialog->show();
    // The fields are filled after the dialog is shown, as a person would do it.
    dialog->subjectField()->setText(QStringLiteral("Guide stays empty after refresh"));
    dialog->messageEdit()->setPlainText(
        QStringLiteral("After the guide refresh at noon every channel shows \"No programme\". Restarting the "
                       "app does not help; the playlist itself plays fine."));
    // Once the page shows, as a person would press the button.
    QTimer::singleShot(20, dialog, &ReportIssueDialog::captureScreenshot);
}

gallery::Registration reportFilled({QStringLiteral("report-issue-dialog-filled"), buildReportFilled, 80});

void buildReviewEmpty(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *dialog = new ReviewDialog(galleryClient(stage), stage.page());
    stage.adopt(dialog);
    dialog->show();
}

gallery::Registration reviewEmpty({QStringLiteral("review-dialog"), buildReviewEmpty, 80});

// Takes the same steps as the empty review and then adds four stars and a comment, so the two
// pictures differ only in what was entered.
void buildReviewRated(gallery::Stage &stage)
{
    backdropPage(stage);
    auto *dialog = new ReviewDialog(galleryClient(stage), stage.page());
    stage.adopt(dialog);
    dialog->show();
    dialog->stars()->setValue(4);
    dialog->commentEdit()->setPlainText(
        QStringLiteral("The guide is great. I would love a sleep timer in the mini player."));
}

gallery::Registration reviewRated({QStringLiteral("review-dialog-rated"), buildReviewRated, 80});

} // namespace
