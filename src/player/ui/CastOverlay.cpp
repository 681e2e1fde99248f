/*
 * Shows a card that lists cast devices by name, or a spinner with a hint while none are known. The
 * card finds nothing itself: setDevices() and setConnectedDevice() hand in the state, and clicks
 * on a row go out as deviceSelected() or disconnectRequested(). Changes to that state, the
 * language, the theme or the scale end in rebuildList(), which throws the rows away and builds
 * them again, so rows bake in their colours, sizes and connected state instead of updating. A
 * single-shot timer, started when the card is shown, switches the waiting text to a longer hint.
 */
#include "player/ui/CastOverlay.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

namespace {

// Object name given to every device row; rows() uses it to pick them out of the list layout.
const char *const kDeviceRowName = "CastDeviceRow";

QString labelQss(const QString &color)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

QString rgbaText(const QColor &color, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(alpha, 'f', 3));
}

// Width is 34 % of the area, held between 300 and 400 px times the scale; height grows from 260 to
// 320 px by 0.13 px per pixel of area above 560. At scale 1, an area of 1000 x 700 gives 340 x
// 278. The outer minimum comes last, so a small area wins over the lower bounds.
QSize castCardSize(const QSize &area, double scale)
{
    const int W = std::max(1, area.width());
    const int width = std::min(W, std::clamp(static_cast<int>(0.34 * W), roundPx(300 * scale),
                                             std::max(roundPx(300 * scale), roundPx(400 * scale))));
    const int H = std::max(1, area.height());
    const int lo = roundPx(260 * scale);
    const int hi = roundPx(320 * scale);
    const int height = std::min(H, std::clamp(lo + static_cast<int>((H - 560) * 0.13), lo, hi));
    return {width, height};
}

CastOverlay::CastOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("CastOverlay"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 14, 16, 14);
    root->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(ui::type::titleSmall());
    theme::applyThemedStyleSheet(m_titleLabel, &overlay::titleLabelQss);
    header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    m_spinner = new xui::Spinner(this, 16);
    m_spinner->setArcColor(withAlpha(tok::c(tok::icon()), 150));
    m_spinner->setRotatePeriod(2200);
    header->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_closeButton = makeCloseButton(26);
    header->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    root->addLayout(header);

    // Created without a parent: QScrollArea takes ownership in setWidget().
    m_listContainer = new QWidget;
    m_listContainer->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_listContainer);
    m_listLayout->setContentsMargins(0, 4, 0, 0);
    m_listLayout->setSpacing(2);
    m_listLayout->addStretch(1);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_listContainer);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::applyThemedStyleSheet(m_scroll, &overlay::scrollAreaQss);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    root->addWidget(m_scroll, 1);

    m_emptyLabel = new QLabel(m_listContainer);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setFont(ui::type::bodySmall());
    theme::applyThemedStyleSheet(m_emptyLabel, &overlay::emptyLabelQss);
    m_emptyLabel->hide();

    m_hintTimer = new QTimer(this);
    m_hintTimer->setSingleShot(true);
    m_hintTimer->setInterval(6000);
    connect(m_hintTimer, &QTimer::timeout, this, [this] {
        m_searchingLong = true;
        rebuildList();
    });
    // Sets the first texts and builds the first list, so it has to come after the labels, the
    // spinner and the list layout exist.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    theme::connectAppearance(this, [this] { rebuildList(); });
    hide();
}

void CastOverlay::retranslateUi()
{
    m_titleLabel->setText(tr("Cast to TV"));
    rebuildList();
}

void CastOverlay::rebuildList()
{
    if (!m_listLayout || !m_listContainer)
        return;
    ++m_rebuilds;
    // takeAt() hands over the layout item, which is deleted here, but not its widget. Rows go
    // through deleteLater() because a rebuild can be started by a click on one of them, whose
    // signal is still running. The empty label is spared: it is one widget reused by later
    // rebuilds.
    while (QLayoutItem *item = m_listLayout->takeAt(0)) {
        if (QWidget *w = item->widget(); w && w != m_emptyLabel)
            w->deleteLater();
        delete item;
    }
    if (!m_devices.isEmpty()) {
        m_spinner->stop();
        m_spinner->hide();
        m_emptyLabel->hide();
        // The connection is matched by name: two devices with the same name both show as
        // connected, and a connected name that is not in the list gets no row.
        for (const QString &name : std::as_const(m_devices))
            m_listLayout->addWidget(makeDeviceRow(name, name == m_connectedDevice));
        m_listLayout->addStretch(1);
        return;
    }
    m_spinner->start();
    m_spinner->show();
    m_emptyLabel->setText(
        m_searchingLong ? tr("Still searching. Make sure your TV and this device are on the same network.")
                        : tr("Searching for cast devices..."));
    m_listLayout->addWidget(m_emptyLabel, 0, Qt::AlignHCenter);
    m_emptyLabel->show();
    m_listLayout->addStretch(1);
}

QPushButton *CastOverlay::makeDeviceRow(const QString &name, bool connected)
{
    const double s = scale();
    const QColor accent = tok::accent();
    auto *row = new QPushButton(m_listContainer);
    row->setObjectName(QLatin1String(kDeviceRowName));
    row->setProperty("deviceName", name);
    row->setProperty("connected", connected);
    row->setCursor(Qt::PointingHandCursor);
    row->setFocusPolicy(Qt::NoFocus);
    row->setMinimumHeight(roundPx(40 * s));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 10, 4);
    layout->setSpacing(8);

    auto *icon = new QLabel(row);
    icon->setFixedWidth(roundPx(22 * s));
    icon->setAlignment(Qt::AlignCenter);
    const int is = roundPx(16 * s);
    icon->setPixmap(svg::tinted(QStringLiteral(":/icons/cast.svg"),
                                connected ? accent : withAlpha(tok::c(tok::icon()), 178), QSize(is, is)));
    layout->addWidget(icon, 0, Qt::AlignVCenter);

    auto *label = new QLabel(name, row);
    // The name is passed in from elsewhere, and QLabel would otherwise guess the format and render
    // one that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::type::scaled(ui::type::labelMedium(), s));
    label->setStyleSheet(labelQss(connected ? tok::textPrimary() : tok::textSecondary()));
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addStretch(1);

    if (connected) {
        auto *caption = new QLabel(tr("Connected"), row);
        caption->setFont(ui::type::scaled(ui::type::captionSmall(), s));
        caption->setStyleSheet(labelQss(tok::textCaption()));
        layout->addWidget(caption, 0, Qt::AlignVCenter);
        const int k = roundPx(18 * s);
        auto *badge = new QLabel(row);
        badge->setFixedSize(k, k);
        badge->setAlignment(Qt::AlignCenter);
        const int cs = roundPx(11 * s);
        badge->setPixmap(
            svg::tinted(QStringLiteral(":/icons/check.svg"), tok::c(tok::textOnAccent()), QSize(cs, cs)));
        // Half the side as radius turns the square into a disc: 18 px gives 9 px.
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
                                 .arg(accent.name(QColor::HexRgb))
                                 .arg(k / 2));
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        row->setStyleSheet(QStringLiteral("QPushButton {  background: %1; border: none; border-radius: %3px; "
                                          "text-align: left;}QPushButton:hover { background: %2; }")
                               .arg(rgbaText(accent, 0.16), rgbaText(accent, 0.22))
                               .arg(8));
    } else {
        row->setStyleSheet(
            QStringLiteral("QPushButton {  background: transparent; border: none; border-radius: "
                           "%1px; text-align: left;}QPushButton:hover { background: %2; }")
                .arg(8)
                .arg(tok::hoverFill()));
    }
    // The name and state are captured as copies when the row is built; they stay right because
    // setDevices() and a changed setConnectedDevice() replace the rows.
    connect(row, &QPushButton::clicked, this, [this, name, connected] {
        if (connected) {
            qCDebug(lcPlayer).noquote()
                << QStringLiteral("cast disconnect name=%1").arg(util::logValue(name));
            emit disconnectRequested();
        } else {
            qCDebug(lcPlayer).noquote()
                << QStringLiteral("cast device selected name=%1").arg(util::logValue(name));
            emit deviceSelected(name);
        }
    });
    return row;
}

// Reads the layout, not the widget tree, so rows already taken out and waiting for deletion do not
// appear. The stretch has no widget and fails the cast.
QList<QPushButton *> CastOverlay::rows() const
{
    QList<QPushButton *> out;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        auto *b = qobject_cast<QPushButton *>(m_listLayout->itemAt(i)->widget());
        if (b && b->objectName() == QLatin1String(kDeviceRowName))
            out.append(b);
    }
    return out;
}

void CastOverlay::setDevices(const QList<QString> &names)
{
    m_devices = names;
    qCDebug(lcPlayer).noquote() << QStringLiteral("cast devices discovered count=%1").arg(names.size());
    rebuildList();
}

void CastOverlay::setConnectedDevice(const QString &name)
{
    if (name == m_connectedDevice)
        return;
    m_connectedDevice = name;
    rebuildList();
}

void CastOverlay::showOverlay()
{
    rebuildList();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CastOverlay::onShown()
{
    // Each showing starts with the short text again and a fresh 6 s wait; the rebuild comes after
    // the reset so that the text follows it.
    m_searchingLong = false;
    m_hintTimer->start();
    rebuildList();
}

void CastOverlay::onHidden()
{
    m_hintTimer->stop();
    m_spinner->stop();
}

void CastOverlay::fitToContainer(const QSize &area)
{
    const QSize size = castCardSize(area, scale());
    // Drops the limits of the previous fit first, as setFixedSize() left minimum and maximum equal
    // to the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(size.width());
    // Leaves 66 scaled px for the rest of the card, but at least 80 for the list: a 278 px card at
    // scale 1 gives 212.
    m_scroll->setMinimumHeight(std::max(size.height() - scaledPx(66), scaledPx(80)));
    setFixedSize(size);
    updateGeometry();
    update();
}

void CastOverlay::onMetricsChanged()
{
    // The base class runs before anything here reads the scale. The rows are rebuilt, not
    // adjusted, since their pixmaps, fonts and heights are fixed when they are made.
    OverlayCard::onMetricsChanged();
    m_titleLabel->setFont(scaledFont(ui::type::titleSmall()));
    m_emptyLabel->setFont(scaledFont(ui::type::bodySmall()));
    rebuildList();
}

void CastOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
