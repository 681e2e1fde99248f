// The scene preview with 36 captured frames: the pointer moves over every
// tile in turn and the grid is repainted after each move. Prints the time of
// one repaint (the frames are scaled once and kept as pixmaps).
//
// Runs on the offscreen platform: QT_QPA_PLATFORM=offscreen bench/scene_dialog
#include "BenchSupport.h"
#include "kit/layers/LayerHost.h"
#include "support/TestHome.h"
#include "ui/dialogs/SceneCell.h"
#include "ui/dialogs/ScenePreviewDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    QApplication app(argc, argv);
    QWidget top;
    top.resize(1200, 860);
    new xui::LayerHost(&top);
    top.show();
    QCoreApplication::processEvents();

    // A stream address nothing answers: the worker ends at once, frames come from here.
    auto *dialog = new xui::ScenePreviewDialog(QStringLiteral("http://127.0.0.1:9/none.mp4"),
                                               QStringLiteral("Bench"), 36, &top);
    dialog->show();
    dialog->resize(dialog->minimumWidth(), 700);
    for (int i = 0; i < 36; ++i) {
        QImage frame(480, 270, QImage::Format_RGB32);
        QPainter p(&frame);
        QLinearGradient g(0, 0, 480, 270);
        g.setColorAt(0, QColor::fromHsv((i * 10) % 360, 160, 200));
        g.setColorAt(1, QColor::fromHsv((i * 10 + 120) % 360, 200, 80));
        p.fillRect(frame.rect(), g);
        p.end();
        dialog->onFrameReady(i, qint64(i) * 150000, frame);
    }
    QWidget *grid = dialog->scrollArea()->widget();
    grid->repaint(); // first paint scales the frames once
    QCoreApplication::processEvents();

    QList<double> times;
    QElapsedTimer t;
    for (int round = 0; round < 3; ++round) {
        for (xui::SceneCell *cell : dialog->cells()) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(cell, &enter);
            t.start();
            grid->repaint();
            times << t.nsecsElapsed() / 1e6;
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(cell, &leave);
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("scene_dialog_hover_repaint_median: %.2f ms\n", times.at(times.size() / 2));
    std::printf("scene_dialog_hover_repaint_p95: %.2f ms\n", times.at(int(times.size() * 0.95)));
    dialog->reject();
    delete dialog;
    return 0;
}
