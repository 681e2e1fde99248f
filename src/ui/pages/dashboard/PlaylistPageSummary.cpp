// The sync summary pane of the playlist page: one row per kind with its new
// total and badges of what was added and removed, a sentence of the changes,
// and the link to the changes dialog.

#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/platform/ClearLayout.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Text.h"
#include "session/PlaylistSession.h"
#include "ui/pages/dashboard/CenteredStatusPane.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/dashboard/SyncChangesDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace xui {

// Builds the pane's widgets once, with empty texts and no rows. fillSummary() supplies the content
// and may run many times on the same widgets.
void PlaylistDetailPage::buildSummaryPane()
{
    m_summaryPane = new QWidget(m_stack);
    const CenteredStatusColumn status = buildCenteredStatusColumn(
        m_summaryPane, 300, QStringLiteral(":/icons/circle-check.svg"), Text::Tone::Success, 48, 12);
    QWidget *column = status.column;
    QVBoxLayout *layout = status.layout;
    m_summaryTitle = status.title;
    layout->addSpacing(4);

    m_summarySubtitle = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Secondary, column);
    m_summarySubtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_summarySubtitle);
    layout->addSpacing(20);
    layout->addWidget(new Divider(column));
    layout->addSpacing(20);

    // The rows have a layout of their own, so fillSummary() can clear them without touching the
    // title, sentence or button around them.
    m_summaryRows = new QVBoxLayout;
    m_summaryRows->setContentsMargins(0, 0, 0, 0);
    m_summaryRows->setSpacing(16);
    layout->addLayout(m_summaryRows);
    layout->addSpacing(20);

    m_summarySentence = new QLabel(column);
    // Rich text is set explicitly because buildChangesSentence() wraps each count in a coloured
    // span, which would otherwise depend on Qt's guess about the format.
    m_summarySentence->setTextFormat(Qt::RichText);
    m_summarySentence->setAlignment(Qt::AlignCenter);
    m_summarySentence->setWordWrap(true);
    m_summarySentence->setFont(ui::type::bodyLarge());
    theme::applyThemedStyleSheet(m_summarySentence, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(kit::qss(theme::roles()->textSecondary));
    });
    layout->addWidget(m_summarySentence);
    layout->addSpacing(12);

    m_viewDetailsLink = new Link(QString(), Link::Regular, column);
    connect(m_viewDetailsLink, &QPushButton::clicked, this, &PlaylistDetailPage::openSyncDetailsDialog);
    layout->addWidget(m_viewDetailsLink, 0, Qt::AlignHCenter);

    m_summaryNote = new Text(QString(), Text::Variant::BodySmall, Text::Tone::Secondary, column);
    m_summaryNote->setAlignment(Qt::AlignCenter);
    m_summaryNote->setWordWrap(true);
    // Hidden until fillSummary() finds more changes than can be listed.
    m_summaryNote->hide();
    layout->addWidget(m_summaryNote, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    m_continueButton = new Button(QString(), Button::Variant::Filled, Button::Size::Medium, column);
    m_continueButton->setMinimumWidth(180);
    connect(m_continueButton, &QPushButton::clicked, this, &PlaylistDetailPage::enterBrowser);
    layout->addWidget(m_continueButton, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    m_stack->addWidget(m_summaryPane);
}

// Shows the result of a finished sync. The inputs are stored as well as displayed, because
// openSyncDetailsDialog() reads the differences from them when the link is clicked later.
void PlaylistDetailPage::presentSyncSummary(const storage::PlaylistDb::ContentCountsByType &before,
                                            const storage::PlaylistDb::ContentCountsByType &after,
                                            const storage::SyncContentDiff &diff, qint64 elapsedMs,
                                            bool isXtreamKind)
{
    m_lastSummary = {before, after, diff, elapsedMs, isXtreamKind};
    m_summaryShown = true;
    // The pane is filled before it becomes the current one, so rows from an earlier sync do not
    // flash up.
    fillSummary(m_lastSummary);
    m_phase = Phase::Summary;
    m_stack->setCurrentWidget(m_summaryPane);
}

void PlaylistDetailPage::fillSummary(const SummaryInputs &inputs)
{
    // Without this, a second fill would append its rows below the old ones.
    qtu::clearLayout(m_summaryRows);
    // An empty difference for playlists that are not Xtream: buildSummaryRow() then adds no
    // badges, and only the totals appear.
    const storage::SyncTypeDiff none;
    if (inputs.isXtreamKind) {
        // Totals come from the counts after the sync, badges from the difference. %Ln writes the
        // count in the user's number format and also selects the plural form.
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/tv.svg"), tr("Live TV"),
                                                 tr("%Ln channels", nullptr, inputs.after.live),
                                                 inputs.diff.live));
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/film.svg"), tr("Movies"),
                                                 tr("%Ln movies", nullptr, inputs.after.vod),
                                                 inputs.diff.movies));
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/monitor-play.svg"), tr("Series"),
                                                 tr("%Ln series", nullptr, inputs.after.series),
                                                 inputs.diff.series));
    } else {
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/folders.svg"), tr("Categories"),
                                                 tr("%Ln categories", nullptr, inputs.after.liveCategories),
                                                 none));
        m_summaryRows->addWidget(buildSummaryRow(QStringLiteral(":/icons/tv.svg"), tr("Channels"),
                                                 tr("%Ln channels", nullptr, inputs.after.m3u), none));
    }

    // Milliseconds become seconds with one decimal: 12345 ms is shown as "12.3s".
    m_summarySubtitle->setText(tr("%1s").arg(double(inputs.elapsedMs) / 1000.0, 0, 'f', 1));

    // If live, movie and series counts were all zero before, this was the first sync and
    // practically everything would count as new, so a sentence about changes would tell the user
    // nothing.
    const bool firstSync = inputs.before.live == 0 && inputs.before.vod == 0 && inputs.before.series == 0;
    if (!inputs.isXtreamKind || firstSync) {
        // All three are hidden explicitly, since an earlier fill of the same pane may have left
        // them visible.
        m_summarySentence->hide();
        m_viewDetailsLink->hide();
        m_summaryNote->hide();
        return;
    }
    const bool changed = inputs.diff.hasChanges();
    m_summarySentence->setText(buildChangesSentence(inputs.diff, inputs.isXtreamKind));
    // Without changes the sentence has no phrase to hold, so it is hidden instead of showing a
    // fragment.
    m_summarySentence->setVisible(changed);
    m_viewDetailsLink->setVisible(inputs.diff.isWithinDetailLimit());
    // The note stands in for the link: the link appears only within the detail limit and the note
    // only beyond it, so they are never visible together. %L1 writes the total with the locale's
    // digit grouping.
    if (changed && !inputs.diff.isWithinDetailLimit()) {
        m_summaryNote->setText(
            tr("Too many changes to list individually (%L1 total).").arg(inputs.diff.totalChangeCount()));
        m_summaryNote->show();
    } else {
        m_summaryNote->hide();
    }
}

// Lays out icon and label on the left, badges and total on the right. A badge is added only for a
// side that has entries: with 3 added and none removed, the row shows one success badge with "3"
// before the total.
QWidget *PlaylistDetailPage::buildSummaryRow(const QString &iconPath, const QString &label,
                                             const QString &totalText, const storage::SyncTypeDiff &diff)
{
    auto *row = new QWidget(m_summaryPane);
    row->setMinimumHeight(28);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *icon = new QLabel(row);
    icon->setFixedSize(26, 26);
    icon->setAlignment(Qt::AlignCenter);
    // The colour is baked into the pixmap, so a theme change cannot restyle it. The icon is
    // therefore painted now and again on each appearance change.
    const auto paintIcon = [icon, iconPath] {
        icon->setPixmap(svg::tinted(iconPath, kit::color(theme::roles()->textSecondary), QSize(20, 20)));
    };
    paintIcon();
    theme::connectAppearance(icon, paintIcon);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addSpacing(4);
    layout->addWidget(new Text(label, Text::Variant::LabelLarge, row), 0, Qt::AlignVCenter);
    // The stretch takes up the spare width, which keeps the totals of all rows against the right
    // edge.
    layout->addStretch(1);

    const QLocale locale;
    if (!diff.added.isEmpty()) {
        auto *badge = new Badge(locale.toString(diff.added.size()), Badge::Variant::Success, row);
        badge->setIcon(QStringLiteral(":/icons/plus.svg"));
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        layout->addSpacing(4);
    }
    if (!diff.removed.isEmpty()) {
        auto *badge = new Badge(locale.toString(diff.removed.size()), Badge::Variant::Danger, row);
        badge->setIcon(QStringLiteral(":/icons/minus.svg"));
        layout->addWidget(badge, 0, Qt::AlignVCenter);
        layout->addSpacing(4);
    }

    auto *totalLabel = new QLabel(totalText, row);
    totalLabel->setObjectName(QStringLiteral("SummaryRowTotal"));
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalLabel->setFont(ui::type::labelLargeTabular());
    theme::applyThemedStyleSheet(totalLabel, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(kit::qss(theme::roles()->textPrimary));
    });
    layout->addWidget(totalLabel, 0, Qt::AlignVCenter);
    return row;
}

// Collects the added and the removed phrases in separate lists, then joins them. With 5 channels
// and 2 movies added and 1 series removed, the English text reads "Since the last update, 5
// channels and 2 movies added and 1 series removed."
QString PlaylistDetailPage::buildChangesSentence(const storage::SyncContentDiff &diff, bool) const
{
    // Each phrase is chosen by the count; %1 takes the count in its colour.
    struct Kind
    {
        // The lambdas below capture nothing, so they convert to this plain function pointer. Each
        // holds its own tr() literal, because the translation tools collect only literal strings.
        const storage::SyncTypeDiff *diff;
        QString (*phrase)(int count);
    };
    const Kind kinds[] = {//: %1 is the number of channels, shown in colour
                          {&diff.live, [](int count) { return tr("%1 channels", nullptr, count); }},
                          //: %1 is the number of movies, shown in colour
                          {&diff.movies, [](int count) { return tr("%1 movies", nullptr, count); }},
                          //: %1 is the number of series, shown in colour
                          {&diff.series, [](int count) { return tr("%1 series", nullptr, count); }}};
    const QLocale locale;
    const auto item = [&locale](const QString &colour, qsizetype count, const Kind &kind) {
        // The count given to phrase() only selects the plural form. %1 survives the translation
        // and is then replaced by the coloured, locale-formatted number, which %n could not carry.
        return kind.phrase(int(count))
            .arg(QStringLiteral("<span style='color:%1;'><b>%2</b></span>")
                     .arg(colour, locale.toString(count)));
    };
    const QString success = Text::colorTextFor(Text::Tone::Success);
    const QString danger = Text::colorTextFor(Text::Tone::Danger);
    QStringList added;
    QStringList removed;
    for (const Kind &kind : kinds) {
        if (!kind.diff->added.isEmpty())
            added.append(item(success, kind.diff->added.size(), kind));
        if (!kind.diff->removed.isEmpty())
            removed.append(item(danger, kind.diff->removed.size(), kind));
    }
    // Gives "a", "a and b" or "a, b, and c" for one, two or three items. value(0) returns an empty
    // string for an empty list, where at(0) would assert.
    const auto join = [this](const QStringList &items) {
        if (items.size() <= 1)
            return items.value(0);
        if (items.size() == 2)
            return items.at(0) + tr(" and ") + items.at(1);
        return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + tr(", and ") +
               items.last();
    };
    // Stays empty when nothing was added or removed; fillSummary() hides the sentence in that
    // case.
    QString phrase;
    if (!added.isEmpty() && !removed.isEmpty())
        phrase = join(added) + tr(" added and ") + join(removed) + tr(" removed");
    else if (!added.isEmpty())
        phrase = join(added) + tr(" added");
    else if (!removed.isEmpty())
        phrase = join(removed) + tr(" removed");
    return tr("Since the last update, %1.").arg(phrase);
}

// Repeats the conditions for showing the link, so a call from elsewhere cannot open a list that is
// too long or belongs to a playlist that is not Xtream.
void PlaylistDetailPage::openSyncDetailsDialog()
{
    if (!m_session->isXtream() || !m_lastSummary.diff.isWithinDetailLimit())
        return;
    qCDebug(lcPlaylists) << "sync changes dialog opening";
    SyncChangesDialog dialog(this);
    // The content must be set before exec(), which blocks until the user closes the dialog. The
    // dialog lives on the stack and is gone when this method returns.
    dialog.setContent(m_lastSummary.diff, m_session->isXtream());
    dialog.exec();
}

} // namespace xui
