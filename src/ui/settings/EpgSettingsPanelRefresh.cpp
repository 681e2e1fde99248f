// The panel's view of the guide's cache and of a download in progress: the
// "last update" rows, the refresh button, the status chip, and the guide
// manager's progress signals.
#include "ui/settings/EpgSettingsPanel.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Text.h"
#include "session/guide/EpgManager.h"
#include "storage/PlaylistDb.h"
#include "ui/settings/AccountRows.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace xui {

namespace {

// One megabyte is 1048576 bytes here, so 1572864 gives "1.5". A negative count is raised to 0, and
// QString::number writes a dot as the decimal sign whatever the language.
QString megabytes(qint64 bytes)
{
    return QString::number(double(std::max<qint64>(bytes, 0)) / 1048576.0, 'f', 1);
}

// Built on each call from the language chosen in the app, so counts are grouped the way that
// language does it, even right after a switch.
QLocale uiLocale()
{
    return QLocale(i18n::currentCode());
}

} // namespace

// --- cache state ------------------------------------------------------------

void EpgSettingsPanel::refreshUpdateRows()
{
    // This guard has to come before the epgMeta() read below; without an open database the three
    // rows fall back to dashes.
    if (!m_db || !m_db->isOpen()) {
        m_lastUpdate->setText(QStringLiteral("-"));
        m_nextUpdate->setText(QStringLiteral("-"));
        m_cached->setText(QStringLiteral("-"));
        return;
    }
    // The counts were kept by the import that wrote the guide; a guide
    // written before they were kept shows no summary until its next import.
    const storage::EpgMetaSnapshot meta = m_db->epgMeta();
    // A guide larger than what the player keeps says that its rest was left out.
    const QString counts = meta.cutAtTotal > 0
                               ? tr("%1 ch  /  %2 pg  ·  the guide was larger; only the first "
                                    "%2 programmes were kept")
                               : tr("%1 ch  /  %2 pg");
    // Both counts go in through one arg() call, which replaces both uses of %2, so the longer text
    // repeats the programme count. A count of zero or less gives a dash instead.
    const QString summary = meta.programmeCount <= 0
                                ? QStringLiteral("-")
                                : counts.arg(uiLocale().toString(std::max<qint64>(meta.channelCount, 0)),
                                             uiLocale().toString(meta.programmeCount));
    // The stored status is tested before the time stamp, so a failure or a running import is shown
    // ahead of the date of an earlier success. The counts stay visible in both cases.
    if (meta.status == QLatin1String("failed")) {
        m_lastUpdate->setText(
            tr("Failed · %1").arg(meta.lastError.isEmpty() ? tr("unknown error") : meta.lastError));
        m_nextUpdate->setText(QStringLiteral("-"));
        m_cached->setText(summary);
        return;
    }
    if (meta.status == QLatin1String("in_progress")) {
        m_lastUpdate->setText(tr("Updating now…"));
        m_nextUpdate->setText(QStringLiteral("-"));
        m_cached->setText(summary);
        return;
    }
    // The test is != 0, not > 0: a negative count still shows the dates, with a dash as the
    // summary, while zero falls through to "Not downloaded yet".
    if (meta.lastUpdatedAt > 0 && meta.programmeCount != 0) {
        const QDateTime last = QDateTime::fromSecsSinceEpoch(meta.lastUpdatedAt).toLocalTime();
        // The interval is at least one hour: an update at 10:00 is next due at 16:00 with 6 hours
        // selected, and at 11:00 with 0.
        const QDateTime next = last.addSecs(qint64(std::max(selectedRefreshHours(), 1)) * 3600);
        m_lastUpdate->setText(account::numericDateTimeShort(last));
        m_nextUpdate->setText(next > QDateTime::currentDateTime()
                                  ? account::numericDateTimeShort(next)
                                  : tr("Due now · %1").arg(account::numericDateTimeShort(next)));
        m_cached->setText(summary);
        return;
    }
    m_lastUpdate->setText(tr("Not downloaded yet"));
    m_nextUpdate->setText(QStringLiteral("-"));
    m_cached->setText(QStringLiteral("-"));
}

// The order matters: applyRefreshButton() reads m_busy, so that is set first, and a closing
// message is written last. Ending without a message leaves the "Downloading…" text in place, so
// the caller must then run refreshUpdateRows().
void EpgSettingsPanel::setBusy(bool busy, const QString &message)
{
    m_busy = busy;
    m_progress->setIndeterminate(true);
    m_progress->setVisible(busy);
    if (busy)
        m_lastUpdate->setText(tr("Downloading…"));
    applyRefreshButton();
    if (!busy && !message.isEmpty())
        m_lastUpdate->setText(message);
}

void EpgSettingsPanel::applyRefreshButton()
{
    // While a download runs the button stays enabled whatever the saved settings say, so that it
    // can be stopped.
    if (m_busy) {
        m_refreshButton->setText(tr("Cancel"));
        m_refreshButton->setEnabled(true);
        return;
    }
    const bool failed = m_db && m_db->isOpen() && m_db->epgMeta().status == QLatin1String("failed");
    m_refreshButton->setText(failed ? tr("Try again") : tr("Refresh now"));
    m_refreshButton->setEnabled(m_saved.enabled && m_manager && m_manager->isAttached() &&
                                m_manager->hasEpgConfigured());
}

void EpgSettingsPanel::onRefreshClicked()
{
    if (!m_manager)
        return;
    // Asking the manager as well as m_busy means that a download this panel has not been told
    // about is cancelled, not started a second time.
    if (m_busy || m_manager->isInFlight())
        m_manager->cancelInFlight();
    else
        m_manager->forceRefresh();
}

void EpgSettingsPanel::tickChip()
{
    // The countdown stops at 0 and waits there until onPeriodicTick() sets it back to
    // kRetrySeconds.
    if (m_retryCountdown > 0)
        --m_retryCountdown;
    refreshChip();
}

// The first matching case wins: disabled, no source, failed, writing, downloading, up to date. A
// stored "failed" counts only while m_activity is Idle, so a new attempt shows as a download and
// not as the old failure.
void EpgSettingsPanel::refreshChip()
{
    const bool configured = m_manager && m_manager->isAttached() && m_manager->hasEpgConfigured();
    const QString status = m_db && m_db->isOpen() ? m_db->epgMeta().status : QString();
    int state = ChipUpToDate;
    QString text;
    if (!m_saved.enabled) {
        state = ChipIdle;
        text = tr("Cache sync disabled");
    } else if (!configured) {
        state = ChipIdle;
        text = tr("Waiting for an EPG source");
    } else if (m_activity == Failed || (m_activity == Idle && status == QLatin1String("failed"))) {
        state = ChipFailed;
        text = tr("Last sync failed · retrying in %1s").arg(std::max(m_retryCountdown, 0));
    } else if (m_activity == Writing) {
        state = ChipWriting;
        text = tr("Writing to local cache…");
    } else if (m_activity == Downloading) {
        state = ChipDownloading;
        text = tr("Downloading guide data…");
    } else {
        text = tr("Cache up to date");
    }
    // This runs on every progress signal, so the text and the dot's style sheet are touched only
    // when they change.
    if (m_chipText->text() != text)
        m_chipText->setText(text);
    if (state != m_chipState) {
        m_chipState = state;
        theme::reapplyStyleSheet(m_chipDot);
    }
}

// --- guide manager ----------------------------------------------------------

void EpgSettingsPanel::onStarted()
{
    m_activity = Downloading;
    setBusy(true);
    refreshChip();
}

void EpgSettingsPanel::onProgress(qint64 received, qint64 total)
{
    // A total below 1 means the size is unknown, so there is no percentage. With a total, 5242880
    // of 20971520 bytes reads 25% and 5.0 / 20.0 MB; once everything has been received the panel
    // moves on to saving.
    if (total < 1)
        m_lastUpdate->setText(tr("Downloading…  ·  %1 MB").arg(megabytes(received)));
    else if (received < total)
        m_lastUpdate->setText(tr("Downloading… %1%  ·  %2 / %3 MB")
                                  .arg(received * 100 / total)
                                  .arg(megabytes(received), megabytes(total)));
    else
        m_lastUpdate->setText(tr("Saving programmes…"));
    m_activity = (total < 1 || received < total) ? Downloading : Writing;
    refreshChip();
}

void EpgSettingsPanel::onSaveProgress(int done, int total)
{
    m_activity = Writing;
    // The product is taken in 64 bits because done * 100 would overflow an int from 21474837
    // programmes on. With no total the row keeps its text.
    if (total > 0)
        m_lastUpdate->setText(tr("Writing… %1%  ·  %2 / %3 programmes")
                                  .arg(qint64(done) * 100 / total)
                                  .arg(uiLocale().toString(done), uiLocale().toString(total)));
    refreshChip();
}

void EpgSettingsPanel::onCompleted()
{
    // m_activity has to be Idle before refreshChip() reads it, and the rows are refreshed after
    // setBusy() so that the stored dates replace "Downloading…".
    m_activity = Idle;
    m_lastMessage.clear();
    setBusy(false);
    refreshUpdateRows();
    refreshChip();
}

void EpgSettingsPanel::onFailed(const QString &message)
{
    // Unlike onCompleted(), this does not refresh the rows, so the message stays in the "last
    // update" row. Failed keeps the chip on the failure even when the database holds no such
    // status.
    m_activity = Failed;
    m_lastMessage.clear();
    setBusy(false, message);
    refreshChip();
}

void EpgSettingsPanel::onCanceled()
{
    // Canceling counts as Idle, not as Failed, so the chip goes back to what the stored status
    // says.
    m_activity = Idle;
    m_lastMessage = tr("Canceled");
    setBusy(false, m_lastMessage);
    refreshChip();
}

void EpgSettingsPanel::onPeriodicTick()
{
    m_retryCountdown = kRetrySeconds;
    refreshChip();
}

} // namespace xui
