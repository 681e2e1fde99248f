#include "ui/kit/fonts/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace ui::fonts {

namespace {

// Interface families in order of preference; the DejaVu family is the
// fallback that every Debian desktop has.
QStringList interfaceFamilies()
{
    return {QStringLiteral("Inter"), QStringLiteral("SF Pro Text"), QStringLiteral("Segoe UI"),
            QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace

void initialize()
{
    static bool done = false;
    if (done || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    done = true;

    QFont font;
    font.setFamilies(interfaceFamilies());
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    QApplication::setFont(font);
}

} // namespace ui::fonts
