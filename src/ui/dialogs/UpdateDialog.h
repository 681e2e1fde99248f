#pragma once

#include "backend/ApiClient.h"
#include "kit/layers/LayerWidget.h"

#include <functional>

class QLabel;
class QStackedWidget;
class QTextBrowser;

namespace app {
class UpdateDownloader;
}

namespace xui {

class Button;
class DialogHeader;
class ProgressBar;
class Text;

// Offers a newer application version: version, size, release date and notes;
// downloads the installer inside the application with progress and checks
// (or hands a browser link to the browser) and hands the verified file to the
// desktop; then it says where the file was saved and waits: the person opens
// its folder, quits so the installer can replace the program, or (unless the
// offer is forced) closes the dialog. A forced offer cannot be dismissed: no "Later", no close
// button, Escape swallowed, and "Cancel" returns to the notes. The main window
// runs one dialog per showing with exec() and deletes it afterwards. GUI
// thread only.
class UpdateDialog : public LayerWidget
{
    Q_OBJECT

public:
    // Saved: the verified file was handed to the desktop; shown on the
    // download page with the place it was saved at.
    enum Phase { Notes = 0, Downloading = 1, Error = 2, Saved = 3 };

    static constexpr int kWidth = 580;
    static constexpr int kHeight = 610;
    static constexpr char kUpdatingProperty[] = "lumivex/updating";
    static constexpr char kDownloadPage[] = "https://lumivex.app/download";

    UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent);

    QString formatMetaLine() const;
    Phase phase() const { return m_phase; }

    // What quits the application when the person asks to once the file was
    // handed to the desktop; the default schedules QCoreApplication::quit.
    // Tests put their own in.
    void setQuitFunction(std::function<void()> quit) { m_quit = std::move(quit); }

    // The detail line of a progress report: "received / total  ·  percent%",
    // the percentage truncated; empty for a total below 1.
    static QString progressText(qint64 received, qint64 total);
    // Point size of a notes heading of that level at a vertical DPI.
    static double headingPointSize(int level, double dpi);

    DialogHeader *header() const { return m_header; }
    QStackedWidget *pages() const { return m_pages; }
    QTextBrowser *notesBrowser() const { return m_notes; }
    Text *metaLine() const { return m_meta; }
    Text *statusLine() const { return m_status; }
    Text *detailLine() const { return m_detail; }
    ProgressBar *progressBar() const { return m_progress; }
    Text *errorMessage() const { return m_errorMessage; }
    QLabel *errorIcon() const { return m_errorIcon; }
    QWidget *footer() const { return m_footer; }
    Button *updateNowButton() const { return m_updateNow; }
    Button *laterButton() const { return m_later; }
    Button *cancelButton() const { return m_cancel; }
    Button *retryButton() const { return m_retry; }
    Button *websiteButton() const { return m_website; }
    Button *showFolderButton() const { return m_showFolder; }
    Button *quitButton() const { return m_quitNow; }
    app::UpdateDownloader *downloader() const { return m_downloader; }

    void startDownload();
    void openWebsite();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildNotesPage();
    void buildDownloadPage();
    void buildErrorPage();
    void buildFooter();
    void setPhase(Phase phase);
    void retranslateUi();
    void applyNotesStyling();
    void renderErrorIcon();
    void onProgress(qint64 received, qint64 total);
    void onVerifying();
    void onDownloadFinished();
    void showFailure(const QString &message);
    void onLater();
    void onCancel();
    void onCloseRequested();
    void openNotesLink(const QUrl &url);
    void showSavedFolder();
    void quitForInstall();

    ApiClient::AppUpdate m_update;
    Phase m_phase = Notes;
    app::UpdateDownloader *m_downloader = nullptr;
    std::function<void()> m_quit;

    DialogHeader *m_header = nullptr;
    QStackedWidget *m_pages = nullptr;
    Text *m_meta = nullptr;
    QTextBrowser *m_notes = nullptr;
    Text *m_status = nullptr;
    ProgressBar *m_progress = nullptr;
    Text *m_detail = nullptr;
    QLabel *m_errorIcon = nullptr;
    Text *m_errorTitle = nullptr;
    Text *m_errorMessage = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_website = nullptr;
    Button *m_later = nullptr;
    Button *m_cancel = nullptr;
    Button *m_retry = nullptr;
    Button *m_updateNow = nullptr;
    Button *m_showFolder = nullptr;
    Button *m_quitNow = nullptr;
};

} // namespace xui
