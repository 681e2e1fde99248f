/*
 * Tests an editor for a limited list of key and value rows. setPairs() fills the rows without a
 * signal, while typing, adding and removing by the user emit changed(). pairs() reads the rows
 * back in order, trimmed and without those that lack a key, so its size can be smaller than the
 * number of rows. The add button follows the row limit.
 */
#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/KeyValueEditor.h"
#include "kit/widgets/TextField.h"
#include "support/WindowWait.h"

#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace xui;

namespace {

// Builds the expected list from plain literals, so that comparisons stay on one line.
KeyValueEditor::Pairs pairsOf(std::initializer_list<std::pair<const char *, const char *>> list)
{
    KeyValueEditor::Pairs pairs;
    for (const auto &[key, value] : list)
        pairs.append({QString::fromUtf8(key), QString::fromUtf8(value)});
    return pairs;
}

} // namespace

class tst_KeyValueEditor : public QObject
{
    Q_OBJECT

private slots:
    void limitDropsExtraPairsAndDisablesAdd()
    {
        KeyValueEditor editor(3);
        QSignalSpy spy(&editor, &KeyValueEditor::changed);
        // Five pairs meet a limit of three: the first three are kept in order and the rest are
        // dropped.
        editor.setPairs(pairsOf({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}));
        QCOMPARE(editor.rows().size(), 3);
        QCOMPARE(editor.pairs(), pairsOf({{"a", "1"}, {"b", "2"}, {"c", "3"}}));
        QVERIFY(!editor.addButton()->isEnabled());
        // Filling from code is silent, so loading stored values does not look like an edit.
        QCOMPARE(spy.count(), 0);

        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, testsupport::kWindowWaitMs));
        // Removes the middle row, b. Its neighbours keep their order, and falling below the limit
        // enables adding again.
        editor.rows().at(1).removeButton->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(editor.rows().size(), 2);
        QVERIFY(editor.addButton()->isEnabled());
        QCOMPARE(editor.pairs(), pairsOf({{"a", "1"}, {"c", "3"}}));
    }

    void pairsAreTrimmedAndKeylessRowsLeftOut()
    {
        KeyValueEditor editor(5);
        // Covers three cases: spaces around both parts, a value without a key, and a key without a
        // value. Only the second is left out.
        editor.setPairs(pairsOf({{"  network-caching ", " 1500  "}, {"", "orphan"}, {"http-reconnect", ""}}));
        QCOMPARE(editor.pairs(), pairsOf({{"network-caching", "1500"}, {"http-reconnect", ""}}));
    }

    void typingAndAddingEmit()
    {
        KeyValueEditor editor(2);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, testsupport::kWindowWaitMs));
        QSignalSpy spy(&editor, &KeyValueEditor::changed);
        QTest::mouseClick(editor.addButton(), Qt::LeftButton);
        // A new blank row already counts as a change, although pairs() would still leave it out.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(editor.rows().size(), 1);
        QLineEdit *key = editor.rows().first().keyField->edit();
        QTest::keyClicks(key, QStringLiteral("ab"));
        // One signal came from adding the row and one from each of the two typed characters.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(editor.pairs(), pairsOf({{"ab", ""}}));
        // Text set from code is not an edit.
        editor.rows().first().valueField->setText(QStringLiteral("x"));
        QCOMPARE(spy.count(), 3);
    }

    void rowShape()
    {
        KeyValueEditor editor(4);
        editor.setPairs(pairsOf({{"k", "v"}}));
        const KeyValueEditor::Row &row = editor.rows().first();
        // Keys are limited to 120 characters and values to 300. QLineEdit cuts off longer input.
        QCOMPARE(row.keyField->edit()->maxLength(), 120);
        QCOMPARE(row.valueField->edit()->maxLength(), 300);
        QCOMPARE(row.removeButton->size(), QSize(36, 36));
        QCOMPARE(row.removeButton->chrome(), IconButton::Chrome::Plain);
        QCOMPARE(row.keyField->edit()->placeholderText(), QStringLiteral("key"));
        QCOMPARE(row.valueField->edit()->placeholderText(), QStringLiteral("value"));
        QCOMPARE(row.removeButton->toolTip(), QStringLiteral("Remove parameter"));
        QCOMPARE(editor.addButton()->text(), QStringLiteral("Add parameter"));
        QCOMPARE(editor.addButton()->variant(), Button::Variant::Outlined);
        QCOMPARE(editor.addButton()->iconSize(), QSize(14, 14));
    }

    void languageChangeRelabels()
    {
        KeyValueEditor editor(4);
        editor.setPairs(pairsOf({{"k", "v"}}));
        // Clears one text in a row and one in the footer, so the signal has to reach the existing
        // rows as well as the button.
        editor.rows().first().keyField->setPlaceholder(QString());
        editor.addButton()->setText(QString());
        emit i18n::notifier()->languageChanged();
        QCOMPARE(editor.rows().first().keyField->edit()->placeholderText(), QStringLiteral("key"));
        QCOMPARE(editor.addButton()->text(), QStringLiteral("Add parameter"));
    }

    void trailingWidgetsSitAtTheRight()
    {
        KeyValueEditor editor(4);
        auto *extra = new QWidget;
        editor.addTrailingWidget(extra);
        // Null is ignored, so the real widget stays the last item in the footer.
        editor.addTrailingWidget(nullptr);
        // Adding hands the widget to the footer, which then owns it as its parent.
        QCOMPARE(extra->parentWidget(), editor.footer());
        QCOMPARE(editor.footer()->layout()->indexOf(extra), editor.footer()->layout()->count() - 1);
        // Only the top margin is set, which separates the footer from the rows by 12 px.
        QCOMPARE(editor.footer()->layout()->contentsMargins(), QMargins(0, 12, 0, 0));
    }
};

QTEST_MAIN(tst_KeyValueEditor)
#include "tst_keyvalueeditor.moc"
