/*
 * Shows a grid of tiles that fills while a worker captures frames from a URL. The constructor lays
 * out one SceneCell per requested scene and then starts the worker, whose signals come back to
 * onFrameReady, onFrameFailed and onFinished. Those update the tiles by index and keep m_done and
 * m_ok, from which updateProgress chooses the status line. A click on a loaded tile stores its
 * position and ends the dialog with result 1. Closing and destruction both go through
 * teardownWorker, which cancels the worker and drops its connections.
 */
#include "ui/dialogs/ScenePreviewDialog.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "engine/media/WorkerThreads.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Text.h"
#include "ui/dialogs/MarqueeLine.h"
#include "ui/dialogs/SceneCell.h"
#include "ui/dialogs/SceneGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

ScenePreviewDialog::ScenePreviewDialog(const QString &url, const QString &title, int count, QWidget *parent)
    : LayerWidget(parent)
    , m_url(url)
    , m_title(title)
    , m_count(std::max(count, 1))
{
    // The widgets must exist before startCapture, which already writes the status text and starts
    // the marquee.
    buildUi();
    connect(this, &LayerWidget::finished, this, &ScenePreviewDialog::teardownWorker);
    startCapture();
}

ScenePreviewDialog::~ScenePreviewDialog()
{
    teardownWorker();
}

void ScenePreviewDialog::buildUi()
{
    setObjectName(QStringLiteral("ScenePreviewDialog"));
    const int width = scene_grid::dialogWidth(m_count);
    setMinimumWidth(width);
    setMaximumWidth(width);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/clapperboard.svg"));
    m_header->setTitle(tr("Scene preview"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    dragHandle = m_header;
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    // The 20 px on the left and right are the 40 px that scene_grid::dialogWidth adds to the
    // grid's width, so the two must change together.
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(12);
    auto *status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(8);
    m_statusText = new Text(m_title, Text::Variant::BodySmall, Text::Tone::Secondary, body);
    // A title that happens to contain markup is shown letter for letter.
    m_statusText->setTextFormat(Qt::PlainText);
    m_statusText->setWordWrap(false);
    status->addWidget(m_statusText, 0, Qt::AlignVCenter);
    status->addStretch(1);
    m_marquee = new MarqueeLine(body);
    status->addWidget(m_marquee, 0, Qt::AlignVCenter);
    layout->addLayout(status);

    m_scroll = new QScrollArea(body);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setFixedWidth(scene_grid::gridWidth(m_count));
    m_scroll->setMinimumHeight(scene_grid::areaMinimumHeight(m_count));
    m_scroll->setMaximumHeight(scene_grid::kMaxAreaHeight);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(scene_grid::kSpacing);
    const int columns = scene_grid::columns(m_count);
    const QSize tile = scene_grid::tileSize(m_count);
    for (int i = 0; i < m_count; ++i) {
        auto *cell = new SceneCell(content);
        cell->setFixedSize(tile);
        // The position is stored before done(1), so whoever reacts to the result can already read
        // selectedPositionMs. A dialog closed in another way leaves it at -1.
        cell->setOnClicked([this](long long positionMs) {
            m_selectedPositionMs = positionMs;
            done(1);
        });
        // Cells are laid out row by row, and their place in m_cells is the index the worker
        // reports. With 24 scenes in 6 columns, cell 13 sits in row 2, column 1, counted from 0.
        grid->addWidget(cell, i / columns, i % columns);
        m_cells << cell;
    }
    m_scroll->setWidget(content);
    layout->addWidget(m_scroll, 0, Qt::AlignHCenter);
    root->addWidget(body, 1);
}

void ScenePreviewDialog::startCapture()
{
    auto *worker = new media::SceneSheetWorker(m_url, m_count, scene_grid::kMaxFrameWidth);
    m_worker = worker;
    // The connections are made before the thread starts, so that not even an early frame or
    // failure is missed.
    connect(worker, &media::SceneSheetWorker::frameReady, this, &ScenePreviewDialog::onFrameReady);
    connect(worker, &media::SceneSheetWorker::frameFailed, this, &ScenePreviewDialog::onFrameFailed);
    connect(worker, &media::SceneSheetWorker::finished, this, &ScenePreviewDialog::onFinished);
    qCInfo(lcPlayer).noquote() << QStringLiteral("scene preview start count=%1 url=%2")
                                      .arg(m_count)
                                      .arg(logger::safeUrl(QUrl(m_url)));
    updateProgress();
    m_marquee->start();
    media::startWorkerThread(worker, &media::SceneSheetWorker::finished);
}

void ScenePreviewDialog::onFrameReady(int index, qint64 positionMs, const QImage &frame)
{
    if (index >= 0 && index < m_cells.size()) {
        SceneCell *cell = m_cells.at(index);
        const QString stamp = scene_grid::timestamp(positionMs);
        cell->setImage(frame, positionMs);
        cell->setTimestamp(stamp);
        cell->setToolTip(tr("Play from %1").arg(stamp));
    }
    // The counters move even for an index outside the grid, so progress follows the worker's
    // reports and not the tiles filled.
    ++m_done;
    ++m_ok;
    updateProgress();
}

void ScenePreviewDialog::onFrameFailed(int index, qint64 positionMs)
{
    if (index >= 0 && index < m_cells.size()) {
        m_cells.at(index)->setFailed();
        m_cells.at(index)->setTimestamp(scene_grid::timestamp(positionMs));
    }
    ++m_done;
    updateProgress();
}

void ScenePreviewDialog::onFinished(int okCount, int total)
{
    qCInfo(lcPlayer).noquote()
        << QStringLiteral("scene preview finished ok=%1 total=%2").arg(okCount).arg(total);
    // The worker's total replaces the running count, so frames it never reported do not hold the
    // text at "Capturing". That needs a total of at least m_count, because updateProgress compares
    // the two.
    m_done = total;
    m_marquee->stop();
    m_marquee->hide();
    updateProgress();
}

void ScenePreviewDialog::updateProgress()
{
    // One good frame is enough to end on the title: 24 reports with 3 pictures show the title, 24
    // with none show the error. The title is not visible while the capture runs.
    if (m_done < m_count)
        m_statusText->setText(tr("Capturing %1 / %2").arg(m_done).arg(m_count));
    else if (m_ok != 0)
        m_statusText->setText(m_title);
    else
        m_statusText->setText(tr("Could not load a preview for this title."));
}

void ScenePreviewDialog::teardownWorker()
{
    // Cancel and stop listening; the worker stops between frames or inside a
    // blocking read, or after a lookup that cannot be interrupted, and is
    // deleted with its thread. The dialog never waits for it.
    if (m_worker) {
        // This can run twice, on finished and again in the destructor. The QPointer is null once
        // the worker has been deleted, so a late second call does nothing.
        m_worker->requestCancel();
        disconnect(m_worker, nullptr, this, nullptr);
    }
}

} // namespace xui
