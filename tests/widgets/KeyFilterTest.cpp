/*
 * Checks attachKeyFilter, which sets a KeyFilterKind on a line edit, a plain text edit or a combo
 * box's line edit, and firstRefusedKey, the rule that judges text about to be inserted. Typed
 * keys, Ctrl+V pastes, the context menu's Paste and drops all go through that rule, and a paste or
 * drop holding one refused character is refused whole. Refusals by the name and quote kinds beep
 * and show a message through ScriptedDialogs, which fails the test on any box not scripted with
 * expectMessage. The numeric kind refuses silently. The helpers send key events straight to a
 * widget with sendEvent.
 */
#include "widgets/KeyFilter.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// What a person's key press delivers to the box.
void type(QWidget* box, const QString& keys)
{
    for (const QChar c : keys) {
        // The key code is 0 and only the text is set, so a filter must judge the character by its
        // text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void pressKey(QWidget* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(box, &press);
}

void pasteShortcut(QWidget* box, const QString& clipboardText)
{
    // The text goes on the system clipboard and Ctrl+V reaches the box as a key, so the paste
    // takes the box's own shortcut path.
    QGuiApplication::clipboard()->setText(clipboardText);
    pressKey(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

TEST(FirstRefusedKey, JudgesEachCharacterAgainstTheTextAsItGrows)
{
    const struct
    {
        // NameAndQuote applies both rules. After "123" a "\"" is still refused even though the
        // name rule would pass it, and after "Apt" the "." is refused before the quote is judged.
        KeyFilterKind kind;
        const char* text;
        // selStart and selEnd mark the selection that the insertion replaces; equal values mean a
        // plain cursor.
        int selStart, selEnd;
        const char* inserted;
        // refused holds the code of the first refused character, or 0 when all of inserted passes.
        int refused;
    } cases[] = {
        {KeyFilterKind::Numeric, "", 0, 0, "10.5", 0},
        {KeyFilterKind::Numeric, "", 0, 0, "05", '0'},
        {KeyFilterKind::Numeric, "", 0, 0, "1.2.3", '.'},
        {KeyFilterKind::Numeric, "1.5", 3, 3, ".2", '.'},
        // Pasted over the whole text, the old "." goes away with it.
        {KeyFilterKind::Numeric, "1.5", 0, 3, "2.5", 0},
        {KeyFilterKind::Numeric, "12", 2, 2, "$3", '$'},
        {KeyFilterKind::Name, "", 0, 0, "Main St", 0},
        {KeyFilterKind::Name, "", 0, 0, "A&B", '&'},
        {KeyFilterKind::Name, "Smith", 5, 5, "/x", '/'},
        // The box holds a number, so "/" passes; after it the text is no
        // number any more and the second "/" is refused.
        {KeyFilterKind::Name, "123", 3, 3, "/4", 0},
        {KeyFilterKind::Name, "123", 3, 3, "//", '/'},
        {KeyFilterKind::Name, "Smith", 0, 5, "12", 0},
        {KeyFilterKind::Quote, "", 0, 0, "say \"hi\"", '"'},
        {KeyFilterKind::Quote, "", 0, 0, "O'Brien & Sons", 0},
        {KeyFilterKind::NameAndQuote, "123", 3, 3, "\"", '"'},
        {KeyFilterKind::NameAndQuote, "Apt", 3, 3, ".\"", '.'},
        {KeyFilterKind::NameAndQuote, "", 0, 0, "", 0},
    };
    // Each character is judged against the text with the selection replaced and the earlier
    // characters already in. "1.2.3" passes "1.2" and refuses the second ".". "05" refuses the "0"
    // because the text is still empty.
    for (const auto& c : cases)
        EXPECT_EQ(firstRefusedKey(c.kind, QString::fromUtf8(c.text), c.selStart, c.selEnd,
                                  QString::fromUtf8(c.inserted)),
                  c.refused)
            << c.text << " + " << c.inserted;
}

class PriceBox : public ::testing::Test
{
protected:
    // The Numeric kind takes digits and one "." and drops everything else without a beep.
    void SetUp() override { attachKeyFilter(&box, KeyFilterKind::Numeric, dialogs); }

    ScriptedDialogs dialogs; // any box fails the test: the price box refuses silently
    QLineEdit box;
};

TEST_F(PriceBox, TypedKeys)
{
    const struct
    {
        const char* keys;
        const char* text;
    } cases[] = {
        {"0", ""},      {"10.5", "10.5"}, {"10..5", "10.5"}, {"1a2", "12"},
        {"00.5", ".5"}, {"-3", "3"},      {"1,000", "1000"}, {".05", ".05"},
    };
    for (const auto& c : cases) {
        // The box is cleared each pass so every case starts from empty. "00.5" loses both zeros,
        // since each is judged while the text is still empty, which leaves ".5".
        box.clear();
        type(&box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text)) << c.keys;
    }
    EXPECT_EQ(dialogs.beeps(), 0);
}

TEST_F(PriceBox, BackspaceAndEditingKeysWorkAsUsual)
{
    type(&box, QStringLiteral("10.5"));
    pressKey(&box, Qt::Key_Backspace);
    // Backspace and Delete are not judged: Home then Delete leaves "0.", a leading zero that
    // typing could never make.
    EXPECT_EQ(box.text(), QStringLiteral("10."));
    pressKey(&box, Qt::Key_Home);
    pressKey(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("0."));
}

TEST_F(PriceBox, PasteFollowsTheSameRules)
{
    pasteShortcut(&box, QStringLiteral("$10.50"));
    // The "$" refuses the whole paste, so nothing goes in.
    EXPECT_EQ(box.text(), QString());
    pasteShortcut(&box, QStringLiteral("10.50"));
    EXPECT_EQ(box.text(), QStringLiteral("10.50"));
    pasteShortcut(&box, QStringLiteral(".2"));
    // ".2" after "10.50" would add a second ".", so the box keeps its text.
    EXPECT_EQ(box.text(), QStringLiteral("10.50"));
    EXPECT_EQ(dialogs.beeps(), 0);
}

class NameBox : public ::testing::Test
{
protected:
    // This box uses NameAndQuote with the same ScriptedDialogs, so refusals here beep and must be
    // scripted.
    void SetUp() override { attachKeyFilter(&box, KeyFilterKind::NameAndQuote, dialogs); }

    ScriptedDialogs dialogs;
    QLineEdit box;
};

TEST_F(NameBox, RefusedKeyIsNotEnteredAndReportedOnce)
{
    box.setText(QStringLiteral("Smith"));
    // The script answers OK to a message whose text holds this part; the filter's full text goes
    // on past it.
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("This character, (&) is invalid"));
    type(&box, QStringLiteral("&"));
    EXPECT_EQ(box.text(), QStringLiteral("Smith"));
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Invalid Key entry"));
    // scriptUsed confirms that the scripted message was in fact shown.
    EXPECT_TRUE(dialogs.scriptUsed());
}

TEST_F(NameBox, NumericTextTakesTheKeyButNotTheQuote)
{
    box.setText(QStringLiteral("123"));
    // "123" is a number, so "/" passes, and "4" is not a refused character, so it passes too.
    type(&box, QStringLiteral("/4"));
    EXPECT_EQ(box.text(), QStringLiteral("123/4"));
    EXPECT_EQ(dialogs.beeps(), 0);

    box.setText(QStringLiteral("123"));
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    // The quote rule does not give way to a numeric text.
    type(&box, QStringLiteral("\""));
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    EXPECT_EQ(dialogs.beeps(), 1);
}

TEST_F(NameBox, PasteHoldingARefusedCharacterIsRefusedWhole)
{
    box.setText(QStringLiteral("Acme"));
    // The cursor goes to the end so that the paste appends to "Acme".
    box.end(false);
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("This character, (&) is invalid"));
    pasteShortcut(&box, QStringLiteral(" Tools & Dies"));
    EXPECT_EQ(box.text(), QStringLiteral("Acme"));
    EXPECT_EQ(dialogs.beeps(), 1);
    EXPECT_EQ(dialogs.messages().size(), 1u);

    // Without the "&", the same paste goes in at the cursor and no further beep sounds.
    pasteShortcut(&box, QStringLiteral(" Tools"));
    EXPECT_EQ(box.text(), QStringLiteral("Acme Tools"));
    EXPECT_EQ(dialogs.beeps(), 1);
}

TEST_F(NameBox, ContextMenuPasteIsChecked)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("a/b"));
    box.show();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &menuEvent);
    // The context menu opens as the active popup. Its Paste action is found by its text, where "&"
    // marks the mnemonic.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);

    // The box is empty, so it holds no number, and the "/" in "a/b" refuses the whole paste.
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(/)"));
    EXPECT_TRUE(UserInput::chooseMenu(paste));
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(dialogs.beeps(), 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    EXPECT_TRUE(UserInput::chooseMenu(paste));
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
    menu->close();
}

TEST_F(NameBox, DropIsChecked)
{
    auto drop = [this](const QString& text) {
        QMimeData mime;
        mime.setText(text);
        // A drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
        return event.isAccepted();
    };
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(*)"));
    // A refused drop is left unaccepted and the text stays empty.
    EXPECT_FALSE(drop(QStringLiteral("x*y")));
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(dialogs.beeps(), 1);

    EXPECT_TRUE(drop(QStringLiteral("xy")));
    EXPECT_EQ(box.text(), QStringLiteral("xy"));
}

TEST(MemoBox, QuoteFilterCoversTypingAndPaste)
{
    ScriptedDialogs dialogs;
    QPlainTextEdit memo;
    attachKeyFilter(&memo, KeyFilterKind::Quote, dialogs);

    // Only the double quote is judged here: "." passes, and Return adds a new line.
    type(&memo, QStringLiteral("12 ft."));
    pressKey(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("12 ft.\n"));

    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    type(&memo, QStringLiteral("\""));
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    pasteShortcut(&memo, QStringLiteral("6\" pipe"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("12 ft.\n"));
    // One beep comes from the typed quote and one from the paste, and neither changed the text.
    EXPECT_EQ(dialogs.beeps(), 2);

    pasteShortcut(&memo, QStringLiteral("6 in pipe"));
    // A paste without the quote goes in after the new line.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("12 ft.\n6 in pipe"));
}

TEST(KeyFilterAttachment, DeletingItRemovesTheFilter)
{
    ScriptedDialogs dialogs;
    QLineEdit box;
    // attachKeyFilter hands back the object it attached. Deleting that object takes the filter
    // off, so "&" goes in.
    delete attachKeyFilter(&box, KeyFilterKind::Name, dialogs);
    type(&box, QStringLiteral("a&b"));
    EXPECT_EQ(box.text(), QStringLiteral("a&b"));
}

// An editable combo box holds the focus while its line edit is typed into,
// and hands the line edit its keys past any filter there: the filter on the
// line edit still refuses what a person types into the box.
TEST(ComboBoxLineEdit, KeysTypedIntoTheBoxAreJudged)
{
    ScriptedDialogs dialogs;
    QComboBox box;
    box.setEditable(true);
    attachKeyFilter(box.lineEdit(), KeyFilterKind::Quote, dialogs);
    box.show();
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    // The keys go to the combo box itself, not to its line edit.
    type(&box, QStringLiteral("a\"b"));
    EXPECT_EQ(box.currentText(), QStringLiteral("ab"));
    dialogs.expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    pasteShortcut(&box, QStringLiteral("c\"d"));
    EXPECT_EQ(box.currentText(), QStringLiteral("ab"));
    pasteShortcut(&box, QStringLiteral("cd"));
    EXPECT_EQ(box.currentText(), QStringLiteral("abcd"));
    EXPECT_TRUE(dialogs.scriptUsed());
}
