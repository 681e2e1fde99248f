// Adding, editing and deleting playlists from the dashboard.
#include "ui/pages/dashboard/DashboardPage.h"

#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "core/util/LogValue.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "session/offline/OfflineMode.h"
#include "ui/pages/dashboard/ListFailureText.h"
#include "ui/pages/dashboard/PasswordPrompt.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistFormDialog.h"

// Gate for the actions that need the account service. It returns true when the caller must stop,
// and by then the user has already seen a toast, so callers return at once and add no message of
// their own.
bool DashboardPage::refuseWhileOffline()
{
    if (!app::OfflineMode::instance()->isActive())
        return false;
    xui::Toast::show(this, tr("Not available in offline mode."), xui::Toast::Info, 3000);
    return true;
}

// Runs the add form as a modal dialog. It only reports the outcome; the list is requested again in
// onPlaylistCreated, so the new card does not come from here.
void DashboardPage::onAddPlaylist()
{
    if (refuseWhileOffline())
        return;
    qCDebug(lcUi) << "opening add playlist dialog";
    // exec() runs its own event loop, so other code can ask isAddDialogOpen() while the form is
    // up. The flag therefore has to be set before exec() and cleared straight after it, for a
    // cancelled form too.
    m_addDialogOpen = true;
    xui::PlaylistFormDialog dialog(m_api, this);
    dialog.setMode(xui::PlaylistFormDialog::Mode::Add);
    const int result = dialog.exec();
    m_addDialogOpen = false;
    spinFab(0);
    if (result == 1)
        xui::Toast::show(this, tr("\"%1\" has been added to your list.").arg(dialog.result().name),
                         xui::Toast::Success, 3000);
    else
        qCDebug(lcUi) << "add playlist cancelled";
}

// The playlist passed in is ignored. The whole list is requested again, and the scroll flag is set
// before the request so that it is already in place when the answer arrives.
void DashboardPage::onPlaylistCreated(const ApiClient::Playlist &)
{
    qCInfo(lcPlaylists) << "playlist created";
    m_scrollToEndPending = true;
    m_api->listPlaylists();
}

void DashboardPage::onPlaylistUpdated(const ApiClient::Playlist &)
{
    qCInfo(lcPlaylists) << "playlist updated";
}

// Edits one playlist in three gates: not offline, still listed, and unlocked if it has a lock
// password. Failing any of them leaves the list untouched.
void DashboardPage::onEditRequested(int id)
{
    if (refuseWhileOffline())
        return;
    const ApiClient::Playlist *found = findById(id);
    if (!found)
        return;
    // Work on a copy. The password prompt and the form both run event loops, during which a list
    // answer may arrive, so the pointer from findById must not be relied on after this point.
    const ApiClient::Playlist playlist = *found;
    if (!unlockIfNeeded(playlist, tr("edit")))
        return;
    qCDebug(lcUi).noquote()
        << QStringLiteral("opening edit dialog name=%1").arg(util::logValue(playlist.name));
    xui::PlaylistFormDialog dialog(m_api, this);
    dialog.setMode(xui::PlaylistFormDialog::Mode::Edit);
    dialog.setInitial(playlist);
    dialog.exec();
    // The form keeps a changed API switch on this machine only; every card
    // shows the stored choice again, whatever the dialog's outcome.
    resolveCachedModesFromLocalStore();
    if (!m_playlists.isEmpty())
        m_carousel->setPlaylists(m_playlists);
    // The service is asked again only if the form saved something. The refresh button is marked
    // busy before the request goes out, and a failed answer clears it through
    // stopRefreshSpinners().
    if (dialog.wasSaved()) {
        setListRefreshBusy(true);
        m_api->listPlaylists();
    }
}

// Asks for the lock password, if there is one, and then for confirmation before the request is
// sent. The playlist stays in m_playlists until onPlaylistDeleted reports success, so a refusal by
// the service leaves nothing to restore but the card's state.
void DashboardPage::onDeleteRequested(int id)
{
    if (refuseWhileOffline())
        return;
    const ApiClient::Playlist *found = findById(id);
    if (!found)
        return;
    const ApiClient::Playlist playlist = *found;
    if (!unlockIfNeeded(playlist, tr("delete")))
        return;
    qCDebug(lcUi).noquote() << QStringLiteral("delete requested name=%1").arg(util::logValue(playlist.name));
    xui::MessageDialog confirm(this);
    confirm.setWindowTitle(tr("Delete playlist"));
    confirm.setVariant(xui::MessageDialog::Warning);
    confirm.setButtons(xui::MessageDialog::YesNo);
    confirm.setConfirmLabel(tr("Yes"));
    confirm.setCancelLabel(tr("No"));
    // The message contains markup, so the name has to be escaped below. A playlist called "A<b>"
    // would otherwise be read as a tag and change the rest of the text.
    confirm.setMessageRichText(true);
    confirm.setMessage(
        tr("Are you sure you want to delete <b>%1</b>?<br>This will remove the playlist and its "
           "local cache.")
            .arg(playlist.name.toHtmlEscaped()));
    if (confirm.exec() != 1) {
        qCDebug(lcUi) << "delete cancelled";
        return;
    }
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("delete confirmed name=%1").arg(util::logValue(playlist.name));
    // The card may be absent, hence the null check. The deleting state ends in one of two ways:
    // onPlaylistDeleted removes the card, or onPlaylistDeleteFailed switches the state off again.
    if (xui::PlaylistCard *card = m_carousel->cardForId(id))
        card->setDeleting(true);
    m_api->deletePlaylist(id);
}

// Brings the page in line with a finished deletion. The order matters: the public id is read from
// m_playlists first, because removing the entry discards it.
void DashboardPage::onPlaylistDeleted(int id)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("playlist deleted id=%1").arg(id);
    for (const ApiClient::Playlist &playlist : std::as_const(m_playlists)) {
        // Only a playlist with a public id is announced, since the signal carries nothing else to
        // identify its cache. The loop stops at the first match, so the signal goes out at most
        // once.
        if (playlist.id == id && !playlist.publicId.isEmpty()) {
            emit playlistCacheOrphaned(playlist.publicId);
            break;
        }
    }
    m_playlists.removeIf([id](const ApiClient::Playlist &playlist) { return playlist.id == id; });
    m_carousel->removeCard(id);
    // The label takes the size after removal: deleting one of three playlists shows 2. Deleting
    // the last one switches to the empty pane instead of showing a count of 0.
    if (!m_playlists.isEmpty())
        updateCountLabel(int(m_playlists.size()));
    else
        showEmpty();
}

// Makes the card usable again before the error dialog appears. m_playlists needs no repair,
// because a delete request does not change it.
void DashboardPage::onPlaylistDeleteFailed(int id, const ApiClient::Error &err)
{
    if (xui::PlaylistCard *card = m_carousel->cardForId(id))
        card->setDeleting(false);
    qCWarning(lcPlaylists).noquote() << QStringLiteral("delete failed retryable=%1 http=%2")
                                            .arg(dashboard_failure::isRetryable(err.kind)
                                                     ? QStringLiteral("true")
                                                     : QStringLiteral("false"))
                                            .arg(err.httpStatus);
    xui::MessageDialog::error(this, tr("Delete failed"), err.displayMessage());
}

// Guards the deletion of a playlist's settings with the parental password, not with the playlist's
// own lock password. It returns true at once when no parental password is set, and otherwise asks
// until the password is right or the user cancels.
bool DashboardPage::askParentalPassword(const ApiClient::Playlist &playlist)
{
    if (!parental::hasPassword())
        return true;
    const QString message = tr("<p>Deleting the settings also removes this playlist's parental locks.</p>"
                               "<p>Enter your parental password to delete the settings of <b>%1</b>.</p>")
                                .arg(playlist.name.toHtmlEscaped());
    for (;;) {
        const std::optional<QString> typed = dashboard_prompt::password(
            this, tr("Parental password"), message, tr("Parental password"), tr("Continue"));
        // An empty optional means that the prompt was cancelled. That is the only way out of the
        // loop without the right password, as the number of attempts is not limited.
        if (!typed) {
            qCInfo(lcUi) << "settings delete parental prompt cancelled";
            return false;
        }
        if (parental::verify(*typed))
            return true;
        qCWarning(lcUi) << "settings delete wrong parental password";
        xui::MessageDialog::error(this, tr("Wrong password"),
                                  tr("The password is incorrect. Please try again."));
    }
}

void DashboardPage::onDeleteSettingsRequested(int id, const QString &publicId)
{
    // The lookup serves only to put a name in the prompt. If the id is not listed, the default
    // playlist is used and the name stays blank, while the signal below still carries the caller's
    // own id and publicId.
    ApiClient::Playlist playlist;
    if (const ApiClient::Playlist *found = findById(id))
        playlist = *found;
    if (!askParentalPassword(playlist))
        return;
    emit deleteSettingsRequested(id, publicId);
}
