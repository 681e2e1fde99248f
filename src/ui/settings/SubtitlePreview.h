#pragma once

#include "engine/config/SubtitleAppearanceConfig.h"

#include <QWidget>

namespace xui {

// One sample subtitle line drawn in the style being edited, so that font,
// size, colours, outline and background box can be judged before saving. The
// owner assigns `settings` and calls update(); the enabled flag is ignored.
class SubtitlePreview : public QWidget
{
    Q_OBJECT

public:
    explicit SubtitlePreview(QWidget *parent = nullptr);

    // 360 / max(size, 1), rounded, within 13..46 px: smaller numbers are
    // larger text.
    static int pixelSizeFor(int relFontSize);
    // The outline pen width for a thickness at a pixel size; at least 1.
    static double outlinePenWidth(int thickness, int pixelSize);

    player::SubtitleAppearanceSettings settings;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace xui
