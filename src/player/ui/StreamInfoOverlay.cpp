/*
 * Builds and fills a card with 18 name and value rows, a playback status and the stream's address.
 * Values arrive through setIdentity, updateTracks and updateStats and pass through setRowValue,
 * which puts a dash where there is nothing to show. The last mode, title, tracks and statistics
 * are kept so that retranslateUi can write the rows again in a new language. fitToContainer picks
 * the card's size or lets it cover the whole area, and syncContentLayout then fits the two columns
 * to the scroll viewport. The constructor builds the widgets first, because the later steps use
 * them without checks.
 */
#include "player/ui/StreamInfoOverlay.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"

#include "core/i18n/Language.h"
#include "core/log/SafeUrl.h"
#include "kit/TextInputMenus.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemeNotifier.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace player {

namespace {

// A scroll area whose size hint is its content's, so the card's hint grows
// with the full height of its rows.
class AutoScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // Until setWidget has been called there is no content, and the ordinary hint is used.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    // Runs after every resize, once the viewport has its new width.
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class goes first so that the callback works with the updated scroll area.
        QScrollArea::resizeEvent(event);
        if (resized)
            resized();
    }
};

// The shared mark for "no value". setRowValue also compares with it to decide whether a row gets a
// tooltip.
QString dash()
{
    return QStringLiteral("-");
}

// Fixes only the line's thickness and leaves its length to the layout. The colour comes from the
// style sheet's background, since the frame itself draws no shape.
QFrame *makeDivider(QWidget *parent, bool vertical)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(tok::divider()));
    return line;
}

// Indices of the rows: nine left (identity and stream details), nine right.
enum Row {
    // The order carries meaning. Index / 9 picks the column and index % 9 the row, so Buffer (11)
    // is the third row on the right. The names in retranslateUi follow the same order,
    // clearDynamic clears from Resolution to the end, and updateStats clears from InputBitrate to
    // the end. A new entry also changes the counts 18 and 9 used below.
    StreamType,
    Title,
    Resolution,
    Aspect,
    FrameRate,
    VideoCodec,
    AudioCodec,
    Channels,
    SampleRate,
    InputBitrate,
    DemuxBitrate,
    Buffer,
    Dropped,
    Displayed,
    LostAudio,
    Health,
    Decoded,
    DataRead,
};

} // namespace

QString formatBitrate(float value)
{
    if (value <= 0)
        return dash();
    const double k = static_cast<double>(value) * 8000.0;
    if (k >= 1000)
        return QString::number(k / 1000.0, 'f', 1) + QStringLiteral(" Mbps");
    return QString::number(static_cast<qint64>(std::round(k))) + QStringLiteral(" kbps");
}

// ---- Value label -----------------------------------------------------------------

ElidedValue::ElidedValue(QWidget *parent)
    : QLabel(parent)
    , textColor(tok::c(tok::textPrimary()))
{
    // Titles and codec names are shown literally, so markup in them is not interpreted.
    setTextFormat(Qt::PlainText);
}

// The hint has a fixed width of 72 px whatever the text, so a long title cannot widen the card.
QSize ElidedValue::sizeHint() const
{
    return {72, QLabel::minimumSizeHint().height()};
}

// A minimum width of 0 lets the column shrink below its text; paintEvent shortens what does not
// fit.
QSize ElidedValue::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

// Shortens the text only while drawing. text() keeps the full value, which rowValue returns.
void ElidedValue::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(textColor);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
               text_utils::elidedLine(QFontMetrics(font()), text(), Qt::ElideRight, width()));
}

void ElidedValue::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The place where the text is cut depends on the width, so the whole label is drawn again and
    // not just the newly exposed part.
    update();
}

// ---- Card --------------------------------------------------------------------------

StreamInfoOverlay::StreamInfoOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("StreamInfoOverlay"));
    m_stats.bufferPercent = 100.0f;
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(18, 12, 18, 12);
    root->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(ui::type::titleSmall());
    m_titleLabel->setStyleSheet(overlay::titleLabelQss());
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_closeButton = makeCloseButton(24);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    root->addLayout(header);

    // Created without a parent because setWidget below hands it over to the scroll area.
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(12);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(24);
    contentLayout->addLayout(columns);
    QGridLayout *grids[2] = {};
    for (int side = 0; side < 2; ++side) {
        auto *column = new QWidget(m_content);
        column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(8);
        auto *grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(4);
        // The value column takes all the spare width, while the names keep the width they need.
        grid->setColumnStretch(1, 1);
        columnLayout->addLayout(grid);
        grids[side] = grid;
        if (side == 0) {
            m_leftColumn = column;
            columns->addWidget(column, 1);
            columns->addWidget(makeDivider(m_content, true), 0);
        } else {
            m_rightColumn = column;
            columns->addWidget(column, 1);
        }
    }
    // Creates the rows in the order of Row: the first nine go into the left grid, the rest into
    // the right one. The name labels stay empty until retranslateUi runs.
    for (int i = 0; i < 18; ++i)
        m_values[i] = addRow(grids[i / 9], i % 9, &m_names[i]);

    auto *scroll = new AutoScroll(this);
    // The viewport narrows when the vertical scroll bar appears and widens when it goes, so the
    // column widths are worked out again after such a resize.
    scroll->resized = [this] { syncContentLayout(); };
    m_scroll = scroll;
    // Styled before the rows move in, so the finished content is polished once.
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setStyleSheet(overlay::scrollAreaQss());
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroll->setWidget(m_content);
    // Lets the scroll area resize the content with the viewport instead of leaving it at its own
    // size.
    m_scroll->setWidgetResizable(true);
    root->addWidget(m_scroll, 1);
    root->addWidget(makeDivider(this, false));

    auto *footer = new QVBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(4);
    auto *footerRow = new QHBoxLayout;
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    m_overline = new QLabel(this);
    m_overline->setFont(ui::type::overline());
    m_overline->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(tok::textCaption()));
    footerRow->addWidget(m_overline);
    footerRow->addStretch(1);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setFont(ui::type::labelSmall());
    m_statusLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerRow->addWidget(m_statusLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    footer->addLayout(footerRow);
    m_urlField = new QLineEdit(dash(), this);
    // Read-only instead of disabled, so the address can still be selected and copied.
    m_urlField->setReadOnly(true);
    m_urlField->setFrame(false);
    m_urlField->setCursorPosition(0);
    m_urlField->setFont(ui::type::bodySmall());
    xui::installTextMenu(m_urlField);
    footer->addWidget(m_urlField);
    root->addLayout(footer);

    // Runs only now because it writes to the value labels and the address field.
    resetValues();
    applyUrlFieldStyle();
    applyStatusLabelStyle();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] { applyStatusLabelStyle(); });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this,
            [this] { applyStatusLabelStyle(); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    // An explicit hide keeps the card closed when its parent is shown, until showOverlay is
    // called.
    hide();
}

// Creates one row and hands the name label back through nameOut, so that retranslateUi can set its
// text and onMetricsChanged its font.
ElidedValue *StreamInfoOverlay::addRow(QGridLayout *grid, int row, QLabel **nameOut)
{
    auto *name = new QLabel(m_content);
    name->setFont(ui::type::bodySmall());
    name->setStyleSheet(overlay::bodyLabelQss());
    *nameOut = name;
    auto *value = new ElidedValue(m_content);
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    value->setText(dash());
    value->setFont(ui::type::labelMedium());
    grid->addWidget(name, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, row, 1);
    return value;
}

// Every row value goes through here. An empty text becomes a dash, and a dash gets no tooltip;
// other values carry their full text there, because the label may show it shortened.
void StreamInfoOverlay::setRowValue(ElidedValue *label, const QString &text)
{
    if (!label)
        return;
    const QString shown = text.isEmpty() ? dash() : text;
    label->setText(shown);
    label->setToolTip(shown == dash() ? QString() : xui::plainToolTip(shown));
    label->updateGeometry();
    label->update();
}

void StreamInfoOverlay::resetValues()
{
    for (ElidedValue *v : m_values)
        setRowValue(v, dash());
    m_urlField->setText(dash());
    // Puts the cursor at the start so that a long address shows its beginning rather than its end.
    m_urlField->setCursorPosition(0);
}

void StreamInfoOverlay::applyUrlFieldStyle()
{
    m_urlField->setStyleSheet(
        QStringLiteral("QLineEdit {  background: transparent; border: none; padding: 0;  "
                       "color: %1; selection-background-color: %2;}")
            .arg(tok::textSecondary(), tok::selectionFill()));
}

// Unset and unknown modes give a dash.
QString StreamInfoOverlay::modeText(int mode) const
{
    switch (mode) {
    case Live:
        return tr("Live");
    case Movie:
        return tr("Movie");
    case Series:
        return tr("Series");
    case Timeshift:
        return tr("Timeshift");
    default:
        return dash();
    }
}

QString StreamInfoOverlay::playbackStatusText(int status) const
{
    switch (status) {
    case Opening:
        return tr("Opening");
    case Playing:
        return tr("Playing");
    case Paused:
        return tr("Paused");
    case Buffering:
        return tr("Buffering");
    case Stopped:
        return tr("Stopped");
    case Ended:
        return tr("Ended");
    case Error:
        return tr("Error");
    default:
        return tr("Idle");
    }
}

// Adds the percentage only while buffering and only from 0 to just under 100: 42.4 gives
// "Buffering 42%". A value of 99.7 would round to 100 and is held at 99. At 100 or below 0, the
// plain status text is used.
QString StreamInfoOverlay::formatPlaybackStatusLabel(int status, float percent) const
{
    if (status == Buffering && percent >= 0 && percent < 100) {
        const int n = std::clamp(static_cast<int>(std::round(percent)), 0, 99);
        return tr("Buffering") + QStringLiteral(" %1%").arg(n);
    }
    return playbackStatusText(status);
}

// Six and eight channels get their usual layout names, and other counts are written out, so 3
// gives "3 ch". Zero means the count is not known and gives a dash.
QString StreamInfoOverlay::formatChannels(int channels) const
{
    switch (channels) {
    case 0:
        return dash();
    case 1:
        return tr("Mono");
    case 2:
        return tr("Stereo");
    case 6:
        return QStringLiteral("5.1");
    case 8:
        return QStringLiteral("7.1");
    default:
        return tr("%1 ch").arg(channels);
    }
}

// Picks the largest unit in which the value is at least 1, with KiB as the smallest. 1536 bytes
// round to "2 KiB", 5242880 give "5.0 MiB" and 1610612736 give "1.50 GiB". Counts below 1 give a
// dash.
QString StreamInfoOverlay::humanizeBytes(qint64 bytes) const
{
    if (bytes < 1)
        return dash();
    const double m = bytes / 1048576.0;
    if (m >= 1024)
        return QString::number(m / 1024.0, 'f', 2) + QStringLiteral(" GiB");
    if (m >= 1)
        return QString::number(m, 'f', 1) + QStringLiteral(" MiB");
    return QString::number(static_cast<qint64>(bytes / 1024.0 + 0.5)) + QStringLiteral(" KiB");
}

void StreamInfoOverlay::applyStatusLabelStyle()
{
    if (!m_statusLabel)
        return;
    const QString text = formatPlaybackStatusLabel(m_playbackStatus, m_statusBufferPercent);
    m_statusLabel->setText(text);
    // Reserves the text's width plus 4 px, so that the label is not squeezed when its text grows,
    // for instance from "Paused" to "Buffering 42%".
    m_statusLabel->setMinimumWidth(QFontMetrics(m_statusLabel->font()).horizontalAdvance(text) + 4);
    QString color;
    switch (m_playbackStatus) {
    case Opening:
        color = tok::statusBlue();
        break;
    case Playing:
        color = tok::statusGreen();
        break;
    case Paused:
        color = tok::statusYellow();
        break;
    case Buffering:
        color = tok::statusRose();
        break;
    case Error:
        color = tok::statusRed();
        break;
    default:
        color = tok::statusGrey();
        break;
    }
    // This method runs on each resize and buffer update, and setting a style sheet makes Qt style
    // the label again. The sheet is therefore replaced only when the colour differs from the last
    // one; m_statusStyleChanges counts those replacements.
    if (color == m_statusColor)
        return;
    m_statusColor = color;
    ++m_statusStyleChanges;
    m_statusLabel->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; border: none; padding: 0; }")
            .arg(color));
}

// Starts from a default snapshot but with a full buffer, the same state the constructor sets.
void StreamInfoOverlay::clearStats()
{
    m_stats = StatsSnapshot();
    m_stats.bufferPercent = 100.0f;
}

// Switches the card to another stream. Old tracks and statistics are dropped and all rows reset
// before the new mode, title and address are written; the other way round, resetValues would wipe
// them. The status label is left alone.
void StreamInfoOverlay::setIdentity(int mode, const QString &title, const QString &url)
{
    m_mode = mode;
    m_title = title.trimmed();
    // Provider stream URLs carry the account's credentials: show them masked.
    const QString trimmed = url.trimmed();
    // Only the masked form is stored and shown. An empty address stays empty here and appears as a
    // dash.
    m_sourceUrl = trimmed.isEmpty() ? QString() : logger::safeUrl(QUrl(trimmed));
    m_tracks.clear();
    clearStats();
    resetValues();
    setRowValue(m_values[StreamType], modeText(mode));
    setRowValue(m_values[Title], m_title);
    m_urlField->setText(m_sourceUrl.isEmpty() ? dash() : m_sourceUrl);
    m_urlField->setCursorPosition(0);
}

// Setting the mode to Unset also keeps retranslateUi from writing the old title back into its row.
void StreamInfoOverlay::reset()
{
    m_mode = Unset;
    m_tracks.clear();
    clearStats();
    m_statusBufferPercent = 100.0f;
    resetValues();
}

// Unlike reset, this keeps the mode, title and address. The loop starts at Resolution, the first
// row after those two identity rows.
void StreamInfoOverlay::clearDynamic()
{
    m_tracks.clear();
    clearStats();
    m_statusBufferPercent = 100.0f;
    for (int i = Resolution; i < 18; ++i)
        setRowValue(m_values[i], dash());
}

// Uses the first video track (type 1) and the first audio track (type 0) and ignores further ones.
// The pointers refer to elements of m_tracks, so the list must not change while they are in use.
// If a kind is missing, its rows go back to dashes and show nothing of an earlier stream.
void StreamInfoOverlay::updateTracks(const QList<TrackInfo> &tracks)
{
    m_tracks = tracks;
    const TrackInfo *video = nullptr;
    const TrackInfo *audio = nullptr;
    for (const TrackInfo &t : std::as_const(m_tracks)) {
        if (t.type == 1 && !video)
            video = &t;
        else if (t.type == 0 && !audio)
            audio = &t;
    }
    if (video) {
        const bool sized = video->width >= 1 && video->height >= 1;
        setRowValue(m_values[Resolution],
                    sized ? QStringLiteral("%1x%2").arg(video->width).arg(video->height) : dash());
        if (sized) {
            // A missing pixel shape counts as 1:1, that is, square pixels.
            const quint64 n = video->sarNum < 1 ? 1 : video->sarNum;
            const quint64 d = video->sarDen < 1 ? 1 : video->sarDen;
            // Multiplies the frame size by the pixel shape and reduces the result by the greatest
            // common divisor. 720x576 with pixels of 64:45 gives 46080 and 25920, which share
            // 2880, so the row shows 16:9. The 64-bit type keeps the products from overflowing.
            const quint64 W = static_cast<quint64>(video->width) * n;
            const quint64 H = static_cast<quint64>(video->height) * d;
            quint64 g = std::gcd(W, H);
            if (g < 2)
                g = 1;
            setRowValue(m_values[Aspect], QStringLiteral("%1:%2").arg(W / g).arg(H / g));
        } else {
            setRowValue(m_values[Aspect], dash());
        }
        if (video->frameRateNum >= 1 && video->frameRateDen >= 1) {
            QString fps =
                QString::number(static_cast<double>(video->frameRateNum) / video->frameRateDen, 'f', 2);
            // Trims zeros only after a decimal point: 25.00 becomes "25" and 24.50 becomes "24.5",
            // while 30000/1001 stays "29.97".
            if (fps.contains(u'.')) {
                while (fps.endsWith(u'0'))
                    fps.chop(1);
                if (fps.endsWith(u'.'))
                    fps.chop(1);
            }
            setRowValue(m_values[FrameRate], fps + QStringLiteral(" FPS"));
        } else {
            setRowValue(m_values[FrameRate], dash());
        }
        setRowValue(m_values[VideoCodec], video->codec);
    } else {
        for (int i : {Resolution, Aspect, FrameRate, VideoCodec})
            setRowValue(m_values[i], dash());
    }
    if (audio) {
        setRowValue(m_values[AudioCodec], audio->codec);
        setRowValue(m_values[Channels], formatChannels(audio->channels));
        if (audio->sampleRate >= 1) {
            // Whole kilohertz need no decimal: 48000 gives "48 kHz" and 44100 gives "44.1 kHz".
            const int decimals = audio->sampleRate % 1000 == 0 ? 0 : 1;
            setRowValue(m_values[SampleRate],
                        QString::number(audio->sampleRate / 1000.0, 'f', decimals) + QStringLiteral(" kHz"));
        } else {
            setRowValue(m_values[SampleRate], dash());
        }
    } else {
        for (int i : {AudioCodec, Channels, SampleRate})
            setRowValue(m_values[i], dash());
    }
}

// Stores the snapshot even when it is invalid, so that retranslateUi does not bring back older
// numbers. An invalid one sets all rows from InputBitrate on to dashes.
void StreamInfoOverlay::updateStats(const StatsSnapshot &stats)
{
    m_stats = stats;
    if (!stats.valid) {
        for (int i = InputBitrate; i < 18; ++i)
            setRowValue(m_values[i], dash());
        return;
    }
    // This percentage belongs to the Buffer row only. The one in the status label comes separately
    // through updateBufferPercent.
    const int buffer = std::clamp(static_cast<int>(std::round(stats.bufferPercent)), 0, 100);
    setRowValue(m_values[Buffer], QStringLiteral("%1%").arg(buffer));
    setRowValue(m_values[InputBitrate], formatBitrate(stats.inputBitrate));
    setRowValue(m_values[DemuxBitrate], formatBitrate(stats.demuxBitrate));
    setRowValue(m_values[Dropped], QString::number(stats.lostPictures));
    setRowValue(m_values[Displayed], QString::number(stats.displayedPictures));
    setRowValue(m_values[LostAudio], QString::number(stats.lostAudioBuffers));
    setRowValue(m_values[Health],
                tr("%1 corr · %2 disc").arg(stats.demuxCorrupted).arg(stats.demuxDiscontinuity));
    setRowValue(m_values[Decoded], tr("v %1 / a %2").arg(stats.decodedVideo).arg(stats.decodedAudio));
    setRowValue(m_values[DataRead], humanizeBytes(stats.readBytes));
}

void StreamInfoOverlay::updatePlaybackStatus(int status)
{
    m_playbackStatus = status;
    applyStatusLabelStyle();
}

// The value is remembered in any state but becomes visible only while the status is Buffering.
void StreamInfoOverlay::updateBufferPercent(float percent)
{
    m_statusBufferPercent = percent;
    applyStatusLabelStyle();
}

// Some values contain translated words, such as the mode, the channel count and the stream health,
// so they are written again from the stored state and not just the names. The checks skip parts
// that were never set or have been cleared, which leaves their dashes in place.
void StreamInfoOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Stream Info"));
    m_overline->setText(tr("SOURCE URL"));
    // Must keep the order of Row, because the names are matched to the labels by index alone.
    const QString names[18] = {
        tr("Stream type"),
        tr("Title"),
        tr("Resolution"),
        tr("Aspect ratio"),
        tr("Frame rate"),
        tr("Video codec"),
        tr("Audio codec"),
        tr("Channels"),
        tr("Sample rate"),
        tr("Input bitrate"),
        tr("Demux bitrate"),
        tr("Buffer"),
        tr("Dropped frames"),
        tr("Displayed frames"),
        tr("Lost audio buffers"),
        tr("Stream health"),
        tr("Decoded"),
        tr("Data read"),
    };
    for (int i = 0; i < 18; ++i)
        m_names[i]->setText(names[i]);
    applyStatusLabelStyle();
    if (m_mode != Unset) {
        setRowValue(m_values[StreamType], modeText(m_mode));
        setRowValue(m_values[Title], m_title);
    }
    if (!m_tracks.isEmpty())
        updateTracks(m_tracks);
    if (m_stats.valid)
        updateStats(m_stats);
}

void StreamInfoOverlay::showOverlay()
{
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Runs after show(), when the viewport has its real width.
    syncContentLayout();
}

void StreamInfoOverlay::syncContentLayout()
{
    if (!m_scroll || !m_content)
        return;
    // Takes the viewport's width, which already leaves out a visible scroll bar, and gives both
    // columns the same share: 525 px gives 250 each. The lower bounds keep the widths valid while
    // the viewport is still tiny.
    const int v = std::max(1, m_scroll->viewport()->width());
    m_content->setFixedWidth(v);
    const int c = std::max(0, (v - 25) / 2);
    m_leftColumn->setFixedWidth(c);
    m_rightColumn->setFixedWidth(c);
    m_content->updateGeometry();
    // Measures the status text again, so its reserved width also follows a font changed by
    // onMetricsChanged.
    applyStatusLabelStyle();
}

void StreamInfoOverlay::fitToContainer(const QSize &area)
{
    const int W = std::max(1, area.width());
    const int H = std::max(1, area.height());
    // Lifts the limits set by the previous call. Otherwise the old fixed sizes would restrict
    // adjustSize below.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // At scale 1 the card takes 94 % of the area, kept between 520 and 600 but never wider than
    // the area: 1000 gives 600, 580 gives 545 and 400 gives 400.
    const int width = std::min(W, std::clamp(static_cast<int>(0.94 * W), roundPx(520 * scale()),
                                             std::max(roundPx(520 * scale()), roundPx(600 * scale()))));
    setFixedWidth(width);
    m_content->setMinimumSize(0, 0);
    m_content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_scroll->setMinimumHeight(0);
    m_scroll->setMaximumHeight(QWIDGETSIZE_MAX);
    m_scroll->updateGeometry();
    adjustSize();
    updateGeometry();
    // Read only after the width is fixed and the limits are lifted, so it reflects the full height
    // of the rows.
    const QSize hint = sizeHint();
    const int avail = std::max(area.height(), 25) - 24;
    // At scale 1 the height stays between 294 and 320: an area 340 px high leaves 316, and one of
    // 300 leaves 276, which is raised to 294.
    const int h = std::clamp(avail, roundPx(294 * scale()), roundPx(320 * scale()));
    // If the rows need more height than that, the card covers the whole area instead, and
    // paintEvent then fills it as a plain surface.
    if (h < hint.height()) {
        m_coversContainer = true;
        setFixedSize(W, H);
    } else {
        m_coversContainer = false;
        setFixedSize(width, h);
    }
    syncContentLayout();
    updateGeometry();
    update();
}

// Only the fonts change here. The card's size also depends on the scale but is worked out in
// fitToContainer.
void StreamInfoOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    for (int i = 0; i < 18; ++i) {
        m_names[i]->setFont(scaledFont(ui::type::bodySmall()));
        m_values[i]->setFont(scaledFont(ui::type::labelMedium()));
    }
    m_titleLabel->setFont(scaledFont(ui::type::titleSmall()));
    m_overline->setFont(scaledFont(ui::type::overline()));
    m_statusLabel->setFont(scaledFont(ui::type::labelSmall()));
    m_urlField->setFont(scaledFont(ui::type::bodySmall()));
    update();
}

void StreamInfoOverlay::paintEvent(QPaintEvent *)
{
    if (m_coversContainer) {
        QPainter p(this);
        QColor fill = tok::c(tok::shade());
        fill.setAlpha(224);
        p.fillRect(rect(), fill);
        return;
    }
    paintCard(224, 58);
}

void StreamInfoOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncContentLayout();
}

// Column is 0 or 1 and row 0 to 8, which the caller must respect as nothing is checked here; (1,
// 2) reads index 11, the Buffer row. The result is the full text, even when the label shows it
// shortened.
QString StreamInfoOverlay::rowValue(int column, int row) const
{
    const ElidedValue *v = m_values[column * 9 + row];
    return v ? v->text() : QString();
}

// Returns a dash, not an empty string, when no address is set.
QString StreamInfoOverlay::urlText() const
{
    return m_urlField->text();
}

QString StreamInfoOverlay::statusText() const
{
    return m_statusLabel->text();
}

} // namespace player
