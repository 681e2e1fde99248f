// The badges, tabs, pickers, editors and other widgets of the gallery keep
// the sizes and places they are specified with, in a light and a dark theme.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Avatar.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/ColorEditor.h"
#include "kit/widgets/ColorPickerField.h"
#include "kit/widgets/ColorSchemePicker.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/ScreenshotButton.h"
#include "kit/widgets/SegmentedControl.h"
#include "kit/widgets/StepperField.h"
#include "kit/widgets/TabBar.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace xui;

namespace {

// Gives back a copy of the first match, or a default-constructed scene when no name fits; the
// lookups after the render then have to notice.
gallery::Scene sceneNamed(const QString &name)
{
    for (const gallery::Scene &scene : gallery::scenes()) {
        if (scene.name == name)
            return scene;
    }
    return {};
}

} // namespace

// Each block of sizes() follows the same path: render a scene on the shared stage, take the page
// again, find widgets by object name or type, compare. Nothing waits between render and check, so
// a scene must be settled as soon as render returns.
class tst_GalleryWidgetSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_stage.show();
        // Failing here stops the run before any size is measured on a window that never appeared.
        QVERIFY(QTest::qWaitForWindowExposed(&m_stage, testsupport::kWindowWaitMs));
    }

    // The last data row leaves the dark theme selected, so light is put back once the stage has
    // been emptied.
    void cleanupTestCase()
    {
        m_stage.clear();
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // Every number in sizes() is checked once per row, which shows that a theme changes colours
    // without moving anything.
    void sizes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void sizes()
    {
        QFETCH(QString, theme);
        theme::previewThemeSelection(theme);
        QWidget *page = nullptr;

        gallery::render(m_stage, sceneNamed(QStringLiteral("badges-chips")));
        page = m_stage.page();
        auto *badge = page->findChild<Badge *>(QStringLiteral("badge-3"));
        QVERIFY(badge);
        // The layout must neither stretch nor squeeze the badge, which also makes its width a
        // sound base for the next comparison.
        QCOMPARE(badge->size(), badge->sizeHint());
        auto *iconBadge = page->findChild<Badge *>(QStringLiteral("badge-icon-3"));
        // Text width depends on the font, so the icon's room is checked as a difference: a plain
        // badge of 40 would call for 58.
        QCOMPARE(iconBadge->width(), badge->width() + 18);
        QVERIFY(page->findChild<RatingBadge *>(QStringLiteral("rating-badge"))->isVisible());

        gallery::render(m_stage, sceneNamed(QStringLiteral("tab-bar")));
        page = m_stage.page();
        auto *packed = page->findChild<TabBar *>(QStringLiteral("tabs-packed"));
        QCOMPARE(packed->height(), 36);
        // The indicator has to lie exactly on the second tab (index 1), not somewhere on its way
        // there.
        QCOMPARE(packed->indicatorRect(), packed->indicatorRectForTab(1));
        auto *stretched = page->findChild<TabBar *>(QStringLiteral("tabs-stretched"));
        QCOMPARE(stretched->tabRect(0).width(), 200);

        gallery::render(m_stage, sceneNamed(QStringLiteral("empty-state-guidance")));
        page = m_stage.page();
        QCOMPARE(page->findChild<EmptyState *>(QStringLiteral("empty-large"))->iconLabel()->size(),
                 QSize(64, 64));
        QCOMPARE(page->findChild<EmptyState *>(QStringLiteral("empty-small"))->iconLabel()->size(),
                 QSize(48, 48));

        gallery::render(m_stage, sceneNamed(QStringLiteral("favorite-search")));
        QCOMPARE(m_stage.page()->findChild<FavoriteButton *>(QStringLiteral("favorite-round"))->size(),
                 QSize(36, 36));

        gallery::render(m_stage, sceneNamed(QStringLiteral("segmented-stepper")));
        page = m_stage.page();
        auto *segmented = page->findChild<SegmentedControl *>(QStringLiteral("segmented-icons"));
        QCOMPARE(segmented->value(), QVariant(3));
        // The value is not the index: value 3 belongs to the third segment, at index 2, and the
        // pill must cover that segment's rectangle exactly.
        QCOMPARE(segmented->pillRect(), segmented->segments().at(2).rect);
        QVERIFY(segmented->isNowPlayingTimerRunning());
        // Searching by type alone holds every stepper on the page to this height, including ones
        // added to the scene later.
        for (StepperField *stepper : page->findChildren<StepperField *>())
            QCOMPARE(stepper->height(), 32);

        gallery::render(m_stage, sceneNamed(QStringLiteral("accent-combo-colors")));
        page = m_stage.page();
        QCOMPARE(page->findChild<ColorSchemePicker *>(QStringLiteral("accent-picker"))->size(),
                 QSize(440, 104));
        // The same search by type covers all colour fields of the scene, whatever their names.
        for (ColorPickerField *field : page->findChildren<ColorPickerField *>())
            QCOMPARE(field->size(), QSize(36, 36));

        gallery::render(m_stage, sceneNamed(QStringLiteral("color-editor-popup")));
        QCOMPARE(m_stage.page()->findChild<ColorEditor *>(QStringLiteral("color-editor"))->size(),
                 QSize(339, 268));

        gallery::render(m_stage, sceneNamed(QStringLiteral("key-value-editor")));
        auto *editor = m_stage.page()->findChild<KeyValueEditor *>(QStringLiteral("key-value"));
        // Three rows still leave room for another, so the add button has to stay enabled.
        QCOMPARE(editor->rows().size(), 3);
        QVERIFY(editor->addButton()->isEnabled());

        gallery::render(m_stage, sceneNamed(QStringLiteral("avatar")));
        QCOMPARE(m_stage.page()->findChild<Avatar *>(QStringLiteral("avatar-0"))->size(), QSize(46, 46));
        QCOMPARE(m_stage.page()->findChild<Avatar *>(QStringLiteral("avatar-56"))->size(), QSize(62, 62));

        gallery::render(m_stage, sceneNamed(QStringLiteral("info-popover-screenshot")));
        auto *camera = m_stage.page()->findChild<ScreenshotButton *>(QStringLiteral("screenshot-button"));
        // The place is counted from the far corner: the button's left edge is 54 pixels from the
        // stage's right edge and its top 158 above the bottom. A change of the stage size moves
        // the expected point with it.
        QCOMPARE(camera->pos(), QPoint(gallery::Stage::kWidth - 38 - 16, gallery::Stage::kHeight - 38 - 120));
    }

private:
    // Built together with the test object, hence after the QApplication in main(), as a widget
    // requires.
    gallery::Stage m_stage;
};

int main(int argc, char *argv[])
{
    // The pictures are taken on a real X server (Xvfb in the test run) where
    // there is one; elsewhere offscreen.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Reads the platform variable while constructing, so setting it after this line would have no
    // effect.
    QApplication app(argc, argv);
    tst_GalleryWidgetSizes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gallerywidgetsizes.moc"
