/*
 * Builds the cover-and-facts block into a panel and later fits its texts to the panel's width.
 * buildInfoLayout creates the root layout and lets small helpers fill an InfoLayoutWidgets struct,
 * which hands the caller plain pointers to widgets owned by their Qt parents. The widgets start
 * without content, so the caller sets texts and shows what it has data for. The layout functions
 * keep no state: they take the full text and the panel width, and have to be called again when
 * either changes.
 */
#include "ui/pages/detail/DetailInfoLayout.h"

#include "kit/draw/ElideMultiline.h"
#include "kit/draw/LayoutBound.h"
#include "kit/draw/RoundedFit.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/WatchProgressChip.h"
#include "ui/pages/detail/DetailTexts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace xui::detail {

namespace {

QWidget *makeBox(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return w;
}

Badge *makeContrastBadge(const QString &icon, QWidget *parent)
{
    auto *b = new Badge(QString(), Badge::Variant::Contrast, parent);
    b->setIcon(icon);
    b->setFont(ui::type::labelMedium());
    return b;
}

// Returns the label, not the box around it. The fixed box holds the cover's place in the row even
// while the label has no picture, so the text column does not shift when one arrives.
QLabel *buildCover(QWidget *panel, const QString &name, QHBoxLayout *root)
{
    auto *coverBox = new QWidget(panel);
    coverBox->setObjectName(name);
    coverBox->setFixedSize(kInfoCoverWidth, kInfoCoverHeight);
    coverBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *label = new QLabel(coverBox);
    label->setGeometry(0, 0, kInfoCoverWidth, kInfoCoverHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    theme::applyThemedStyleSheet(label, [] { return QStringLiteral("QLabel { background: transparent; }"); });
    root->addWidget(coverBox, 0, Qt::AlignTop);
    return label;
}

QWidget *buildTitleRow(QWidget *column, const QString &name, InfoLayoutWidgets &w)
{
    auto *titleRow = makeBox(name, column);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->setAlignment(Qt::AlignTop);
    w.titleText = new Text(QString(), Text::Variant::HeadlineSmall, titleRow);
    w.titleText->setTextFormat(Qt::PlainText);
    w.titleText->setWordWrap(true);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Height-for-width lets a wrapped title ask for more height as the panel narrows; without it
    // the layout could cut off its lower lines.
    sp.setHeightForWidth(true);
    w.titleText->setSizePolicy(sp);
    w.titleText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleLayout->addWidget(w.titleText, 1);
    w.favoriteButton = new FavoriteButton(titleRow);
    w.favoriteButton->setIconOnly(true, 32, 18);
    // Hidden until the caller decides that the title can be a favourite; nothing in this block
    // shows it.
    w.favoriteButton->hide();
    titleLayout->addWidget(w.favoriteButton, 0, Qt::AlignTop);
    return titleRow;
}

void buildMetaRow(const QString &name, bool withWatchChip, InfoLayoutWidgets &w)
{
    // The parent is w.detailsBox, so buildInfoLayout must create that box before calling this
    // helper or the genre, plot and credits ones.
    w.metaRow = makeBox(name, w.detailsBox);
    auto *meta = new QHBoxLayout(w.metaRow);
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(8);
    meta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    w.ratingBadge = new RatingBadge(w.metaRow);
    w.ratingBadge->setFont(ui::type::labelMedium());
    w.yearBadge = makeContrastBadge(QStringLiteral(":/icons/calendar.svg"), w.metaRow);
    w.runningBadge = makeContrastBadge(QStringLiteral(":/icons/clock.svg"), w.metaRow);
    meta->addWidget(w.ratingBadge);
    meta->addWidget(w.yearBadge);
    meta->addWidget(w.runningBadge);
    // Without the chip w.watchChip stays null, so code shared by both layouts must check it before
    // use.
    if (withWatchChip) {
        w.watchChip = new WatchProgressChip(w.metaRow);
        w.watchChip->hide();
        meta->addWidget(w.watchChip);
    }
    // The stretch takes the spare width, so the badges keep their natural size at the left.
    meta->addStretch(1);
    w.metaRow->hide();
}

void buildGenreRow(const QString &name, InfoLayoutWidgets &w)
{
    w.genreRow = makeBox(name, w.detailsBox);
    auto *genre = new QHBoxLayout(w.genreRow);
    genre->setContentsMargins(0, 0, 0, 0);
    genre->setSpacing(0);
    genre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    w.genreBadge = makeContrastBadge(QStringLiteral(":/icons/film.svg"), w.genreRow);
    genre->addWidget(w.genreBadge);
    genre->addStretch(1);
    w.genreRow->hide();
}

void buildPlot(const QString &name, InfoLayoutWidgets &w)
{
    w.plotText = new Text(QString(), Text::Variant::BodyLarge, w.detailsBox);
    w.plotText->setObjectName(name);
    // Wrapping is off because layoutPlotText puts the line breaks into the text itself. With the
    // label wrapping as well, its line count could differ from the one the fixed height is based
    // on.
    w.plotText->setWordWrap(false);
    w.plotText->setTextFormat(Qt::PlainText);
    w.plotText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.plotText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    w.plotText->hide();
}

void buildCredits(const QString &name, InfoLayoutWidgets &w)
{
    w.creditsBox = makeBox(name, w.detailsBox);
    auto *credits = new QVBoxLayout(w.creditsBox);
    credits->setContentsMargins(0, 0, 0, 0);
    credits->setSpacing(12);
    // Goes through the addresses of the struct's two pointers, so both lines are created alike and
    // stored directly in w.
    for (Text **line : {&w.directorText, &w.castText}) {
        *line = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, w.creditsBox);
        (*line)->setTextFormat(Qt::PlainText);
        (*line)->setWordWrap(true);
        credits->addWidget(*line);
    }
    w.creditsBox->hide();
}

} // namespace

InfoLayoutWidgets buildInfoLayout(QWidget *panel, const QString &namePrefix, bool withWatchChip)
{
    InfoLayoutWidgets w;
    auto *root = new QHBoxLayout(panel);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(16);
    root->setAlignment(Qt::AlignTop);

    w.coverLabel = buildCover(panel, namePrefix + QStringLiteral("Cover"), root);

    auto *column = new QWidget(panel);
    column->setObjectName(namePrefix + QStringLiteral("Info"));
    column->setAttribute(Qt::WA_TranslucentBackground);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    root->addWidget(column, 1, Qt::AlignTop);

    col->addWidget(buildTitleRow(column, namePrefix + QStringLiteral("TitleRow"), w));

    w.detailsBox = makeBox(namePrefix + QStringLiteral("Details"), column);
    auto *details = new QVBoxLayout(w.detailsBox);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(12);
    buildMetaRow(namePrefix + QStringLiteral("MetaPrimary"), withWatchChip, w);
    details->addWidget(w.metaRow);
    buildGenreRow(namePrefix + QStringLiteral("Genre"), w);
    details->addWidget(w.genreRow);
    buildPlot(namePrefix + QStringLiteral("Plot"), w);
    details->addWidget(w.plotText);
    buildCredits(namePrefix + QStringLiteral("Credits"), w);
    details->addWidget(w.creditsBox);
    // The box is hidden as well as the rows in it, so a row appears after both it and the box have
    // been shown.
    w.detailsBox->hide();
    col->addWidget(w.detailsBox);
    return w;
}

void layoutGenreBadge(Badge *badge, const QString &genre, int panelWidth)
{
    // A panel this narrow gets the genre uncut. Above that the room is the width less 210, so 500
    // px leaves 290, and widths from 173 to 210 leave 0.
    if (panelWidth <= 172) {
        badge->setText(genre);
    } else {
        const int room = std::max(panelWidth - 210, 0);
        badge->setText(text_utils::elidedLine(QFontMetrics(badge->font()), genre, Qt::ElideRight, room));
    }
    badge->setToolTip(plainToolTip(genre));
}

int layoutPlotText(Text *plotText, const QString &plot, int panelWidth)
{
    if (plot.isEmpty()) {
        plotText->clear();
        return 0;
    }
    // 164 is the 148 px cover plus the 16 px gap beside it. With no room left, the text is set
    // whole and the label's height is not touched.
    if (panelWidth <= 164) {
        plotText->setText(plot);
        return 0;
    }
    // The line limit is the largest 32-bit int, so the plot is in practice wrapped in full and not
    // shortened.
    const QString wrapped = text_utils::elideMultiline(plot, plotText->font(), panelWidth - 164, 2147483647);
    plotText->setText(wrapped);
    const QFontMetrics fm(plotText->font());
    // The first line counts with the font's full height and each break adds one line spacing.
    // Three lines hold two breaks: with a height of 20 and a spacing of 22 that gives 20 + 2 * 22
    // = 64.
    const int height = fm.height() + int(wrapped.count(u'\n')) * fm.lineSpacing();
    plotText->setFixedHeight(height);
    return height;
}

QPixmap roundedCover(const QImage &image, qreal devicePixelRatio)
{
    return image_utils::roundedFit(image, kInfoCoverWidth, kInfoCoverHeight, 12, devicePixelRatio);
}

} // namespace xui::detail
