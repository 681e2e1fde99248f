/*
 * Builds the shared top of a status pane: a fixed-width column with a tinted icon and an empty
 * title, which the caller fills and extends through the returned pointers. The widgets belong to
 * the pane through their Qt parents, so the returned struct owns nothing.
 */
#include "ui/pages/dashboard/CenteredStatusPane.h"

#include "kit/KitTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xui {

CenteredStatusColumn buildCenteredStatusColumn(QWidget *pane, int columnWidth, const QString &iconPath,
                                               Text::Tone iconTone, int iconSide, int iconGap)
{
    CenteredStatusColumn c;
    auto *outer = new QVBoxLayout(pane);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addStretch(1);

    c.column = new QWidget(pane);
    c.column->setFixedWidth(columnWidth);
    c.layout = new QVBoxLayout(c.column);
    c.layout->setContentsMargins(0, 0, 0, 0);
    c.layout->setSpacing(0);

    QLabel *icon = new QLabel(c.column);
    icon->setFixedSize(iconSide, iconSide);
    // Captures by value because the theme connection runs it again long after this function and
    // its arguments are gone.
    const auto paintIcon = [icon, iconPath, iconTone, iconSide] {
        icon->setPixmap(svg::tinted(iconPath,
                                    theme::toColor(Text::colorTextFor(iconTone).toUtf8().constData()),
                                    QSize(iconSide, iconSide)));
    };
    paintIcon();
    theme::connectAppearance(icon, paintIcon);
    c.layout->addWidget(icon, 0, Qt::AlignHCenter);
    c.layout->addSpacing(iconGap);
    c.icon = icon;

    c.title = new Text(QString(), Text::Variant::HeadlineLarge, c.column);
    c.title->setAlignment(Qt::AlignCenter);
    c.layout->addWidget(c.title);

    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(c.column);
    centre->addStretch(1);
    outer->addLayout(centre);
    // Together with the stretch of 1 at the top, this splits the free height 1:2, so the column
    // sits above the middle.
    outer->addStretch(2);
    return c;
}

} // namespace xui
