// Opening a playlist from the dashboard: the lock prompt, and for an API
// playlist the provider-account check that must pass before it opens.
#include "ui/pages/dashboard/DashboardPage.h"

#include "core/config/PlaylistMode.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "kit/layers/MessageDialog.h"
#include "session/load/FutureStep.h"
#include "session/offline/OfflineMode.h"
#include "session/offline/PlaylistListCache.h"
#include "ui/pages/dashboard/AccountRefusal.h"
#include "ui/pages/dashboard/PasswordPrompt.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "xtreamcodes/client/Client.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

// Shares the path of a card click, so opening by id passes through the same lock prompt and
// account check.
void DashboardPage::openPlaylistById(int id)
{
    onCardClicked(id);
}

// Opens a listed playlist; an unknown id is ignored. After the lock prompt, an API playlist goes
// to the account check when online, and everything else is announced as opened straight away.
void DashboardPage::onCardClicked(int id)
{
    const ApiClient::Playlist *found = findById(id);
    if (!found)
        return;
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("opening playlist name=%1").arg(util::logValue(found->name));
    ApiClient::Playlist copy = *found;
    // The API choice is looked up by public id, with the listed value passed along. The result
    // goes into the copy only, so m_playlists is not changed by opening a playlist.
    copy.apiSupport = iptv::playlist_mode::apiSupport(copy.publicId, copy.apiSupport);
    if (!unlockIfNeeded(copy, tr("open")))
        return;
    // The account check needs the provider, so it is skipped offline. An API playlist then falls
    // through to the signal below, which says false for API support and carries an empty session,
    // whatever copy.apiSupport holds.
    if (copy.apiSupport && !app::OfflineMode::instance()->isActive()) {
        validateAndOpenApiPlaylist(copy);
        return;
    }
    emit playlistOpened(copy, false, xtreamcodes::GeneralInformation{});
}

// Returns true when the caller may go on: at once for a playlist without a lock password,
// otherwise after the right one is typed. The context is the translated verb shown in the prompt,
// such as "open", "edit" or "delete".
bool DashboardPage::unlockIfNeeded(const ApiClient::Playlist &playlist, const QString &context)
{
    if (playlist.lockPassword.isEmpty())
        return true;
    const QString &name = playlist.name;
    qCInfo(lcUi).noquote()
        << QStringLiteral("password gate name=%1 context=%2").arg(util::logValue(name), context);
    // Passing both values to one arg() call replaces them in a single pass, so a playlist name
    // that itself contains "%1" is shown as it is. The name is escaped because the prompt text is
    // markup.
    const QString message =
        tr("<p>This playlist is password-protected.</p><p>Enter the password to %1 <b>%2</b>.</p>")
            .arg(context, playlist.name.toHtmlEscaped());
    int attempts = 0;
    for (;;) {
        const std::optional<QString> typed =
            dashboard_prompt::password(this, tr("Unlock playlist"), message, tr("Password"), tr("Unlock"));
        if (!typed) {
            qCInfo(lcUi).noquote()
                << QStringLiteral("unlock cancelled name=%1 context=%2").arg(util::logValue(name), context);
            return false;
        }
        // Counted after the cancel check, so only submitted passwords count. Two wrong entries
        // followed by the right one are logged as attempts=3.
        ++attempts;
        // The offline copy keeps the password as a hash; the service sends it
        // as typed. Both are checked without early exit on a difference.
        if (app::playlist_list_cache::verifyLockPassword(playlist.lockPassword, *typed)) {
            qCInfo(lcUi).noquote() << QStringLiteral("unlocked name=%1 attempts=%2 context=%3")
                                          .arg(util::logValue(name))
                                          .arg(attempts)
                                          .arg(context);
            return true;
        }
        qCWarning(lcUi).noquote() << QStringLiteral("wrong password name=%1 attempt=%2 context=%3")
                                         .arg(util::logValue(name))
                                         .arg(attempts)
                                         .arg(context);
        xui::MessageDialog::error(this, tr("Wrong password"),
                                  tr("The password is incorrect. Please try again."));
    }
}

// Asks the provider about the account and opens the playlist only if the answer allows it. The
// work continues after this method returns: one of the two callbacks receives the answer, and
// finishValidation() runs the last step.
void DashboardPage::validateAndOpenApiPlaylist(const ApiClient::Playlist &playlist)
{
    const QString &name = playlist.name;
    // Checked before the card is marked and the client is created, so this early return has
    // nothing to undo.
    if (!account_check::credentialsOf(playlist.url).complete()) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("missing credentials name=%1").arg(util::logValue(name));
        xui::MessageDialog::error(this, tr("Invalid playlist"),
                                  tr("This playlist's URL is missing the username or password needed to "
                                     "authenticate with the provider."));
        return;
    }
    // Switched off again in finishValidation(), which both callbacks use. A new way out of the
    // check must go through it too, or the card stays in this state.
    if (xui::PlaylistCard *card = m_carousel->cardForId(playlist.id))
        card->setValidating(true);
    qCInfo(lcPlaylists).noquote()
        << QStringLiteral("validating credentials name=%1").arg(util::logValue(name));

    // Made for this one check. The page is its parent, and each callback schedules its deletion
    // once the answer is in.
    auto *client =
        new xtreamcodes::Client(account_check::connectionParams(playlist.url, playlist.publicId), this);
    // Taken before the request so that finishValidation() can count the time the provider took
    // towards the delay.
    const qint64 startedMs = QDateTime::currentMSecsSinceEpoch();
    QPointer<DashboardPage> self(this);
    // The callbacks run after this method has returned, so they capture the id, name and playlist
    // by value. The reference parameter may no longer be valid by then.
    const int id = playlist.id;

    app::load::whenAnswered(
        client->serverInformation(), this,
        [self, client, playlist, id, startedMs,
         name](xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> result) {
            client->deleteLater();
            if (!self)
                return;
            const xtreamcodes::GeneralInformation info = result.value;
            // The step runs later from a timer, so it owns copies of the playlist and the account
            // information rather than referring to the result.
            self->finishValidation(playlist, id, startedMs, [self, playlist, info, name] {
                const xtreamcodes::UserInfo &user = info.userInfo;
                // Missing fields are logged as auth=false and an empty status. These defaults
                // serve the log line only; isOpenable() decides on the account data itself.
                qCInfo(lcPlaylists).noquote()
                    << QStringLiteral("validation result name=%1 auth=%2 status=%3")
                           .arg(util::logValue(name),
                                user.auth.value_or(false) ? QStringLiteral("true") : QStringLiteral("false"),
                                user.status.value_or(QString()).trimmed());
                if (account_check::isOpenable(user))
                    emit self->playlistOpened(playlist, true, info);
                else
                    self->presentValidationDialog(playlist, user);
            });
        },
        [self, client, playlist, id, startedMs, name](const std::exception &error) {
            client->deleteLater();
            if (!self)
                return;
            // The text is built here because the exception is only a reference for the length of
            // this callback. The log line and the dialog both use the sanitised string, not
            // error.what() itself.
            const QString detail = fmt::sanitizeCredentials(QString::fromUtf8(error.what()).trimmed());
            qCWarning(lcPlaylists).noquote() << QStringLiteral("validation failed name=%1 detail=%2")
                                                    .arg(util::logValue(name), util::logValue(detail));
            self->finishValidation(playlist, id, startedMs, [self, detail] {
                // With no detail the message ends after "try again."; with a detail such as
                // "timeout" a blank line and that word follow.
                const QString suffix = detail.isEmpty() ? QString() : QStringLiteral("\n\n%1").arg(detail);
                xui::MessageDialog::error(
                    self, tr("Couldn't reach server"),
                    tr("We couldn't verify this playlist's account because the server didn't "
                       "respond. Check your network and try again.%1")
                        .arg(suffix));
            });
        });
}

// Common end of the check for success and failure. It waits for whatever delay remains, takes the
// card out of its validating state and then runs the caller's step.
void DashboardPage::finishValidation(const ApiClient::Playlist &, int id, qint64 startedMs,
                                     const std::function<void()> &step)
{
    const qint64 delay = account_check::remainingDelay(startedMs, QDateTime::currentMSecsSinceEpoch());
    // The page is the timer's context object, so the timer does not fire once the page is
    // destroyed. The steps rely on this when they use their page pointer without checking it
    // again.
    QTimer::singleShot(int(delay), this, [this, id, step] {
        // The card is looked up again by id because the list may have changed while the provider
        // was answering. It is reset before the step runs, so it does not look busy behind a
        // dialog that the step opens.
        if (xui::PlaylistCard *card = m_carousel->cardForId(id))
            card->setValidating(false);
        step();
    });
}

// Reached when the provider answered but the account cannot be opened, unlike the "Couldn't reach
// server" dialog for a failed request. The refusal's title serves as the logged reason too, so the
// log matches what the user saw.
void DashboardPage::presentValidationDialog(const ApiClient::Playlist &playlist,
                                            const xtreamcodes::UserInfo &userInfo)
{
    const account_check::Refusal refusal = account_check::refusalFor(userInfo);
    qCWarning(lcPlaylists).noquote() << QStringLiteral("open refused name=%1 reason=%2")
                                            .arg(util::logValue(playlist.name),
                                                 util::logValue(refusal.title));
    xui::MessageDialog::error(this, refusal.title, refusal.message);
}
