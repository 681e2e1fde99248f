/*
 * Turns the delays stored for the current stream and the player's rate into up to three badges.
 * Delays come from the shared delay store under the stream's key, while the rate is kept here from
 * the player's signal. A change of either, or of the stream, leads to refresh(), which sets each
 * badge's visibility and text anew.
 */
#include "player/ui/PlaybackBadgeRow.h"

#include "engine/config/TrackDelayStore.h"
#include "kit/fonts/TypeScale.h"
#include "kit/widgets/Badge.h"
#include "player/ui/Player.h"

#include <QHBoxLayout>

#include <cmath>

namespace player {

// Only the plus sign is added by hand, since a negative number brings its own minus: 250 gives
// "+250 ms" and -250 gives "-250 ms".
QString PlaybackBadgeRow::audioDelayText(int ms)
{
    return tr("%1%2 ms").arg(ms > 0 ? QStringLiteral("+") : QString()).arg(ms);
}

QString PlaybackBadgeRow::subtitleDelayText(int ms)
{
    // Whole seconds are shown without a decimal, others rounded to one: 2000 gives "2" and 1500
    // gives "1.5".
    const QString seconds =
        ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
    return tr("%1%2 s").arg(ms > 0 ? QStringLiteral("+") : QString(), seconds);
}

QString PlaybackBadgeRow::rateText(float rate)
{
    // The tolerance absorbs float error around 1.0. Other rates keep three significant digits and
    // at least one decimal, so 1.25 stays "1.25" and 2 becomes "2.0" before the multiplication
    // sign.
    if (std::abs(rate - 1.0f) <= 0.001f)
        return QString();
    QString text = QString::number(static_cast<double>(rate), 'g', 3);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text + QChar(0x00D7);
}

PlaybackBadgeRow::PlaybackBadgeRow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch(1);
    // Each entry holds the address of a member pointer, so the loop can create the badge and store
    // it in its member.
    const std::pair<xui::Badge **, std::pair<const char *, xui::Badge::Variant>> badges[] = {
        {&m_audio, {":/icons/volume-2.svg", xui::Badge::Variant::Info}},
        {&m_subtitle, {":/icons/captions.svg", xui::Badge::Variant::Success}},
        {&m_rate, {":/icons/gauge.svg", xui::Badge::Variant::AccentSoft}},
    };
    for (const auto &[slot, look] : badges) {
        *slot = new xui::Badge(QString(), look.second, this);
        (*slot)->setIcon(QString::fromLatin1(look.first));
        layout->addWidget(*slot, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    // A sample badge with an icon gives the height, so the row does not collapse when its badges
    // are hidden.
    const QSizeF content = xui::Badge::contentSize(QStringLiteral("0"), xui::Badge::Variant::Contrast,
                                                   ui::type::labelSmall(), true);
    setFixedHeight(static_cast<int>(std::ceil(content.height())));
    connect(&TrackDelayStore::instance(), &TrackDelayStore::changed, this, [this](const QString &key) {
        // The store serves all streams; changes under another key do not concern this row.
        if (m_player && key == streamKey())
            refresh();
    });
    refresh();
}

void PlaybackBadgeRow::attachPlayer(Player *player)
{
    if (!player)
        return;
    m_player = player;
    // The signal reports later changes only, so the present rate has to be read here.
    m_shownRate = player->rate();
    connect(player, &Player::playbackRateChanged, this, [this](float rate) {
        m_shownRate = rate;
        refresh();
    });
    connect(player, &Player::streamKeyChanged, this, [this] { refresh(); });
    refresh();
}

QString PlaybackBadgeRow::streamKey() const
{
    return m_player ? m_player->context().url : QString();
}

void PlaybackBadgeRow::refresh()
{
    const QString key = streamKey();
    const TrackDelayStore &store = TrackDelayStore::instance();
    const int audio = store.audioMs(key);
    const int subtitle = store.subtitleMs(key);
    m_audio->setVisible(audio != 0);
    if (audio != 0)
        m_audio->setText(audioDelayText(audio));
    m_subtitle->setVisible(subtitle != 0);
    if (subtitle != 0)
        m_subtitle->setText(subtitleDelayText(subtitle));
    const QString rate = rateText(m_shownRate);
    m_rate->setVisible(!rate.isEmpty());
    if (!rate.isEmpty())
        m_rate->setText(rate);
}

} // namespace player
