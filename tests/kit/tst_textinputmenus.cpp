/*
 * Checks the context menu that the kit puts on text inputs, both as an object built directly on a
 * widget and as the handler installed for the whole application. The direct tests read the enabled
 * state of the entries; the others send a context menu event and count the menus that open.
 * installTextInputMenus() runs once before the tests and its effect lasts for all of them, so an
 * input needs no setup of its own. Menus left open are closed and deleted after each test, because
 * a leftover would spoil the next count.
 */
#include "kit/TextInputMenus.h"
#include "kit/layers/TextInputMenu.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

using namespace xui;

namespace {

// Enabled state of Undo, Cut, Copy, Paste, Delete and Select all, as letters
// (U C O P D A) or '-' for a disabled entry.
QString enabledMask(const TextInputMenu &menu)
{
    // The letters must stand in the order of the menu's entries, and there must be one for each
    // entry, since both are read with the same index.
    const QString letters = QStringLiteral("UCOPDA");
    QString mask;
    for (int i = 0; i < menu.entries().size(); ++i)
        mask += menu.entries().at(i)->isEnabled() ? letters.at(i) : QLatin1Char('-');
    return mask;
}

// The menus opened by the handler are not returned to the test, so they are searched for among the
// top-level widgets. The visibility check drops menus that are closed but not yet deleted.
QList<TextInputMenu *> openMenus()
{
    QList<TextInputMenu *> menus;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *menu = dynamic_cast<TextInputMenu *>(widget); menu && menu->isVisible())
            menus.append(menu);
    }
    return menus;
}

void sendContextMenu(QWidget *widget)
{
    // The event needs the same point twice, in widget and in screen coordinates. sendEvent()
    // delivers it before returning, so a caller can count menus straight away.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
}

void closeAll()
{
    for (TextInputMenu *menu : openMenus())
        menu->close();
    // A widget that deletes itself on closing does so through a deferred event. Handling those
    // events now keeps such menus from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_TextInputMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installTextInputMenus(); }
    void cleanup() { closeAll(); }

    void lineEditMatrix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("mask");
        // In the mask, each position is a letter when its entry is enabled: read-only text with a
        // selection gives "--O--A", that is Copy and Select all.
        QTest::newRow("read-only with selection") << "hello" << true << true << false << ""
                                                  << "--O--A";
        QTest::newRow("empty editable, clipboard text") << "" << false << false << false << "clip"
                                                        << "---P--";
        QTest::newRow("empty editable, empty clipboard") << "" << false << false << false << ""
                                                         << "------";
        QTest::newRow("editable with selection") << "hello" << false << true << false << ""
                                                 << "-CO-DA";
        QTest::newRow("typed text can be undone") << "" << false << false << true << ""
                                                  << "U----A";
        // The text was typed, so there is something to undo, and the clipboard has text. Read-only
        // must still switch off both Undo and Paste.
        QTest::newRow("read-only hides undo") << "" << true << false << true << "clip"
                                              << "-----A";
    }

    void lineEditMatrix()
    {
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QFETCH(bool, select);
        QFETCH(bool, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, mask);
        QApplication::clipboard()->setText(clipboard);
        QLineEdit edit(text);
        // Typing comes before setReadOnly(), since a read-only edit ignores the keys and the last
        // row would end up with no text.
        if (typed)
            QTest::keyClicks(&edit, QStringLiteral("abc"));
        edit.setReadOnly(readOnly);
        if (select)
            edit.selectAll();
        // The menu is built last because its entries are checked straight after construction,
        // against the edit and clipboard prepared above.
        TextInputMenu menu(&edit);
        QCOMPARE(menu.entries().size(), 6);
        QCOMPARE(enabledMask(menu), mask);
        QCOMPARE(menu.objectName(), QStringLiteral("TextInputMenu"));
        QVERIFY(menu.minimumWidth() >= 192);
    }

    void textEditDeleteRemovesTheSelection()
    {
        // With an empty clipboard Paste must be off, which the mask below relies on.
        QApplication::clipboard()->clear();
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("one two"));
        QTextCursor cursor = edit.textCursor();
        // Positions 3 to 7 of "one two" cover the space and "two", so "one" is left without a
        // trailing space. textCursor() returns a copy, hence the setTextCursor() call afterwards.
        cursor.setPosition(3);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        // Created with new because WA_DeleteOnClose makes the menu delete itself, which a local
        // object must not do.
        auto *menu = new TextInputMenu(&edit);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(enabledMask(*menu), QStringLiteral("-CO-DA"));
        menu->show();
        menu->entries().at(4)->click();
        QCOMPARE(edit.toPlainText(), QStringLiteral("one"));
        // The entry has closed the menu, but its deletion is deferred, so the pointer can still be
        // read here.
        QVERIFY(!menu->isVisible());
    }

    void nonInputGetsNothing()
    {
        QLabel label(QStringLiteral("plain"));
        TextInputMenu menu(&label);
        QVERIFY(menu.entries().isEmpty());
    }

    void inputCreatedLaterOpensTheThemedMenu()
    {
        QWidget dialog;
        auto *edit = new QLineEdit(&dialog);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, testsupport::kWindowWaitMs));
        // The edit asked for no context menu and was created after the handler was installed. By
        // the time its window is up the policy must be back to the default, or the event would not
        // be treated as a request for a menu.
        QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
        sendContextMenu(edit);
        QCOMPARE(openMenus().size(), 1);
    }

    void viewportOfATextEditOpensTheMenu()
    {
        QPlainTextEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit, testsupport::kWindowWaitMs));
        // In a scrolling text edit the mouse lands on the viewport, a child widget, so the handler
        // has to find the edit from there.
        sendContextMenu(edit.viewport());
        QCOMPARE(openMenus().size(), 1);
    }

    void widgetOutsideInputsKeepsItsOwnBehaviour()
    {
        QLabel label(QStringLiteral("plain"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label, testsupport::kWindowWaitMs));
        sendContextMenu(&label);
        QVERIFY(openMenus().isEmpty());
    }

    void installingTwiceOpensOneMenu()
    {
        // With the call in initTestCase() this makes three installations. If each added its own
        // handler, one click could open several menus.
        installTextInputMenus();
        installTextInputMenus();
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit, testsupport::kWindowWaitMs));
        sendContextMenu(&edit);
        QCOMPARE(openMenus().size(), 1);
    }

    void textEditIsArmedAgainWhenPolished()
    {
        QTextEdit edit;
        // Set before the first show, because Qt polishes a widget when it is first shown and the
        // default policy must be restored then.
        edit.setContextMenuPolicy(Qt::ActionsContextMenu);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit, testsupport::kWindowWaitMs));
        QCOMPARE(edit.contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void installTextMenuArmsATree()
    {
        QWidget root;
        auto *edit = new QLineEdit(&root);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        installTextMenu(&root);
        // The root is never shown, so this result comes from the explicit call, which reaches
        // inputs below the widget it is given. A null root is accepted.
        QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
        installTextMenu(nullptr);
    }
};

QTEST_MAIN(tst_TextInputMenus)
#include "tst_textinputmenus.moc"
