/*
 * Builds a context menu for a text input by reading the input's state once and turning each
 * editing command into a menu entry. The constructor finds out which of three edit classes it was
 * given, fills a state record and a set of callbacks for it, and then adds the entries in one
 * common part. Nothing is refreshed later, so a menu describes the input as it was at construction
 * and should be built anew for each showing.
 */
#include "kit/layers/TextInputMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace xui {

namespace {

// The state of a text input that decides which entries are enabled.
struct InputState
{
    bool readOnly = false;
    bool canUndo = false;
    bool hasSelection = false;
    bool canPaste = false;
    bool hasText = false;
};

// A template, because the two document-based edits share these functions by name but not through a
// common base class. Undo and emptiness come from the document, the selection from the cursor.
template <typename Edit> InputState documentState(Edit *edit)
{
    InputState state;
    state.readOnly = edit->isReadOnly();
    state.canUndo = edit->document()->isUndoAvailable();
    state.hasSelection = edit->textCursor().hasSelection();
    state.canPaste = !state.readOnly && edit->canPaste();
    state.hasText = !edit->document()->isEmpty();
    return state;
}

// Removes the selected text through a copy of the cursor, then puts that
// cursor back, as the edit's own delete does.
template <typename Edit> void deleteSelection(Edit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.removeSelectedText();
    edit->setTextCursor(cursor);
}

// Filled by position below. The members have the same type, so a changed order here would compile
// and bind entries to the wrong commands.
struct Actions
{
    std::function<void()> undo, cut, copy, paste, remove, selectAll;
};

} // namespace

// Subclasses count too, and null gives false.
bool TextInputMenu::isTextInput(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object) ||
           qobject_cast<const QPlainTextEdit *>(object);
}

TextInputMenu::TextInputMenu(QWidget *target, QWidget *parent)
    : PopupMenuBase(QStringLiteral("TextInputMenu"), 176, parent)
{
    // Showing the menu does not take activation away from the window being typed in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    InputState state;
    Actions actions;
    // The callbacks hold plain pointers to the input, which may be destroyed while the menu is
    // open. This guard turns null in that case and is checked before a callback runs.
    QPointer<QWidget> guard = target;
    if (auto *line = qobject_cast<QLineEdit *>(target)) {
        state.readOnly = line->isReadOnly();
        state.canUndo = line->isUndoAvailable();
        state.hasSelection = line->hasSelectedText();
        const QClipboard *clipboard = QGuiApplication::clipboard();
        // A line edit takes plain text, so the clipboard must hold some. A read-only field skips
        // the clipboard query.
        state.canPaste = !state.readOnly && clipboard && !clipboard->text().isEmpty();
        state.hasText = !line->text().isEmpty();
        // del() would remove the next character if nothing were selected; the entry is enabled
        // only with a selection.
        actions = {[line] { line->undo(); },  [line] { line->cut(); }, [line] { line->copy(); },
                   [line] { line->paste(); }, [line] { line->del(); }, [line] { line->selectAll(); }};
    } else if (auto *text = qobject_cast<QTextEdit *>(target)) {
        state = documentState(text);
        actions = {[text] { text->undo(); },          [text] { text->cut(); },
                   [text] { text->copy(); },          [text] { text->paste(); },
                   [text] { deleteSelection(text); }, [text] { text->selectAll(); }};
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(target)) {
        state = documentState(plain);
        actions = {[plain] { plain->undo(); },          [plain] { plain->cut(); },
                   [plain] { plain->copy(); },          [plain] { plain->paste(); },
                   [plain] { deleteSelection(plain); }, [plain] { plain->selectAll(); }};
    } else {
        // For another kind of target, or null, the menu stays without entries.
        return;
    }

    const auto add = [this, guard](const char *icon, const char *label, bool enabled,
                                   std::function<void()> act) {
        MenuItemButton *item = addItem(QString::fromLatin1(icon), QString::fromLatin1(label));
        item->setEnabled(enabled);
        // The guard and the callback are copied into the connection, since the constructor's
        // locals are gone by the time of a click. The menu closes even if the input no longer
        // exists.
        connect(item, &QPushButton::clicked, this, [this, guard, act] {
            if (guard)
                act();
            close();
        });
        m_entries.append(item);
    };
    // For a read-only input with selected text, Copy and Select all are enabled while Undo, Cut,
    // Paste and Delete are not.
    const bool editable = !state.readOnly;
    add(":/icons/arrow-left.svg", "Undo", state.canUndo && editable, actions.undo);
    addSpacer();
    addDivider();
    addSpacer();
    add(":/icons/x.svg", "Cut", editable && state.hasSelection, actions.cut);
    add(":/icons/file-text.svg", "Copy", state.hasSelection, actions.copy);
    add(":/icons/plus.svg", "Paste", state.canPaste, actions.paste);
    add(":/icons/trash-2.svg", "Delete", editable && state.hasSelection, actions.remove);
    addSpacer();
    addDivider();
    addSpacer();
    add(":/icons/check.svg", "Select all", state.hasText, actions.selectAll);
}

} // namespace xui
