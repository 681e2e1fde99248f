// Scenes of the scene preview's tiles: waiting, failed, ready, hovered, and
// the marquee line.
#include "Gallery.h"

#include "ui/dialogs/MarqueeLine.h"
#include "ui/dialogs/SceneCell.h"
#include "ui/dialogs/SceneGrid.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

using namespace xui;

namespace {

QImage frame(const QColor &a, const QColor &b)
{
    QImage image(480, 270, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 480, 270);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(image.rect(), g);
    return image;
}

// Sets up one tile for each state in a single row, then the marquee line in a section of its own
// below.
void buildScenes(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(22);
    QWidget *tiles = gallery::column(stage.page(), QStringLiteral("Tiles: waiting, failed, ready, hovered"));
    QWidget *line = gallery::row(tiles);
    const QSize size = scene_grid::tileSize(16);
    auto *waiting = new SceneCell(line);
    auto *failed = new SceneCell(line);
    failed->setFailed();
    failed->setTimestamp(scene_grid::timestamp(754000));
    auto *ready = new SceneCell(line);
    // The position is given twice, once with the picture and once as text under it. The two must
    // stay equal.
    ready->setImage(frame(QColor(40, 90, 160), QColor(220, 150, 60)), 61500);
    ready->setTimestamp(scene_grid::timestamp(61500));
    auto *hovered = new SceneCell(line);
    hovered->setImage(frame(QColor(30, 120, 90), QColor(200, 220, 120)), 3725000);
    hovered->setTimestamp(scene_grid::timestamp(3725000));
    for (SceneCell *c : {waiting, failed, ready, hovered}) {
        c->setFixedSize(size);
        line->layout()->addWidget(c);
    }
    // The tile is already in its row and sized when the event reaches it, so its hovered look is
    // based on the final size.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(hovered, &enter);
    // addStretch() belongs to the box layout, hence the cast. It is unchecked and relies on
    // gallery::row() using a QHBoxLayout. The stretch keeps the tiles at the left.
    static_cast<QHBoxLayout *>(line->layout())->addStretch();
    layout->addWidget(tiles);

    QWidget *progress = gallery::column(stage.page(), QStringLiteral("Marquee line"));
    auto *marquee = new MarqueeLine(progress);
    marquee->start();
    progress->layout()->addWidget(marquee);
    layout->addWidget(progress);
    layout->addStretch(1);
}

gallery::Registration scenes({QStringLiteral("scene-preview-tiles"), buildScenes, 200});

} // namespace
