/*
 * Leads a person through one app update: reading the notes, downloading, and then either a failure
 * page or the saved installer. setPhase is the centre of it, choosing the page and the visible
 * buttons, while the downloader's signals and the button clicks move the dialog from phase to
 * phase. Texts that depend on the phase are written by the handlers and again by retranslateUi
 * when the language changes. A forced update narrows the ways out: Later, the close button and
 * Escape are withheld. An update marked for browser download skips the downloader and opens its
 * address instead.
 */
#include "ui/dialogs/UpdateDialog.h"

#include "backend/UpdateDownloader.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/Format.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogFooter.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Text.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace {

// Shared by the meta line and the progress texts, so their parts are set apart alike.
const QString kSeparator = QStringLiteral("  \u00B7  ");

// The document's style sheet reaches HTML only; Markdown comes in with
// formats of its own, so each run of text gets the colours of its role:
// headings primary, body secondary, links the accent without underline and
// code on the sunken surface.
void colourFragments(QTextDocument *document, const QTextBlock &block, bool heading)
{
    const theme::Theme *t = theme::roles();
    struct Run
    {
        // Positions in the whole document, not in the block; end is one past the last character.
        int start;
        int end;
        QTextCharFormat colours;
    };
    // Collected first: merging formats splits and joins the fragments.
    QList<Run> runs;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat current = fragment.charFormat();
        QTextCharFormat colours;
        // The order of the tests settles mixed cases: a link written in code type counts as a
        // link, so it gets the accent colour and no sunken background.
        if (current.isAnchor()) {
            colours.setForeground(kit::color(kit::accent()));
            colours.setFontUnderline(false);
        } else if (current.fontFixedPitch()) {
            colours.setForeground(kit::color(t->textPrimary));
            colours.setBackground(theme::toColor(theme::surface::sunken().toUtf8().constData()));
        } else {
            colours.setForeground(kit::color(heading ? t->textPrimary : t->textSecondary));
        }
        runs.append({fragment.position(), fragment.position() + fragment.length(), colours});
    }
    for (const Run &run : runs) {
        QTextCursor cursor(document);
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        // Merging touches only the properties set in the run, so bold and italic text keep their
        // look. It does not change the length of the text, so the positions of the later runs
        // still hold.
        cursor.mergeCharFormat(run.colours);
    }
}

} // namespace

UpdateDialog::UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent)
    : LayerWidget(parent)
    , m_update(update)
{
    setObjectName(QStringLiteral("UpdateDialog"));
    setFixedWidth(kWidth);
    setMinimumHeight(kHeight);
    setMaximumHeight(kHeight);
    m_downloader = new app::UpdateDownloader(this);
    // The quit is queued on the event loop, so the click handler that asks for it returns before
    // the application ends.
    m_quit = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/cloud-download.svg"));
    dragHandle = m_header;
    root->addWidget(m_header);
    m_pages = new QStackedWidget(this);
    root->addWidget(m_pages, 1);
    // The pages enter the stack in this order and setPhase uses the phase as the page index, so
    // Notes, Downloading and Error must match indexes 0, 1 and 2. A page added between them would
    // shift the rest.
    buildNotesPage();
    buildDownloadPage();
    buildErrorPage();
    buildFooter();

    connect(m_header, &DialogHeader::closeRequested, this, &UpdateDialog::onCloseRequested);
    connect(m_downloader, &app::UpdateDownloader::progress, this, &UpdateDialog::onProgress);
    connect(m_downloader, &app::UpdateDownloader::verifying, this, &UpdateDialog::onVerifying);
    connect(m_downloader, &app::UpdateDownloader::finished, this, &UpdateDialog::onDownloadFinished);
    connect(m_downloader, &app::UpdateDownloader::failed, this, &UpdateDialog::showFailure);

    // Needs the header, the pages and the footer buttons to exist, as it shows and hides them. The
    // buttons were made with empty texts; retranslateUi gives them their first ones.
    setPhase(Notes);
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    qCInfo(lcUpdate).noquote() << QStringLiteral("dialog shown version=%1 force=%2")
                                      .arg(util::logValue(m_update.latest),
                                           m_update.force ? QStringLiteral("true") : QStringLiteral("false"));
}

void UpdateDialog::buildNotesPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    m_meta = new Text(QString(), Text::Variant::LabelMedium, Text::Tone::Secondary, page);
    layout->addWidget(m_meta);
    m_notes = new QTextBrowser(page);
    m_notes->setObjectName(QStringLiteral("UpdateNotes"));
    // Links are judged here: only https pages open, in the browser.
    m_notes->setOpenLinks(false);
    m_notes->setOpenExternalLinks(false);
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setMinimumHeight(200);
    m_notes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notes->setFont(ui::type::bodyMedium());
    m_notes->viewport()->setAutoFillBackground(false);
    m_notes->document()->setDocumentMargin(0);
    theme::applyThemedStyleSheet(m_notes, [] {
        return QStringLiteral(
                   "QTextBrowser {  background: transparent;  color: %1;  border: none;  padding: 0px;}")
                   .arg(kit::qss(theme::roles()->textPrimary)) +
               theme::subtleScrollbarQss();
    });
    connect(m_notes, &QTextBrowser::anchorClicked, this, &UpdateDialog::openNotesLink);
    layout->addWidget(m_notes, 1);
    applyNotesStyling();
    // The colours are written into the formats of the document, where a new widget style sheet
    // does not replace them, so an appearance change has to style the notes again.
    theme::connectAppearance(m_notes, [this] { applyNotesStyling(); });
    m_pages->addWidget(page);
}

void UpdateDialog::buildDownloadPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addStretch();
    m_status = new Text(QString(), Text::Variant::TitleSmall, page);
    layout->addWidget(m_status);
    m_progress = new ProgressBar(page);
    m_progress->setIndeterminate(false);
    m_progress->setBarHeight(6);
    layout->addWidget(m_progress);
    m_detail = new Text(QString(), Text::Variant::Caption, Text::Tone::Secondary, page);
    m_detail->setWordWrap(true);
    layout->addWidget(m_detail);
    layout->addStretch();
    m_pages->addWidget(page);
}

void UpdateDialog::buildErrorPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addStretch();
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_errorIcon = new QLabel(page);
    m_errorIcon->setFixedSize(22, 22);
    m_errorIcon->setAlignment(Qt::AlignCenter);
    row->addWidget(m_errorIcon, 0, Qt::AlignVCenter);
    m_errorTitle = new Text(QString(), Text::Variant::TitleSmall, page);
    row->addWidget(m_errorTitle, 1, Qt::AlignVCenter);
    layout->addLayout(row);
    m_errorMessage = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, page);
    m_errorMessage->setWordWrap(true);
    layout->addWidget(m_errorMessage);
    layout->addStretch();
    renderErrorIcon();
    theme::connectAppearance(m_errorIcon, [this] { renderErrorIcon(); });
    m_pages->addWidget(page);
}

void UpdateDialog::renderErrorIcon()
{
    // The tint becomes part of the pixmap, so the icon has to be rendered again for each
    // appearance. The size matches the fixed 22 by 22 label.
    m_errorIcon->setPixmap(svg::tinted(
        QStringLiteral(":/icons/circle-x.svg"),
        theme::toColor(Text::colorTextFor(Text::Tone::Danger).toUtf8().constData()), QSize(22, 22)));
}

void UpdateDialog::buildFooter()
{
    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("UpdateDialogFooter"));
    m_footer->setAttribute(Qt::WA_StyledBackground);
    m_footer->setFixedHeight(56);
    theme::applyThemedStyleSheet(m_footer, [] {
        return xui::dialogFooterStyleSheet(QStringLiteral("UpdateDialogFooter"),
                                           kit::qss(theme::roles()->bgApp), theme::border::defaultBd());
    });
    auto *layout = new QHBoxLayout(m_footer);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(8);
    m_website = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, m_footer);
    m_later = new Button(QString(), Button::Variant::Text, Button::Size::Small, m_footer);
    m_cancel = new Button(QString(), Button::Variant::Text, Button::Size::Small, m_footer);
    m_retry = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_footer);
    m_updateNow = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_footer);
    m_showFolder = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, m_footer);
    m_quitNow = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_footer);
    // These two stay at the left edge and the stretch pushes the other buttons to the right. All
    // of them are in the layout at once; setPhase decides which are visible.
    layout->addWidget(m_website);
    layout->addWidget(m_showFolder);
    layout->addStretch();
    for (Button *button : {m_later, m_cancel, m_retry, m_updateNow, m_quitNow})
        layout->addWidget(button);
    // The cast relies on the constructor having installed a QVBoxLayout. The footer is added after
    // the page stack and so sits below it.
    static_cast<QVBoxLayout *>(this->layout())->addWidget(m_footer);

    connect(m_updateNow, &QPushButton::clicked, this, &UpdateDialog::startDownload);
    connect(m_retry, &QPushButton::clicked, this, &UpdateDialog::startDownload);
    connect(m_website, &QPushButton::clicked, this, &UpdateDialog::openWebsite);
    connect(m_later, &QPushButton::clicked, this, &UpdateDialog::onLater);
    connect(m_cancel, &QPushButton::clicked, this, &UpdateDialog::onCancel);
    connect(m_showFolder, &QPushButton::clicked, this, &UpdateDialog::showSavedFolder);
    connect(m_quitNow, &QPushButton::clicked, this, &UpdateDialog::quitForInstall);
}

void UpdateDialog::setPhase(Phase phase)
{
    m_phase = phase;
    // Saved has no page of its own: it reuses the download page, whose status and detail lines
    // then say where the file is.
    m_pages->setCurrentIndex(phase == Saved ? int(Downloading) : int(phase));
    const bool forced = m_update.force;
    m_updateNow->setVisible(phase == Notes);
    // A forced update offers neither Later nor the close button in any phase. During a download
    // the close button is hidden for the other updates too, and Cancel is the button that leaves.
    m_later->setVisible(phase == Notes && !forced);
    m_cancel->setVisible(phase == Downloading);
    m_retry->setVisible(phase == Error);
    m_website->setVisible(phase == Error);
    m_showFolder->setVisible(phase == Saved);
    m_quitNow->setVisible(phase == Saved);
    m_header->setCloseVisible(!forced && phase != Downloading);
}

void UpdateDialog::retranslateUi()
{
    m_header->setTitle(m_update.force ? tr("Update Required") : tr("Update Available"));
    // The same rule as in setPhase. The two must change together, or a language change would alter
    // whether the dialog can be closed.
    m_header->setCloseVisible(!m_update.force && m_phase != Downloading);
    m_errorTitle->setText(tr("The update could not be installed"));
    m_website->setText(tr("Open download page"));
    m_later->setText(tr("Later"));
    m_cancel->setText(tr("Cancel"));
    m_retry->setText(tr("Retry"));
    m_updateNow->setText(tr("Update now"));
    m_showFolder->setText(tr("Show in folder"));
    m_quitNow->setText(tr("Quit to install"));
    if (m_phase == Downloading)
        m_status->setText(tr("Downloading update..."));
    // These texts depend on m_phase, so onDownloadFinished sets the phase first and then calls
    // this method to have them written.
    if (m_phase == Saved) {
        m_status->setText(tr("Update downloaded"));
        m_detail->setText(tr("The update was saved as %1 and opened.")
                              .arg(QDir::toNativeSeparators(m_downloader->targetPath())));
    }
    m_meta->setText(formatMetaLine());
}

QString UpdateDialog::formatMetaLine() const
{
    QStringList parts{tr("Version %1").arg(m_update.latest)};
    // An unknown size (0 or less) or a date that does not parse is left out together with its
    // separator, so the line can shrink to the version alone.
    if (m_update.sizeBytes > 0)
        parts.append(fmt::formatBytes(m_update.sizeBytes));
    const QDateTime released = QDateTime::fromString(m_update.releasedAt, Qt::ISODateWithMs);
    // Local time can move the day: 23:30 UTC is already the next day at UTC+2. The date pattern
    // goes through tr, so a translation can order day, month and year its own way.
    if (released.isValid())
        parts.append(QLocale(i18n::currentCode()).toString(released.toLocalTime(), tr("d MMMM yyyy")));
    return parts.join(kSeparator);
}

double UpdateDialog::headingPointSize(int level, double dpi)
{
    static constexpr int kPixels[] = {24, 20, 18, 16, 14};
    // Levels outside 1 to 5 get 13 pixels. A point is 1/72 inch, so level 1 gives 24 * 72 / 96 =
    // 18 points at 96 dpi and 12 points at 144 dpi, which is 24 pixels on both. A dpi below 1 is
    // taken as 96, which also avoids dividing by zero.
    const int pixels = (level >= 1 && level <= 5) ? kPixels[level - 1] : 13;
    return pixels * 72.0 / (dpi < 1 ? 96.0 : dpi);
}

void UpdateDialog::applyNotesStyling()
{
    if (!m_notes)
        return;
    const theme::Theme *t = theme::roles();
    QTextDocument *document = m_notes->document();
    // Set before the notes are loaded, because a default style sheet has no effect on content
    // already in the document.
    document->setDefaultStyleSheet(
        QStringLiteral(
            "h1, h2, h3, h4, h5, h6 { color: %1; }p, li, td, th { color: %2; }a { color: %3; "
            "text-decoration: none; }code, pre { font-family: 'Cascadia Mono','Consolas',monospace;    "
            "        background-color: %4; color: %1; }blockquote { color: %2; }hr { "
            "background-color: %5; }")
            .arg(kit::qss(t->textPrimary), kit::qss(t->textSecondary), kit::qss(kit::accent()),
                 theme::surface::sunken(), QString::fromUtf8(Divider::tokenFor(Divider::Tone::Standard))));
    // Replaces the whole document, so each pass starts from freshly parsed notes and the formats
    // of an earlier appearance do not linger.
    m_notes->setMarkdown(m_update.notes);
    const double dpi = m_notes->logicalDpiY();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(140, QTextBlockFormat::ProportionalHeight);
        const int level = format.headingLevel();
        // The heading level is 0 for ordinary text, which keeps its parsed margins. Levels 1 and 2
        // get 12 above, deeper ones 8.
        if (level >= 1) {
            format.setTopMargin(level <= 2 ? 12 : 8);
            format.setBottomMargin(4);
        }
        cursor.setBlockFormat(format);
        colourFragments(document, block, level >= 1);
        if (level >= 1) {
            QTextCharFormat chars;
            chars.setFontWeight(600);
            chars.setFontPointSize(headingPointSize(level, dpi));
            cursor.select(QTextCursor::BlockUnderCursor);
            // These two moves make the selection run from the start to the end of this block, so
            // the heading's size and weight do not spill into its neighbours.
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(chars);
            cursor.mergeBlockCharFormat(chars);
        }
    }
}

void UpdateDialog::openNotesLink(const QUrl &url)
{
    // A relative link has an empty scheme and is refused like http or file. With the browser's own
    // link handling off, a refused click does nothing but write the log line.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        qCInfo(lcUpdate).noquote()
            << QStringLiteral("notes link refused url=%1").arg(util::logValue(logger::safeUrl(url)));
        return;
    }
    QDesktopServices::openUrl(url);
}

QString UpdateDialog::progressText(qint64 received, qint64 total)
{
    // Without a known total there is no share to show, so the text is empty.
    if (total < 1)
        return {};
    const double fraction = std::clamp(double(received) / double(total), 0.0, 1.0);
    // The cast cuts off the fraction, so 999 of 1000 bytes reads 99%, not 100%. The last percent
    // sign has no digit after it, so arg leaves it in place as the sign itself.
    return QStringLiteral("%1 / %2%3%4%")
        .arg(fmt::formatBytes(received), fmt::formatBytes(total), kSeparator)
        .arg(int(fraction * 100));
}

void UpdateDialog::startDownload()
{
    // Both Update now and Retry arrive here. In the browser case the dialog closes once the
    // address is handed over, except for a forced update, which stays on its page with the phase
    // unchanged.
    if (m_update.browserDownload) {
        qCInfo(lcUpdate).noquote()
            << QStringLiteral("browser download opening url version=%1").arg(util::logValue(m_update.latest));
        QDesktopServices::openUrl(QUrl(m_update.url));
        if (!m_update.force)
            done(0);
        return;
    }
    qCInfo(lcUpdate).noquote()
        << QStringLiteral("download accepted version=%1").arg(util::logValue(m_update.latest));
    // Everything is reset before the page is shown. On a retry it may still hold the full bar and
    // the last status of the attempt before.
    m_status->setText(tr("Downloading update..."));
    m_progress->setProgress(0.0);
    m_detail->setText(QStringLiteral("%1 / %2%3%4%")
                          .arg(fmt::formatBytes(0), fmt::formatBytes(m_update.sizeBytes), kSeparator)
                          .arg(0));
    setPhase(Downloading);
    m_downloader->start(m_update.url, m_update.sizeBytes, m_update.sha256, m_update.installArgs);
}

void UpdateDialog::onProgress(qint64 received, qint64 total)
{
    // An unknown total leaves the bar and the detail line as they were and avoids a division by
    // zero.
    if (total < 1)
        return;
    m_progress->setProgress(std::clamp(double(received) / double(total), 0.0, 1.0));
    m_detail->setText(progressText(received, total));
}

void UpdateDialog::onVerifying()
{
    m_status->setText(tr("Verifying download..."));
    m_progress->setProgress(1.0);
}

void UpdateDialog::onDownloadFinished()
{
    m_status->setText(tr("Starting installer..."));
    const QString saved = QDir::toNativeSeparators(m_downloader->targetPath());
    // A finished download can still end on the error page. The message then names the saved path,
    // so the file can be found by hand.
    if (!m_downloader->launchInstaller()) {
        showFailure(tr("The installer was downloaded but could not be started. You can download the update "
                       "manually from our website.") +
                    QLatin1Char(' ') + tr("The file was saved as %1.").arg(saved));
        return;
    }
    // The file is handed to the desktop, never run by us. Say where it is
    // and wait: the person reads it, opens the folder or quits when ready.
    qCInfo(lcUpdate) << "installer opened waiting for the person";
    // The phase must be set first: retranslateUi writes the saved texts only in this phase, and in
    // the other order the line would go on saying that the installer is starting.
    setPhase(Saved);
    retranslateUi();
}

void UpdateDialog::showSavedFolder()
{
    const QString folder = QFileInfo(m_downloader->targetPath()).absolutePath();
    qCInfo(lcUpdate) << "showing the folder of the update";
    // fromLocalFile builds a file address from the path; parsed as a plain URL, a Windows drive
    // letter would be taken for the scheme.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void UpdateDialog::quitForInstall()
{
    qCInfo(lcUpdate) << "installer running quitting app";
    // Set before the window is closed, so code that runs during the close can already see that an
    // update is the reason.
    qApp->setProperty(kUpdatingProperty, true);
    // When the dialog is itself the top-level window, window() returns this and the extra close is
    // skipped.
    if (QWidget *top = window(); top && top != this)
        top->close();
    if (m_quit)
        m_quit();
}

void UpdateDialog::showFailure(const QString &message)
{
    // Reached from the downloader's failed signal and directly from onDownloadFinished. The person
    // sees the message as given, while the log gets it through logValue.
    qCCritical(lcUpdate).noquote()
        << QStringLiteral("install failed message=%1").arg(util::logValue(message));
    m_errorMessage->setText(message);
    setPhase(Error);
}

void UpdateDialog::onLater()
{
    qCInfo(lcUpdate) << "postponed by user";
    done(0);
}

void UpdateDialog::onCancel()
{
    qCInfo(lcUpdate) << "download cancelled by user";
    m_downloader->cancel();
    // A forced update returns to the notes, where Update now starts the download afresh; any other
    // update closes the dialog.
    if (m_update.force)
        setPhase(Notes);
    else
        done(0);
}

void UpdateDialog::onCloseRequested()
{
    // The close button is hidden during a download, but a request that does arrive in that phase
    // stops the transfer before the dialog goes.
    if (m_phase == Downloading)
        m_downloader->cancel();
    done(0);
}

void UpdateDialog::openWebsite()
{
    qCInfo(lcUpdate) << "opening download page";
    // The dialog stays open on the error page, so Retry is still at hand after the browser has
    // opened.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kDownloadPage)));
}

void UpdateDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape would otherwise be a way past the hidden close button. Accepting the event keeps it
    // from travelling on to the parent widgets; in the remaining cases the base class handles the
    // key.
    if (event->key() == Qt::Key_Escape && (m_update.force || m_phase == Downloading)) {
        event->accept();
        return;
    }
    LayerWidget::keyPressEvent(event);
}

} // namespace xui
