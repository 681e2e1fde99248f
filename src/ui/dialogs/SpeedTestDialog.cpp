/*
 * Runs a speed test from a dialog and shows it on a gauge, a status line and four result tiles.
 * The start button leads to startTest, and net::SpeedTest then drives the display through its
 * signals: a phase change sets text and colour, readings move the gauge, and completed phases fill
 * the tiles. A run ends in onFinished, onFailed or cancelTest. m_outcome and m_phase record where
 * the run stands, so that retranslateUi can rebuild the texts in another language at any moment;
 * each handler that changes the state must keep them in step with what it shows.
 */
#include "ui/dialogs/SpeedTestDialog.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogFooter.h"
#include "kit/layers/DialogHeader.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"
#include "ui/dialogs/SpeedGauge.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace xui {

namespace {

// These are the readings that fill the dial: 50 ms of ping and 250 Mbps both reach a quarter of
// it. Larger readings leave the arc full, as the gauge limits the fraction.
constexpr double kPingScaleMs = 200.0;
constexpr double kSpeedScaleMbps = 1000.0;

// A speed with one decimal below 100 and none from 100 on.
QString speedText(double mbps)
{
    // The choice is made before rounding, so 99.97 prints as "100.0" and 100.4 as "100". Unlike
    // the gauge, a zero result prints "0.0" and not a dash, which in a tile means not measured.
    return mbps < 100.0 ? QString::number(mbps, 'f', 1) : QString::number(mbps, 'f', 0);
}

QColor dangerColor()
{
    // Read from the current theme on each call, so the stop button's style function gets the new
    // colour whenever it runs again.
    return kit::color(theme::roles()->danger);
}

} // namespace

SpeedTestDialog::SpeedTestDialog(QWidget *parent)
    : LayerWidget(parent)
    , m_test(new net::SpeedTest(this))
{
    buildUi();
    connect(m_test, &net::SpeedTest::phaseChanged, this, &SpeedTestDialog::onPhaseChanged);
    connect(m_test, &net::SpeedTest::phaseCompleted, this, &SpeedTestDialog::onPhaseCompleted);
    connect(m_test, &net::SpeedTest::reading, this, &SpeedTestDialog::onReading);
    // The progress fraction is not shown: the dial already moves with every reading.
    connect(m_test, &net::SpeedTest::finished, this, &SpeedTestDialog::onFinished);
    connect(m_test, &net::SpeedTest::failed, this, &SpeedTestDialog::onFailed);
    // Closing counts as a cancel even when no test is running. It also clears finished results, so
    // a dialog shown again starts out ready.
    connect(this, &LayerWidget::finished, this, &SpeedTestDialog::cancelTest);
}

QString SpeedTestDialog::serverText()
{
    const QString host = net::SpeedTest::endpoint().host();
    // An empty result makes showServerLine hide the line.
    return host.isEmpty() ? QString() : tr("Server: %1").arg(host);
}

void SpeedTestDialog::buildUi()
{
    setObjectName(QStringLiteral("SpeedTestDialog"));
    setWindowTitle(tr("Speed test"));
    setMinimumWidth(480);
    setMaximumWidth(540);
    theme::applyThemedStyleSheet(this, [] {
        const theme::Theme *t = theme::roles();
        // The style finds the footer by this name, so it must match the object name given to
        // m_footer below.
        return xui::dialogFooterStyleSheet(QStringLiteral("SpeedTestFooter"), kit::qss(t->bgApp),
                                           theme::border::defaultBd());
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/gauge.svg"));
    m_header->setTitle(tr("Speed test"));
    dragHandle = m_header;
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(16);

    m_gauge = new SpeedGauge(body);
    m_gauge->setFixedHeight(220);
    m_gauge->setMinimumWidth(224);
    bodyLayout->addWidget(m_gauge, 0, Qt::AlignHCenter);

    m_status = new Text(tr("Ready when you are"), Text::Variant::TitleMedium, Text::Tone::Primary, body);
    m_status->setAlignment(Qt::AlignHCenter);
    bodyLayout->addWidget(m_status);

    // Starts empty; showServerLine fills it with the server's host or with the reason of a
    // failure.
    m_server = new Text(QString(), Text::Variant::Caption, Text::Tone::Tertiary, body);
    m_server->setAlignment(Qt::AlignHCenter);
    m_server->setWordWrap(true);
    bodyLayout->addWidget(m_server);

    bodyLayout->addSpacing(4);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    // The equal stretch of 1 keeps the four tiles the same width whatever their numbers.
    tiles->addWidget(makeResultTile(&m_downloadCaption, &m_downloadValue, &m_downloadUnit), 1);
    tiles->addWidget(makeResultTile(&m_uploadCaption, &m_uploadValue, &m_uploadUnit), 1);
    tiles->addWidget(makeResultTile(&m_pingCaption, &m_pingValue, &m_pingUnit), 1);
    tiles->addWidget(makeResultTile(&m_jitterCaption, &m_jitterValue, &m_jitterUnit), 1);
    bodyLayout->addLayout(tiles);
    root->addWidget(body);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("SpeedTestFooter"));
    m_footer->setAttribute(Qt::WA_StyledBackground);
    m_footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(m_footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch();

    m_startButton = new Button(tr("Start test"), Button::Variant::Filled, Button::Size::Medium, m_footer);
    connect(m_startButton, &QPushButton::clicked, this, &SpeedTestDialog::startTest);
    footerLayout->addWidget(m_startButton);

    m_stopButton = new QPushButton(tr("Stop test"), m_footer);
    m_stopButton->setCursor(Qt::PointingHandCursor);
    m_stopButton->setFocusPolicy(Qt::NoFocus);
    m_stopButton->setMinimumHeight(36);
    m_stopButton->setFont(ui::type::labelLarge());
    // Start and stop share one place in the footer, and setRunning shows one or the other. The
    // dialog opens with start visible.
    m_stopButton->hide();
    theme::applyThemedStyleSheet(m_stopButton, [] {
        const QColor danger = dangerColor();
        return QStringLiteral("QPushButton {  background: %1; color: %2; border: none;  border-radius: %3px; "
                              "padding: 0 %4px;}QPushButton:hover   { background: %5; }QPushButton:pressed { "
                              "background: %6; }")
            .arg(danger.name(), kit::qss(theme::roles()->textOnAccent))
            .arg(8)
            .arg(16)
            .arg(danger.darker(112).name(), danger.darker(125).name());
    });
    connect(m_stopButton, &QPushButton::clicked, this, &SpeedTestDialog::cancelTest);
    footerLayout->addWidget(m_stopButton);
    root->addWidget(m_footer);

    // The tiles come out of makeResultTile without captions, which retranslateUi fills in. The
    // same two functions serve later resets and language changes, so first display and later ones
    // agree.
    resetUi();
    retranslateUi();
    // Kept for the life of the window, so it follows a language change while
    // open or hidden.
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Rebuilds the texts from m_outcome and m_phase and never from what is on screen. Numbers in the
// tiles are left as they are, so a language change during or after a test loses no result.
void SpeedTestDialog::retranslateUi()
{
    setWindowTitle(tr("Speed test"));
    m_header->setTitle(tr("Speed test"));
    m_downloadCaption->setText(tr("DOWNLOAD"));
    m_uploadCaption->setText(tr("UPLOAD"));
    m_pingCaption->setText(tr("PING"));
    m_jitterCaption->setText(tr("JITTER"));
    m_stopButton->setText(tr("Stop test"));
    // An empty unit marks a tile without a result. Filling it here would put "ms" under a dash.
    for (Text *unit : {m_pingUnit, m_jitterUnit})
        if (!unit->text().isEmpty())
            unit->setText(tr("ms"));
    for (Text *unit : {m_downloadUnit, m_uploadUnit})
        if (!unit->text().isEmpty())
            unit->setText(tr("Mbps"));
    switch (m_outcome) {
    case Outcome::Ready:
        m_status->setText(tr("Ready when you are"));
        m_startButton->setText(tr("Start test"));
        break;
    case Outcome::Running:
        m_startButton->setText(tr("Start test"));
        // Between the click on start and the first phase none of these match, and the status text
        // stays as it was until onPhaseChanged writes it.
        if (m_phase == net::SpeedTest::Ping)
            m_status->setText(tr("Measuring latency…"));
        else if (m_phase == net::SpeedTest::Download)
            m_status->setText(tr("Testing download…"));
        else if (m_phase == net::SpeedTest::Upload)
            m_status->setText(tr("Testing upload…"));
        break;
    case Outcome::Done:
        m_status->setText(tr("Done"));
        m_startButton->setText(tr("Test again"));
        break;
    case Outcome::Failed:
        // The server line then holds the failure's own reason.
        m_status->setText(tr("Test failed"));
        m_startButton->setText(tr("Try again"));
        break;
    }
    if (m_outcome != Outcome::Failed)
        showServerLine(serverText(), false);
}

// Hands the three texts back through the pointers, which must not be null, and returns the card
// that owns them. The caller has to put the card into a layout.
QWidget *SpeedTestDialog::makeResultTile(Text **caption, Text **value, Text **unit)
{
    QFrame *card = makeCard(this, nullptr, theme::surface::sunken, theme::border::defaultBd, 8);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(2);
    auto *captionText = new Text(QString(), Text::Variant::Overline, Text::Tone::Tertiary, card);
    *caption = captionText;
    *value = new Text(QStringLiteral("—"), Text::Variant::HeadlineSmall, Text::Tone::Primary, card);
    *unit = new Text(QString(), Text::Variant::Caption, Text::Tone::Secondary, card);
    for (Text *text : {captionText, *value, *unit}) {
        text->setAlignment(Qt::AlignHCenter);
        layout->addWidget(text);
    }
    return card;
}

// Clears results, server line and gauge, but leaves the status text, the buttons and m_outcome
// alone; startTest and cancelTest set those themselves.
void SpeedTestDialog::resetUi()
{
    for (Text *value : {m_downloadValue, m_uploadValue, m_pingValue, m_jitterValue})
        value->setText(QStringLiteral("—"));
    for (Text *unit : {m_downloadUnit, m_uploadUnit, m_pingUnit, m_jitterUnit})
        unit->clear();
    // This also takes away the danger colour and the reason that a failed run left in the line.
    showServerLine(serverText(), false);
    m_gauge->reset();
}

void SpeedTestDialog::showServerLine(const QString &text, bool failure)
{
    m_server->setTone(failure ? Text::Tone::Danger : Text::Tone::Tertiary);
    m_server->setText(text);
    // A hidden widget takes no room in the layout, so an empty line leaves no gap above the tiles.
    m_server->setVisible(!text.isEmpty());
}

void SpeedTestDialog::setRunning(bool running)
{
    m_startButton->setVisible(!running);
    m_stopButton->setVisible(running);
}

void SpeedTestDialog::startTest()
{
    qCInfo(lcNetwork) << "speed test starting";
    resetUi();
    // The state is complete before start() is called. If the test reports a failure from inside
    // that call, onFailed has the last word and is not overwritten with the running state.
    m_outcome = Outcome::Running;
    setRunning(true);
    m_test->start();
}

// Serves both the stop button and the closing of the dialog, and may run with no test active. The
// fields and texts are set after cancel(), so they also override whatever a signal sent during
// that call has changed.
void SpeedTestDialog::cancelTest()
{
    qCInfo(lcNetwork) << "speed test cancelled";
    m_test->cancel();
    // A phase left over from this run would make retranslateUi name it at the start of the next
    // one, before the first onPhaseChanged.
    m_phase = net::SpeedTest::Idle;
    m_outcome = Outcome::Ready;
    resetUi();
    m_status->setText(tr("Ready when you are"));
    m_startButton->setText(tr("Start test"));
    setRunning(false);
}

void SpeedTestDialog::onPhaseChanged(net::SpeedTest::Phase phase)
{
    // Stored before anything else because onReading picks its scale and unit by it. A reading is
    // therefore shown correctly only if its phase was announced first.
    m_phase = phase;
    const theme::Theme *t = theme::roles();
    switch (phase) {
    case net::SpeedTest::Ping:
        m_status->setText(tr("Measuring latency…"));
        m_gauge->setAccent(kit::color(t->info));
        break;
    case net::SpeedTest::Download:
        m_status->setText(tr("Testing download…"));
        m_gauge->setAccent(kit::color(kit::accent()));
        break;
    case net::SpeedTest::Upload:
        m_status->setText(tr("Testing upload…"));
        m_gauge->setAccent(kit::color(t->success));
        break;
    default:
        break;
    }
    if (phase != net::SpeedTest::Idle && phase != net::SpeedTest::Finished)
        setRunning(true);
    // Each phase starts from an empty dial, so a ping of 40 does not glide into a speed. The reset
    // also removes a check mark, which means that the last phase change has to come before
    // onFinished.
    m_gauge->reset();
}

// Every phase other than ping is treated as a speed. With value 30, ping fills 0.15 of the dial
// and a download 0.03.
void SpeedTestDialog::onReading(double value)
{
    if (m_phase == net::SpeedTest::Ping)
        m_gauge->setReading(value, value / kPingScaleMs, tr("ms"));
    else
        m_gauge->setReading(value, value / kSpeedScaleMbps, tr("Mbps"));
}

// Fills a tile as soon as its phase ends, while later phases still run. Ping and jitter come from
// the same phase and are rounded to whole milliseconds, so 12.6 reads "13". The upload has no
// branch here: its tile is written in onFinished.
void SpeedTestDialog::onPhaseCompleted(net::SpeedTest::Phase phase, const net::SpeedTest::Result &result)
{
    if (phase == net::SpeedTest::Ping) {
        m_pingValue->setText(QString::number(result.pingMs, 'f', 0));
        m_pingUnit->setText(tr("ms"));
        m_jitterValue->setText(QString::number(result.jitterMs, 'f', 0));
        m_jitterUnit->setText(tr("ms"));
    } else if (phase == net::SpeedTest::Download) {
        m_downloadValue->setText(speedText(result.downloadMbps));
        m_downloadUnit->setText(tr("Mbps"));
    }
}

void SpeedTestDialog::onFinished(const net::SpeedTest::Result &result)
{
    qCInfo(lcNetwork).noquote() << QStringLiteral(
                                       "speed test complete download=%1Mbps upload=%2Mbps ping=%3ms")
                                       .arg(result.downloadMbps)
                                       .arg(result.uploadMbps)
                                       .arg(result.pingMs);
    // With the outcome set to Done, a language change keeps "Done" and "Test again" in place of
    // the last phase's text.
    m_outcome = Outcome::Done;
    m_startButton->setText(tr("Test again"));
    setRunning(false);
    m_status->setText(tr("Done"));
    m_uploadValue->setText(speedText(result.uploadMbps));
    m_uploadUnit->setText(tr("Mbps"));
    // This replaces the gauge's accent with the success colour; the next run's first measuring
    // phase sets its own colour again.
    m_gauge->showDone(kit::color(theme::roles()->success));
}

void SpeedTestDialog::onFailed(const QString &reason)
{
    qCWarning(lcNetwork).noquote() << QStringLiteral("speed test failed reason=%1").arg(reason);
    // The outcome also protects the reason shown below: retranslateUi leaves the server line alone
    // only while it is Failed.
    m_outcome = Outcome::Failed;
    m_startButton->setText(tr("Try again"));
    setRunning(false);
    m_status->setText(tr("Test failed"));
    // Only the gauge is cleared. Tiles filled by phases that did complete keep their numbers until
    // the next start or until the dialog closes.
    m_gauge->reset();
    showServerLine(reason, true);
}

} // namespace xui
