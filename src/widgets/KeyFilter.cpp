#include "widgets/KeyFilter.h"

#include "foundation/Cp1252.h"
#include "widgets/VerifyDataRoutines.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <type_traits>

namespace {

bool keyRefused(KeyFilterKind kind, int key, const QString& text)
{
    using namespace VerifyDataRoutines;
    if (kind != KeyFilterKind::Numeric && key != KeyBackspace && !Cp1252::canEncode(char32_t(key)))
        return true;
    switch (kind) {
    case KeyFilterKind::Numeric:
        return numericKeyRefused(key, text);
    case KeyFilterKind::Name:
        return nameKeyRefused(key, text);
    case KeyFilterKind::Quote:
        return quoteKeyRefused(key);
    case KeyFilterKind::NameAndQuote:
        return nameKeyRefused(key, text) || quoteKeyRefused(key);
    case KeyFilterKind::Text:
        return false;
    }
    return false;
}

// The text boxes' menus name their Paste action "edit-paste"; QLineEdit's
// does not, but its caption is QLineEdit's own translation of "&Paste".
QAction* findPasteAction(QMenu* menu)
{
    if (auto* action = menu->findChild<QAction*>(QStringLiteral("edit-paste")))
        return action;
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions())
        if (action->text() == caption || action->text().startsWith(caption + QLatin1Char('\t')))
            return action;
    return nullptr;
}

// The box-independent part: which events insert text, and the decision.
// Subclasses tell where the text goes and how the box pastes.
class KeyFilterObject : public QObject
{
public:
    KeyFilterObject(QWidget* box, KeyFilterKind kind, Dialogs& dialogs)
        : QObject(box), m_box(box), m_kind(kind), m_dialogs(&dialogs)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only typed text comes by way of the widget that holds the focus for
        // the box; the mouse, drops and menus reach the box itself.
        if (m_keysFrom && watched == m_keysFrom && event->type() != QEvent::KeyPress &&
            event->type() != QEvent::InputMethod)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return (watched == m_box || watched == m_keysFrom) &&
                   keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            return !im->commitString().isEmpty() && !allowed(im->commitString());
        }
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            return contextMenu(static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonRelease:
            return middleButtonPaste(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

protected:
    virtual QString text() const = 0;
    // The selection, or the cursor as an empty range.
    virtual std::pair<int, int> selection() const = 0;
    virtual int cursorAt(const QPoint& viewportPos) const = 0;
    virtual bool readOnly() const = 0;
    virtual QMenu* standardContextMenu(const QPoint& viewportPos) = 0;
    virtual void paste() = 0;
    virtual QString insertedText(const QMimeData* mime) const
    {
        return mime ? mime->text() : QString();
    }

    QWidget* box() const { return m_box; }

    // The widget that holds the focus for the box and hands it its keys
    // directly, past this filter on the box: a combo box and its line edit.
    void takeKeysFrom(QWidget* holder)
    {
        m_keysFrom = holder;
        holder->installEventFilter(this);
    }

    // Decides an insertion over the selection; a refusal is told to the user
    // once, naming the first refused character.
    bool allowed(const QString& inserted) { return allowedAt(inserted, selection()); }

    bool allowedAt(const QString& inserted, std::pair<int, int> range)
    {
        const int key = firstRefusedKey(m_kind, text(), range.first, range.second, inserted);
        if (key == 0)
            return true;
        // A refused key in the price box is simply not entered.
        if (m_kind != KeyFilterKind::Numeric)
            VerifyDataRoutines::refuseKey(key, *m_dialogs, m_box);
        return false;
    }

private:
    bool keyPress(QKeyEvent* event)
    {
        if (readOnly())
            return false;
        if (event->matches(QKeySequence::Paste))
            return !allowed(QGuiApplication::clipboard()->text());
        // Shortcuts and keys without a printable character (Backspace, Enter,
        // Tab, arrows) edit or move as usual; Backspace is never a refused key.
        if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString typed = event->text();
        if (typed.isEmpty() || !(typed.at(0).isPrint() || typed.at(0).isSurrogate()))
            return false;
        return !allowed(typed);
    }

    bool drop(QDropEvent* event)
    {
        if (readOnly())
            return false;
        const QString inserted = insertedText(event->mimeData());
        if (inserted.isEmpty())
            return false;
        const int at = cursorAt(event->position().toPoint());
        if (allowedAt(inserted, {at, at}))
            return false;
        // Ignored, so a drag that moves text leaves it in its source.
        event->ignore();
        return true;
    }

    bool contextMenu(QContextMenuEvent* event)
    {
        if (m_box->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu* menu = standardContextMenu(event->pos());
        if (!menu)
            return false;
        if (QAction* pasteAction = findPasteAction(menu)) {
            pasteAction->disconnect();
            connect(pasteAction, &QAction::triggered, this, [this] {
                if (allowed(QGuiApplication::clipboard()->text()))
                    paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    bool middleButtonPaste(QMouseEvent* event)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() || readOnly())
            return false;
        // The press has already put the cursor where the text will go.
        const auto [start, end] = selection();
        Q_UNUSED(start);
        return !allowedAt(clipboard->text(QClipboard::Selection), {end, end});
    }

    QWidget* m_box;
    QPointer<QWidget> m_keysFrom;
    KeyFilterKind m_kind;
    Dialogs* m_dialogs;
};

class LineEditKeyFilter final : public KeyFilterObject
{
public:
    LineEditKeyFilter(QLineEdit* box, KeyFilterKind kind, Dialogs& dialogs)
        : KeyFilterObject(box, kind, dialogs), m_edit(box)
    {
        box->installEventFilter(this);
        // An editable combo box holds the focus while its line edit is typed
        // into: the keys and the input method's text reach the box first.
        if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
            combo && combo->lineEdit() == box)
            takeKeysFrom(combo);
    }

protected:
    QString text() const override { return m_edit->text(); }
    std::pair<int, int> selection() const override
    {
        if (m_edit->hasSelectedText()) {
            const int start = m_edit->selectionStart();
            return {start, start + m_edit->selectionLength()};
        }
        return {m_edit->cursorPosition(), m_edit->cursorPosition()};
    }
    int cursorAt(const QPoint& pos) const override { return m_edit->cursorPositionAt(pos); }
    bool readOnly() const override { return m_edit->isReadOnly(); }
    QMenu* standardContextMenu(const QPoint&) override
    {
        return m_edit->createStandardContextMenu();
    }
    void paste() override { m_edit->paste(); }

private:
    QLineEdit* m_edit;
};

// QPlainTextEdit and QTextEdit share these calls without sharing a base class.
template <class Edit> class TextAreaKeyFilter final : public KeyFilterObject
{
public:
    TextAreaKeyFilter(Edit* box, KeyFilterKind kind, Dialogs& dialogs)
        : KeyFilterObject(box, kind, dialogs), m_edit(box)
    {
        // Keys reach the box; the mouse, drops and menus reach its viewport.
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }

protected:
    QString text() const override { return m_edit->toPlainText(); }
    std::pair<int, int> selection() const override
    {
        const QTextCursor cursor = m_edit->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    int cursorAt(const QPoint& pos) const override
    {
        return m_edit->cursorForPosition(pos).position();
    }
    bool readOnly() const override { return m_edit->isReadOnly(); }
    QMenu* standardContextMenu(const QPoint& pos) override
    {
        return m_edit->createStandardContextMenu(pos);
    }
    void paste() override { m_edit->paste(); }
    QString insertedText(const QMimeData* mime) const override
    {
        if constexpr (std::is_same_v<Edit, QTextEdit>) {
            // A rich-text box pastes the HTML when there is some.
            if (mime && m_edit->acceptRichText() && mime->hasHtml())
                return QTextDocumentFragment::fromHtml(mime->html()).toPlainText();
        }
        return KeyFilterObject::insertedText(mime);
    }

private:
    Edit* m_edit;
};

} // namespace

int firstRefusedKey(KeyFilterKind kind, QString text, int selStart, int selEnd,
                    const QString& inserted)
{
    selStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
    selEnd = std::clamp(selEnd, selStart, static_cast<int>(text.size()));
    qsizetype at = selStart;
    bool first = true;
    for (const char32_t code : inserted.toUcs4()) {
        const int key = static_cast<int>(code);
        if (keyRefused(kind, key, text))
            return key;
        const QString typed = VerifyDataRoutines::keyText(key);
        if (first) {
            text.replace(selStart, selEnd - selStart, typed);
            first = false;
        } else {
            text.insert(at, typed);
        }
        at += typed.size();
    }
    return 0;
}

QObject* attachKeyFilter(QLineEdit* box, KeyFilterKind kind, Dialogs& dialogs)
{
    return new LineEditKeyFilter(box, kind, dialogs);
}

QObject* attachKeyFilter(QPlainTextEdit* box, KeyFilterKind kind, Dialogs& dialogs)
{
    return new TextAreaKeyFilter<QPlainTextEdit>(box, kind, dialogs);
}

QObject* attachKeyFilter(QTextEdit* box, KeyFilterKind kind, Dialogs& dialogs)
{
    return new TextAreaKeyFilter<QTextEdit>(box, kind, dialogs);
}
