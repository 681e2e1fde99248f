#pragma once

#include "xtreamcodes/records/SeriesInfo.h"

#include <QString>

// The short texts of the detail pages: running times, resolution tag, bit
// rate, an episode's meta line, the episode badge, default titles and season
// labels. Stateless; every text is translated in the context "xui::detail", so
// callers only ask again after a language change.
namespace xui::detail {

// Empty below 1 s; "%1h %2m" (minutes padded to two digits) from one hour on;
// otherwise "%1m".
QString formatDurationSeconds(int seconds);
QString formatMinutes(int minutes);
// "4K" from 2000, "1080p" from 1000, "720p" from 700, "480p" from 450, else "%1p".
QString formatVideoHeightTag(int height);
QString formatBitrate(int kbps);
// Running time, resolution, year and bit rate that apply, joined by "  ·  ".
QString buildEpisodeMeta(const xtreamcodes::Episode &episode);
QString episodeBadgeText(int number);
QString defaultEpisodeTitle(int number);
QString defaultUntitledTitle();
// The trimmed name, or "Season %1" when it is blank.
QString seasonDisplayLabel(int number, const QString &name);

// A tooltip that shows outside text as it is written: tooltips would read
// markup in it, so the text is escaped inside an explicit rich-text frame.
QString plainToolTip(const QString &text);

} // namespace xui::detail
