// The texts of the account view's settings rows in every interface language:
// a title or description longer than its row wraps onto more lines, never
// cut at the row's edge or bottom.

#include "core/i18n/Language.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/Text.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/settings/AccountView.h"
#include "ui/settings/EpgSettingsPanel.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

using namespace xui;

namespace {

xtreamcodes::GeneralInformation sampleInfo()
{
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.userInfo.status = QStringLiteral("Active");
    info.userInfo.maxConnections = 2;
    info.serverInfo.url = QStringLiteral("provider.example");
    return info;
}

// Why a shown text does not fit its label, or empty when it does.
QString clipped(const Text *text)
{
    // Hidden and blank texts count as fitting. isVisible() also needs visible parents, so texts on
    // pages that are not in front are passed over.
    if (!text->isVisible() || text->text().trimmed().isEmpty())
        return {};
    const QString name =
        QStringLiteral("\"%1\" (%2 x %3)").arg(text->text()).arg(text->width()).arg(text->height());
    // Nor cut by the edges of the scrolled page that holds it.
    for (QWidget *up = text->parentWidget(); up; up = up->parentWidget()) {
        // The nearest scroll area decides, and only sideways: a page may be taller than its
        // viewport and scroll, but a text past the left or right edge is cut. Without a scroll
        // area this check is skipped.
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            // QRect::right() is left + width - 1. A text at x 0 that is 630 px wide ends at 629
            // and still fits a viewport of 630, hence the >= below.
            const QRect inView(text->mapTo(scroll->viewport(), QPoint(0, 0)), text->size());
            if (inView.left() < 0 || inView.right() >= scroll->viewport()->width())
                return QStringLiteral("%1 lies at x %2 to %3 of a page %4 px wide")
                    .arg(name)
                    .arg(inView.left())
                    .arg(inView.right())
                    .arg(scroll->viewport()->width());
            break;
        }
    }
    // A wrapping text may be narrower than its full line, so its height at the present width is
    // what counts. A text on one line is judged by its width instead.
    if (text->wordWrap()) {
        const int needed = text->heightForWidth(text->width());
        if (needed > text->height())
            return QStringLiteral("%1 needs %2 px of height").arg(name).arg(needed);
        return {};
    }
    const int needed = text->sizeHint().width();
    if (needed > text->width())
        return QStringLiteral("%1 needs %2 px of width").arg(name).arg(needed);
    return {};
}

} // namespace

class tst_AccountRowsWrap : public QObject
{
    Q_OBJECT

    testsupport::TestHome m_home;

private slots:
    void initTestCase()
    {
        testsupport::applyApplicationIdentity();
        theme::previewThemeSelection(QStringLiteral("light"));
    }

    // The language is shared by the whole process, so it is put back after each data row,
    // including one that failed.
    void cleanup() { i18n::load(QString::fromLatin1(i18n::kSourceCode)); }

    void settingTextsFitTheirRows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("switched");
        // Each available language is tried twice: loaded before the view is built, and loaded
        // while the finished view is open, when existing labels must take longer texts.
        for (const i18n::Language &language : i18n::availableLanguages()) {
            if (!language.available)
                continue;
            QTest::addRow("%s", qPrintable(language.code)) << language.code << false;
            QTest::addRow("%s chosen while open", qPrintable(language.code)) << language.code << true;
        }
    }

    // Every tab of the view, as a person steps through them, in a window of
    // the main window's smallest width.
    void settingTextsFitTheirRows()
    {
        QFETCH(QString, language);
        QFETCH(bool, switched);
        if (!switched)
            i18n::load(language);
        QWidget window;
        const int width = 1200;
        window.resize(width, 720);
        auto *view = new AccountView(&window);
        view->setGeometry(0, 0, width, 720);
        view->setContext(QStringLiteral("pl-a"), true, sampleInfo(),
                         QStringLiteral("http://provider.example"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // The panels are built in stages by the event loop. Until that is done the pages walked
        // through below may not exist.
        QTRY_VERIFY_WITH_TIMEOUT(view->prewarmFinished(), 20000);
        if (switched)
            i18n::load(language);
        // The view's direction has to follow the language on both paths, also when it changes
        // after the build.
        QCOMPARE(view->isRightToLeft(), i18n::isRightToLeft(language));

        // Faults are collected over all tabs and reported together, so one run lists each text
        // that does not fit instead of stopping at the first.
        QStringList faults;
        const QList<AccountView::PanelKind> kinds = view->tabKinds();
        for (int index = 0; index < kinds.size(); ++index) {
            // Clicks the real tab bar, so the page comes to the front the way it does for a person
            // and its texts become visible for clipped().
            QTest::mouseClick(view->tabBar(), Qt::LeftButton, {}, view->tabBar()->tabRect(index).center());
            QTRY_COMPARE(view->stack()->currentWidget(), view->page(kinds.at(index)));
            QWidget *panel = view->panel(kinds.at(index));
            // Lets pending layout work run before the labels are measured.
            QCoreApplication::processEvents();
            for (const Text *text : panel->findChildren<Text *>()) {
                const QString fault = clipped(text);
                if (!fault.isEmpty())
                    faults << fault;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_AccountRowsWrap)
#include "tst_accountrowswrap.moc"
