/*
 * Lays out a hero panel beside a form panel and keeps theme colours, feature icons and a floating
 * corner widget up to date. The constructor builds the whole frame once; later calls only fill in
 * texts, feature rows, the form widget and the corner widget. Heading colours and icon tints are
 * baked into HTML and pixmaps, so the inputs are stored and an appearance change renders them
 * again. The corner widget sits outside every layout and is placed by hand whenever the form panel
 * resizes.
 */
#include "ui/shell/SplitLayout.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kHeroColumnMaxWidth = 480;
// At the 540 px minimum, the 24 px side margins leave 492 px, so the form column can still reach
// its 420 px maximum.
constexpr int kFormPanelMinWidth = 540;
constexpr int kFormPanelMaxWidth = 720;
constexpr int kFormColumnMinWidth = 360;
constexpr int kFormColumnMaxWidth = 420;
constexpr int kTileSide = 42;
constexpr int kFeatureIconSide = 22;

} // namespace

SplitLayout::SplitLayout(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SplitLayout"));
    // Both handlers cope with running before the widgets below exist: one tests the heading
    // pointer, the other loops over an empty list.
    theme::connectAppearance(this, [this] {
        applyHeroHeading();
        refreshFeatureIcons();
    });

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_heroPanel = new QWidget(this);
    m_heroPanel->setObjectName(QStringLiteral("HeroPanel"));
    m_heroPanel->setAttribute(Qt::WA_StyledBackground);
    // The id selector matters because a Qt style sheet also reaches child widgets; without it the
    // background would be applied to the labels inside the panel as well.
    theme::applyThemedStyleSheet(m_heroPanel, [] {
        return QStringLiteral("QWidget#HeroPanel { background: %1; }")
            .arg(kit::qss(theme::roles()->bgSecondary));
    });
    auto *heroRow = new QHBoxLayout(m_heroPanel);
    heroRow->setContentsMargins(48, 24, 48, 24);
    heroRow->setSpacing(0);
    m_heroColumn = new QWidget(m_heroPanel);
    m_heroColumn->setMaximumWidth(kHeroColumnMaxWidth);
    // Equal stretches on both sides centre the column. With 48 px margins, it can reach its 480 px
    // limit only once the panel is at least 576 px wide.
    heroRow->addStretch();
    heroRow->addWidget(m_heroColumn);
    heroRow->addStretch();

    m_heroLayout = new QVBoxLayout(m_heroColumn);
    m_heroLayout->setContentsMargins(0, 0, 0, 0);
    m_heroLayout->setSpacing(0);
    m_heroHeading = new QLabel(m_heroColumn);
    m_heroHeading->setObjectName(QStringLiteral("HeroHeading"));
    m_heroHeading->setTextFormat(Qt::RichText);
    m_heroHeading->setWordWrap(true);
    m_heroBody = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Secondary, m_heroColumn);
    m_heroBody->setObjectName(QStringLiteral("HeroBody"));
    m_heroBody->setWordWrap(true);
    // Created without a parent because addLayout() below hands it to the hero layout.
    m_featureLayout = new QVBoxLayout;
    m_featureLayout->setContentsMargins(0, 0, 0, 0);
    m_featureLayout->setSpacing(12);
    // Heading, body and features sit a little above the middle (2 : 3).
    m_heroLayout->addStretch(2);
    m_heroLayout->addWidget(m_heroHeading);
    m_heroLayout->addSpacing(16);
    m_heroLayout->addWidget(m_heroBody);
    m_heroLayout->addSpacing(20);
    m_heroLayout->addLayout(m_featureLayout);
    m_heroLayout->addStretch(3);

    m_formPanel = new QWidget(this);
    m_formPanel->setObjectName(QStringLiteral("FormPanel"));
    m_formPanel->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_formPanel, [] {
        return QStringLiteral("QWidget#FormPanel { background: %1; }").arg(theme::surface::canvas());
    });
    m_formPanel->setMinimumWidth(kFormPanelMinWidth);
    m_formPanel->setMaximumWidth(kFormPanelMaxWidth);
    // The corner widget is in no layout, so the panel's resize events are the cue to place it
    // again.
    m_formPanel->installEventFilter(this);
    auto *formRow = new QHBoxLayout(m_formPanel);
    formRow->setContentsMargins(24, 16, 24, 16);
    formRow->setSpacing(0);
    m_formColumn = new QWidget(m_formPanel);
    m_formColumn->setObjectName(QStringLiteral("FormColumn"));
    m_formColumn->setMinimumWidth(kFormColumnMinWidth);
    m_formColumn->setMaximumWidth(kFormColumnMaxWidth);
    formRow->addStretch();
    formRow->addWidget(m_formColumn);
    formRow->addStretch();
    m_formLayout = new QVBoxLayout(m_formColumn);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    m_formLayout->setSpacing(0);
    // These two stretches centre the form vertically. setFormContent() relies on them being items
    // 0 and 1 and inserts between them.
    m_formLayout->addStretch();
    m_formLayout->addStretch();

    // The stretch factors 1 and 0 send spare width to the hero panel. In a 1200 px window the hero
    // gets at most 660 px, because the form panel does not go below 540.
    outer->addWidget(m_heroPanel, 1);
    outer->addWidget(m_formPanel, 0);
}

// The lines are stored before rendering because applyHeroHeading() reads them from the members.
// With an empty lead the body text still changes; just the heading is left alone.
void SplitLayout::setHeroText(const QString &lead, const QString &accent, const QString &body)
{
    m_headingLead = lead;
    m_headingAccent = accent;
    m_heroBody->setText(body);
    applyHeroHeading();
}

// Writes the current colours into the markup, so it has to run again after each theme or accent
// change. The four values go through a single arg() call, which substitutes them in one pass; a
// percent sign followed by a digit in a translated line is therefore not mistaken for a
// placeholder.
void SplitLayout::applyHeroHeading()
{
    if (!m_heroHeading || m_headingLead.isEmpty())
        return;
    m_heroHeading->setFont(ui::type::displayMedium());
    // The lines are the program's own translated texts, not outside text.
    m_heroHeading->setText(
        QStringLiteral("<span style='color:%1;'>%2</span><br/><span style='color:%3;'>%4</span>")
            .arg(kit::qss(theme::roles()->textPrimary), m_headingLead, kit::qss(kit::accent()),
                 m_headingAccent));
}

// Builds one row and records its labels. The order of calls fixes the index that setFeatureText()
// expects, starting at 0.
void SplitLayout::addFeature(const QString &iconPath, const QString &title, const QString &body)
{
    auto *row = new QWidget(m_heroColumn);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(12);

    auto *tile = new QLabel(row);
    tile->setFixedSize(kTileSide, kTileSide);
    tile->setAlignment(Qt::AlignCenter);
    // Half of the 42 px side gives a 21 px radius, which turns the square tile into a circle. The
    // 22 px icon centred in it keeps 10 px free on each side.
    theme::applyThemedStyleSheet(tile, [] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(kit::qss(kit::accentSoft()))
            .arg(kTileSide / 2);
    });

    auto *texts = new QWidget(row);
    auto *textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(2);
    auto *titleText = new Text(title, Text::Variant::TitleSmall, texts);
    auto *bodyText = new Text(body, Text::Variant::BodyMedium, Text::Tone::Secondary, texts);
    bodyText->setWordWrap(true);
    textLayout->addWidget(titleText);
    textLayout->addWidget(bodyText);

    // Top alignment keeps the tile next to the title when the body wraps over several lines. In a
    // 480 px column the texts get 426 px, after the 42 px tile and 12 px gap.
    rowLayout->addWidget(tile, 0, Qt::AlignTop);
    rowLayout->addWidget(texts, 1);
    m_featureLayout->addWidget(row);

    // The row's widgets are owned through their Qt parents; the list holds plain pointers to them.
    // The entry must be appended before the refresh, which finds the new tile through the list.
    m_features.append(Feature{tile, titleText, bodyText, iconPath});
    refreshFeatureIcons();
}

// Renders every icon anew, since a tinted pixmap cannot follow a later accent change. A feature
// with an empty icon path keeps a bare tile.
void SplitLayout::refreshFeatureIcons()
{
    const QColor accent = kit::color(kit::accent());
    for (const Feature &feature : std::as_const(m_features)) {
        if (!feature.iconLabel || feature.iconPath.isEmpty())
            continue;
        feature.iconLabel->setPixmap(
            svg::tinted(feature.iconPath, accent, QSize(kFeatureIconSide, kFeatureIconSide)));
    }
}

void SplitLayout::setFeatureText(int index, const QString &title, const QString &body)
{
    if (index < 0 || index >= m_features.size())
        return;
    m_features.at(index).title->setText(title);
    m_features.at(index).body->setText(body);
}

// Index 1 lies between the two stretches. A second call does not replace the first widget: the new
// one is inserted above it, and both stay in the column.
void SplitLayout::setFormContent(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_formColumn);
    m_formLayout->insertWidget(1, widget);
}

void SplitLayout::setFormCornerWidget(QWidget *widget)
{
    // Assigned before the null test so that null resets the pointer, after which
    // positionFormCorner() returns early.
    m_formCorner = widget;
    if (!widget)
        return;
    // setParent() hides a widget, so show() is needed afterwards. raise() puts it above the form
    // column, its sibling in the same panel.
    widget->setParent(m_formPanel);
    widget->show();
    widget->raise();
    positionFormCorner();
}

// Gives the widget its size hint and measures from the panel's far edges. For a 600 x 800 panel
// and a 120 x 30 hint, the position is x = 600 - 120 - 18 = 462 and y = 800 - 30 - 24 = 746. The
// pointer is a QPointer, so a corner widget deleted elsewhere reads as null here.
void SplitLayout::positionFormCorner()
{
    if (!m_formCorner || !m_formPanel)
        return;
    const QSize size = m_formCorner->sizeHint();
    m_formCorner->resize(size);
    m_formCorner->move(m_formPanel->width() - size.width() - kCornerRight,
                       m_formPanel->height() - size.height() - kCornerBottom);
}

bool SplitLayout::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize event after the geometry has changed, so the panel's width and height
    // are already the new ones. The event is passed on, not consumed.
    if (watched == m_formPanel && event->type() == QEvent::Resize)
        positionFormCorner();
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
