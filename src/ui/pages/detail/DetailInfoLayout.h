#pragma once

#include <QString>

class QImage;
class QLabel;
class QPixmap;
class QWidget;

namespace xui {

class Badge;
class FavoriteButton;
class RatingBadge;
class Text;
class WatchProgressChip;

namespace detail {

// The widgets of the facts block shared by the movie and the series layout:
// cover on the left; title with the favourite button, the rating / year /
// running-time row, genre, plot and credits on the right.
struct InfoLayoutWidgets
{
    QLabel *coverLabel = nullptr;
    Text *titleText = nullptr;
    FavoriteButton *favoriteButton = nullptr;
    QWidget *detailsBox = nullptr;
    QWidget *metaRow = nullptr;
    RatingBadge *ratingBadge = nullptr;
    Badge *yearBadge = nullptr;
    Badge *runningBadge = nullptr;
    WatchProgressChip *watchChip = nullptr; // only when asked for
    QWidget *genreRow = nullptr;
    Badge *genreBadge = nullptr;
    Text *plotText = nullptr;
    QWidget *creditsBox = nullptr;
    Text *directorText = nullptr;
    Text *castText = nullptr;
};

inline constexpr int kInfoCoverWidth = 148;
inline constexpr int kInfoCoverHeight = 222;

// Builds the block into `panel` (which gets the root layout). Object names are
// `namePrefix` followed by "Cover", "Info", "TitleRow", "Details",
// "MetaPrimary", "Genre", "Plot" and "Credits". Every row starts hidden.
InfoLayoutWidgets buildInfoLayout(QWidget *panel, const QString &namePrefix, bool withWatchChip);

// Fits the genre badge's text to the panel width (elided beyond it) and puts
// the full genre in its tooltip.
void layoutGenreBadge(Badge *badge, const QString &genre, int panelWidth);

// Wraps the plot to the room beside the cover and fixes the label's height to
// the wrapped lines. Returns that height, or 0 when nothing was wrapped.
int layoutPlotText(Text *plotText, const QString &plot, int panelWidth);

// The cover image rounded and fitted to the cover box.
QPixmap roundedCover(const QImage &image, qreal devicePixelRatio);

} // namespace detail
} // namespace xui
