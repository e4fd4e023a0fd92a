#include "platform/TextBox.h"

#include <QValidator>

#include <algorithm>

// QLineEdit validates every change, the program's as well as the user's, and
// applies a text the validator rewrote. So the validator tells the two apart
// and only ever shortens what a user edit inserted.
class TextBox::LimitValidator final : public QValidator
{
public:
    explicit LimitValidator(TextBox& box) : QValidator(&box), m_box(box) {}

    State validate(QString& input, int& pos) const override
    {
        const QString& before = m_box.m_accepted;
        // A change by the program: setText here, or QLineEdit's own setText,
        // which starts a fresh undo history, unlike any edit by the user.
        const bool byProgram = m_box.m_settingText || !m_box.isUndoAvailable();
        const int limit = m_box.m_limit;
        if (byProgram || limit <= 0 || input.size() <= limit || input.size() <= before.size())
            return Acceptable;

        // What the edit replaced: the part between the common beginning and
        // the common end of the old and the new text.
        const qsizetype shorter = std::min(before.size(), input.size());
        qsizetype head = 0;
        while (head < shorter && before.at(head) == input.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               before.at(before.size() - 1 - tail) == input.at(input.size() - 1 - tail))
            ++tail;
        const qsizetype kept = head + tail;
        const qsizetype inserted = input.size() - head - tail;
        const qsizetype room = std::clamp<qsizetype>(limit - kept, 0, inserted);
        if (room == 0)
            return Invalid; // QLineEdit undoes the edit, as for its own limit
        input = before.left(head) + input.mid(head, room) + before.right(tail);
        pos = int(head + room);
        return Acceptable;
    }

private:
    TextBox& m_box;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new LimitValidator(*this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_accepted = text; });
}

void TextBox::setText(const QString& text)
{
    m_settingText = true;
    QLineEdit::setText(text);
    m_settingText = false;
}

void TextBox::clear()
{
    setText(QString());
}
