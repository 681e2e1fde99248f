/*
 * Runs the widget gallery as a Qt Test program around one stage window that its test functions
 * share. One test has the gallery write its scenes to image files in two themes and reads them
 * back; the other renders chosen scenes on the live stage, finds widgets by object name or type
 * and compares their geometry with fixed numbers. The stage must be shown before that, and widgets
 * are looked up afresh after each render. The previewed theme is state outside the test object, so
 * the closing step selects light again.
 */
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/layers/SlideOverDrawer.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace xui;

namespace {

// Returns a copy of the first scene with this name. An unknown name gives a default-constructed
// scene, not a failure, so a misspelling shows only in the checks that follow the render.
gallery::Scene sceneNamed(const QString &name)
{
    for (const gallery::Scene &scene : gallery::scenes()) {
        if (scene.name == name)
            return scene;
    }
    return {};
}

// QObject::findChild looks at descendants only, so the root is tested first in case it is itself
// the named widget. A root with the right name but another type does not end the search. The
// result is null when nothing matches.
template <typename T> T *find(QObject *root, const QString &name)
{
    if (root->objectName() == name)
        if (auto *self = qobject_cast<T *>(root))
            return self;
    return root->findChild<T *>(name);
}

} // namespace

class tst_Gallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_stage.show();
        // A window appears asynchronously; if it is not exposed in time, the failure here keeps
        // the test functions from running.
        QVERIFY(QTest::qWaitForWindowExposed(&m_stage, testsupport::kWindowWaitMs));
    }

    void cleanupTestCase()
    {
        m_stage.clear();
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // Writes the pictures people look at: every scene in a light and a dark
    // theme, under gallery/ in the build folder.
    void rendersEverySceneInBothThemes()
    {
        const QString folder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/gallery");
        // Old pictures go first, so a file left by an earlier run cannot pass for a new one.
        QDir(folder).removeRecursively();
        QString error;
        const QStringList files =
            gallery::renderAll(folder, {QStringLiteral("light"), QStringLiteral("dark")}, &error);
        QVERIFY2(!files.isEmpty(), qPrintable(error));
        // One file per scene and theme: 15 scenes give 30 files.
        QCOMPARE(files.size(), 2 * gallery::scenes().size());
        // The comparison above moves with the scene list, so this floor is what notices scenes
        // being dropped.
        QVERIFY(gallery::scenes().size() >= 15);
        for (const QString &file : files) {
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file));
            QCOMPARE(image.size(), QSize(gallery::Stage::kWidth, gallery::Stage::kHeight));
        }
        // The dark pictures are dark: the page background is the dark theme's.
        const QImage dark(folder + QStringLiteral("/dark/buttons.png"));
        // The pixel lies five in from the right and bottom edges, where the page background is
        // expected to show.
        QCOMPARE(dark.pixelColor(gallery::Stage::kWidth - 5, gallery::Stage::kHeight - 5).rgb(),
                 kit::color(theme::themeByKey(QStringLiteral("dark"))->bgApp).rgb());
        const QImage light(folder + QStringLiteral("/light/buttons.png"));
        QCOMPARE(light.pixelColor(gallery::Stage::kWidth - 5, gallery::Stage::kHeight - 5).rgb(),
                 kit::color(theme::themeByKey(QStringLiteral("light"))->bgApp).rgb());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // The sizes the widgets are specified with hold as built in the gallery.
    void sizes()
    {
        QFETCH(QString, theme);
        // The theme is chosen before the first render, so the scenes are built under it.
        theme::previewThemeSelection(theme);

        gallery::render(m_stage, sceneNamed(QStringLiteral("buttons")));
        // The three arrays are read by the same index: "button-filled-medium" must be 36 high and
        // at least 96 wide. Heights are exact, widths are lower bounds.
        const int heights[] = {32, 36, 44};
        const int widths[] = {72, 96, 120};
        const char *sizes[] = {"small", "medium", "large"};
        for (int size = 0; size < 3; ++size) {
            auto *button = find<Button>(m_stage.page(), QStringLiteral("button-filled-%1").arg(sizes[size]));
            QVERIFY(button);
            QCOMPARE(button->height(), heights[size]);
            QVERIFY(button->width() >= widths[size]);
        }
        auto *loading = find<Button>(m_stage.page(), QStringLiteral("button-tonal-loading"));
        QVERIFY(loading->spinner()->isVisible());
        QCOMPARE(loading->spinner()->pos().x(), 18);

        gallery::render(m_stage, sceneNamed(QStringLiteral("switches-spinners")));
        QCOMPARE(find<ToggleSwitch>(m_stage.page(), QStringLiteral("toggle-1"))->size(), QSize(36, 20));
        QCOMPARE(find<Spinner>(m_stage.page(), QStringLiteral("spinner-48"))->size(), QSize(48, 48));

        gallery::render(m_stage, sceneNamed(QStringLiteral("icon-buttons")));
        QCOMPARE(find<IconButton>(m_stage.page(), QStringLiteral("icon-ghost"))->size(), QSize(36, 36));

        gallery::render(m_stage, sceneNamed(QStringLiteral("text-fields")));
        auto *field = find<TextField>(m_stage.page(), QStringLiteral("field-normal"));
        QVERIFY(field->edit()->height() >= 36);

        gallery::render(m_stage, sceneNamed(QStringLiteral("dialog-header")));
        QCOMPARE(find<DialogHeader>(m_stage.page(), QStringLiteral("dialog-header-0"))->height(), 64);

        gallery::render(m_stage, sceneNamed(QStringLiteral("message-dialog-confirm")));
        // With exactly one layer on the host, first() below can only be the scene's dialog.
        QCOMPARE(m_stage.host()->layers().size(), 1);
        auto *dialog = qobject_cast<MessageDialog *>(m_stage.host()->layers().first());
        QVERIFY(dialog->width() >= 440 && dialog->width() <= 560);
        QCOMPARE(dialog->footer()->height(), 56);
        QCOMPARE(dialog->x(), (gallery::Stage::kWidth - dialog->width()) / 2);

        gallery::render(m_stage, sceneNamed(QStringLiteral("toasts")));
        auto *toast = find<Toast>(m_stage.page(), QStringLiteral("toast-1"));
        QCOMPARE(toast->height(), 42);
        // The toast must already be at rest when render returns, as nothing here waits for it.
        QCOMPARE(toast->pos(), toast_geometry::restingPosition(toast->parentWidget()->size(), toast->size()));
        auto *longToast = find<Toast>(m_stage.page(), QStringLiteral("toast-3"));
        // A parent of 528 or more allows 480 pixels; a parent 400 wide allows 352.
        QVERIFY(longToast->width() <= std::min(longToast->parentWidget()->width(), 528) - 48);

        gallery::render(m_stage, sceneNamed(QStringLiteral("popup-menu")));
        PopupMenuBase *menu = nullptr;
        // The menu is a top-level window and no child of the page, so it is sought among the
        // application's windows. Hidden ones of the same name are passed over.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("GalleryMenu") && widget->isVisible())
                menu = qobject_cast<PopupMenuBase *>(widget);
        }
        QVERIFY(menu);
        QVERIFY(menu->width() >= 192);

        gallery::render(m_stage, sceneNamed(QStringLiteral("drawer-right-scrim")));
        auto *right = find<SlideOverDrawer>(m_stage.page(), QStringLiteral("SlideOverDrawer"));
        QCOMPARE(right->geometry(), QRect(480, 0, 480, gallery::Stage::kHeight));
        QCOMPARE(right->scrim()->level(), 1.0);

        gallery::render(m_stage, sceneNamed(QStringLiteral("drawer-left-shadow")));
        auto *left = m_stage.page()->findChild<SlideOverDrawer *>();
        QCOMPARE(left->geometry(), QRect(0, 0, 272, gallery::Stage::kHeight));
        // The shadow begins at x 272, where the drawer's width ends, so it falls beside the drawer
        // and not on it.
        QCOMPARE(left->edgeShadow()->geometry(), QRect(272, 0, 18, gallery::Stage::kHeight));
    }

private:
    gallery::Stage m_stage;
};

int main(int argc, char *argv[])
{
    // The pictures are taken on a real X server (Xvfb in the test run) where
    // there is one; elsewhere offscreen.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The platform variable has to be set by now, since the QApplication constructor picks the
    // platform plugin. The test object follows because its stage is a widget, which needs a living
    // application.
    QApplication app(argc, argv);
    tst_Gallery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gallery.moc"
