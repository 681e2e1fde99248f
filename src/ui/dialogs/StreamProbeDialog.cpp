/*
 * Builds the report dialog and runs one probe for it. The constructor lays out the widgets, ties
 * teardownWorker to the finished signal and then starts the worker, whose ready signal brings the
 * result to onReady. That slot either fills the report view and enables copying or turns the
 * status line into an error. Finishing and destruction both go through teardownWorker, which
 * cancels the worker and drops its connections to the dialog.
 */
#include "ui/dialogs/StreamProbeDialog.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "engine/media/StreamInfoWorker.h"
#include "engine/media/WorkerThreads.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace xui {

namespace {

QString reportViewSheet()
{
    const theme::Theme *t = theme::roles();
    // Markers are filled lowest number first, so the order of the arg calls matters: the first
    // three strings take %1 to %3, 8 takes %4 (corner radius and scroll bar margins), 12 takes %5,
    // the next four colours take %6 to %9 and the final 4 takes %10.
    return QStringLiteral(
               "QPlainTextEdit {  background: %1; color: %2;  border: 1px solid %3; border-radius: %4px;"
               "  padding: %5px;  selection-background-color: %6; selection-color: %7;}"
               "QScrollBar:vertical { background: transparent; width: 10px; margin: %4px 2px %4px 0; }"
               "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 %4px 2px %4px; }"
               "QScrollBar::handle:vertical, QScrollBar::handle:horizontal {  background: %8; "
               "border-radius: %10px; min-height: 28px; min-width: 28px;}"
               "QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: %9; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
        .arg(theme::surface::sunken(), kit::qss(t->textPrimary), theme::border::defaultBd())
        .arg(8)
        .arg(12)
        .arg(kit::qss(kit::accent()), kit::qss(t->textOnAccent), kit::qss(t->scrollHandleElevated),
             kit::qss(t->textTertiary))
        .arg(4);
}

} // namespace

StreamProbeDialog::StreamProbeDialog(const QString &url, const QString &title, QWidget *parent)
    : LayerWidget(parent)
    , m_url(url)
    , m_title(title)
{
    // The widgets must exist before the probe starts, because onReady writes to them. The teardown
    // is connected before there is a worker to stop.
    buildUi();
    connect(this, &LayerWidget::finished, this, &StreamProbeDialog::teardownWorker);
    startProbe();
}

StreamProbeDialog::~StreamProbeDialog()
{
    // Covers a dialog destroyed without having finished. After a normal close this is a second
    // call, which finds m_worker null if the worker has been deleted by then.
    teardownWorker();
}

void StreamProbeDialog::buildUi()
{
    setObjectName(QStringLiteral("StreamProbeDialog"));
    setMinimumWidth(760);
    setMaximumWidth(760);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/file-text.svg"));
    m_header->setTitle(tr("Stream info"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    dragHandle = m_header;
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSpacing(12);
    m_statusText = new Text(tr("Reading stream information for \"%1\"…").arg(m_title),
                            Text::Variant::BodySmall, Text::Tone::Secondary, body);
    // The line contains the title given by the caller; as plain text, angle brackets in it are
    // shown as typed instead of being read as markup.
    m_statusText->setTextFormat(Qt::PlainText);
    m_statusText->setWordWrap(true);
    layout->addWidget(m_statusText);

    m_reportView = new QPlainTextEdit(body);
    m_reportView->setReadOnly(true);
    m_reportView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_reportView->setFont(ui::type::codeSmall());
    m_reportView->setMinimumHeight(420);
    theme::applyThemedStyleSheet(m_reportView, reportViewSheet);
    layout->addWidget(m_reportView, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_closeButton = new Button(tr("Close"), Button::Variant::Outlined, Button::Size::Small, body);
    connect(m_closeButton, &QPushButton::clicked, this, &LayerWidget::reject);
    m_copyButton = new Button(tr("Copy"), Button::Variant::Filled, Button::Size::Small, body);
    // Stays off until onReady has stored a report, so an empty one cannot be copied.
    m_copyButton->setEnabled(false);
    connect(m_copyButton, &QPushButton::clicked, this, &StreamProbeDialog::copyReport);
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_copyButton);
    layout->addLayout(buttons);
    root->addWidget(body, 1);
}

void StreamProbeDialog::startProbe()
{
    auto *worker = new media::StreamInfoWorker(m_url);
    // Kept in a QPointer because the worker is deleted with its thread, not by the dialog.
    m_worker = worker;
    // Connected before the thread starts, so a quick result cannot be missed.
    connect(worker, &media::StreamInfoWorker::ready, this, &StreamProbeDialog::onReady);
    // The log gets the address through safeUrl, while the worker is given m_url unchanged.
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("stream info probe start url=%1").arg(logger::safeUrl(QUrl(m_url)));
    media::startWorkerThread(worker, &media::StreamInfoWorker::ready);
}

void StreamProbeDialog::onReady(const QString &report, bool ok)
{
    // An empty report counts as a failure even when ok is true. On failure m_report stays empty
    // and the copy button stays disabled.
    if (ok && !report.isEmpty()) {
        m_report = report;
        m_reportView->setPlainText(report);
        m_statusText->setText(m_title);
        m_copyButton->setEnabled(true);
        return;
    }
    m_statusText->setTone(Text::Tone::Danger);
    m_statusText->setText(tr("Could not read stream information for this channel."));
}

void StreamProbeDialog::teardownWorker()
{
    // Cancel and stop listening; the worker ends by itself (a blocking DNS
    // lookup cannot be interrupted) and is deleted with its thread.
    if (m_worker) {
        m_worker->requestCancel();
        disconnect(m_worker, nullptr, this, nullptr);
    }
}

void StreamProbeDialog::copyReport()
{
    // Takes the stored report, not the selection in the view, so the whole text is copied whatever
    // is marked there.
    QGuiApplication::clipboard()->setText(m_report, QClipboard::Clipboard);
    Toast::show(this, tr("Stream info copied to clipboard."), Toast::Success, 3000);
}

} // namespace xui
