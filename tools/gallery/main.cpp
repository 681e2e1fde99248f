// The widget gallery: shows every kit widget in each state. With --out it
// writes one picture per scene and theme and exits; without it, it opens a
// window with the scene list and a theme switch.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/fonts/Fonts.h"
#include "kit/widgets/IconButton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextStream>
#include <QVBoxLayout>

// Runs the gallery in one of two modes chosen on the command line. With the out option it hands
// the folder and theme keys to gallery::renderAll(), prints the written files and returns 0, or
// prints the error and returns 1. Otherwise it fills a list from gallery::scenes() and renders the
// scene of the selected row on a Stage in the same window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivex Widget Gallery"));
    ui::fonts::initialize();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Every widget of the Lumivex kit in each of its states."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("Write the pictures into <folder> and exit."),
                                 QStringLiteral("folder"));
    const QCommandLineOption themes(
        QStringLiteral("themes"),
        QStringLiteral("Comma-separated theme keys to render (default: light,dark)."), QStringLiteral("keys"),
        QStringLiteral("light,dark"));
    parser.addOption(out);
    parser.addOption(themes);
    // process() ends the program itself on a help request or an unknown option, so the code below
    // runs only with valid arguments.
    parser.process(app);

    if (parser.isSet(out)) {
        QString error;
        // Empty parts are dropped, so "light,,dark" gives two keys and not a blank third one.
        const QStringList files = gallery::renderAll(
            parser.value(out), parser.value(themes).split(QLatin1Char(','), Qt::SkipEmptyParts), &error);
        QTextStream stream(files.isEmpty() ? stderr : stdout);
        if (files.isEmpty()) {
            stream << error << Qt::endl;
            return 1;
        }
        for (const QString &file : files)
            stream << file << Qt::endl;
        return 0;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Lumivex widget gallery"));
    auto *layout = new QHBoxLayout(&window);
    auto *side = new QVBoxLayout;
    auto *list = new QListWidget(&window);
    list->setFixedWidth(220);
    const QList<gallery::Scene> all = gallery::scenes();
    for (const gallery::Scene &scene : all)
        list->addItem(scene.name);
    side->addWidget(list);
    side->addWidget(new xui::ThemeToggleButton(&window, 36, 18));
    layout->addLayout(side);
    auto *stage = new gallery::Stage(&window);
    layout->addWidget(stage);
    // The row number doubles as the index into the captured copy of the scenes, so the list must
    // keep the order in which it was filled. The row is -1 when nothing is selected.
    QObject::connect(list, &QListWidget::currentRowChanged, stage, [stage, all](int row) {
        if (row >= 0 && row < all.size())
            gallery::render(*stage, all.at(row));
    });
    // render() needs a shown stage, so the window opens before the first row is selected, which
    // draws the first scene through the connection above.
    window.show();
    list->setCurrentRow(0);
    return app.exec();
}
