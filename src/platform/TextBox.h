#pragma once

#include <QLineEdit>

// A one-line text box whose length limit works as the program's boxes expect:
// it limits what the user types, pastes, drops or composes, and never what
// the program puts in. QLineEdit's own maxLength cuts the text the program
// sets ("Ontario" in a two-character State box would become "On" and be
// saved that way), so it is left at its default and the limit lives here.
//
// Typing past the limit is refused; a paste or drop keeps as much as fits.
// An edit that does not make the text longer always passes, so a stored text
// longer than the limit can still be corrected.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // 0 means no limit.
    void setTypingLimit(int limit) { m_limit = limit; }
    int typingLimit() const { return m_limit; }

    // The text as set by the program: never cut, whatever the limit.
    void setText(const QString& text);
    void clear();

private:
    class LimitValidator;
    friend class LimitValidator;

    int m_limit = 0;
    bool m_settingText = false;
    // The text before the edit being validated.
    QString m_accepted;
};
