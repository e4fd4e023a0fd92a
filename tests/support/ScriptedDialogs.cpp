/*
 * Answers every dialog from queues that a test fills beforehand, taking answers front first, and
 * records what each box was asked so the test can check it afterwards. A message box runs the
 * whileShown hook before its answer is taken. An empty message queue falls back to a default
 * answer and fails the test unless unscripted boxes are allowed. Input, colour, font and file
 * dialogs fail the test when their queue is empty, while the printer dialog simply answers true.
 * scriptUsed and unusedScript report the answers left over.
 */
#include "support/ScriptedDialogs.h"

#include "foundation/ProgramName.h"

#include <gtest/gtest.h>

namespace {

// Callers check that the queue is not empty first, since front on an empty deque is undefined.
template <class T> T takeFront(std::deque<T>& queue)
{
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

// Tests that use the boxes without a Program still see the program's title.
ScriptedDialogs::ScriptedDialogs()
{
    setProgramTitle(QLatin1String(kProgramTitle));
}

ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::expectMessage(MsgResult answer, const QString& expectedText)
{
    m_expected.push_back({answer, expectedText});
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList out;
    for (const MessageRequest& m : m_messages)
        out << m.text;
    return out;
}

void ScriptedDialogs::clear()
{
    m_expected.clear();
    m_messages.clear();
    m_inputs.clear();
    m_inputRequests.clear();
    m_printerAnswers.clear();
    m_colors.clear();
    m_fonts.clear();
    m_files.clear();
    m_beeps = 0;
    m_printerDialogs = 0;
}

bool ScriptedDialogs::scriptUsed() const
{
    // Only the answer queues count; recorded messages and input requests do not, and clear empties
    // those as well.
    return m_expected.empty() && m_inputs.empty() && m_printerAnswers.empty() && m_colors.empty() &&
           m_fonts.empty() && m_files.empty();
}

QStringList ScriptedDialogs::unusedScript() const
{
    QStringList out;
    for (const Expected& e : m_expected)
        out << QStringLiteral("message box containing \"%1\"").arg(e.text);
    for (const QString& input : m_inputs)
        out << QStringLiteral("input box answered \"%1\"").arg(input);
    for (std::size_t i = 0; i < m_printerAnswers.size(); ++i)
        out << QStringLiteral("printer dialog");
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        out << QStringLiteral("colour dialog");
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        out << QStringLiteral("font dialog");
    for (std::size_t i = 0; i < m_files.size(); ++i)
        out << QStringLiteral("file dialog");
    return out;
}

MsgResult ScriptedDialogs::showMessage(const MessageRequest& request)
{
    // The request is recorded before anything else, so messages() holds even the boxes that fail
    // the test.
    m_messages.push_back(request);
    if (m_whileShown)
        m_whileShown(request);
    if (m_expected.empty()) {
        if (!m_allowUnscripted)
            ADD_FAILURE() << "unexpected message box: \"" << request.text.toStdString()
                          << "\" titled \"" << request.title.toStdString() << "\"";
        // The default answer is given even when a failure was added: a Yes-No or Yes-No-Cancel box
        // gets Yes, and any other box gets OK.
        switch (request.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        default:
            return MsgResult::OK;
        }
    }
    Expected next = takeFront(m_expected);
    // An expectation queued without text accepts any message.
    if (!next.text.isEmpty()) {
        EXPECT_TRUE(request.text.contains(next.text))
            << "message box \"" << request.text.toStdString() << "\" does not contain \""
            << next.text.toStdString() << "\"";
    }
    return next.answer;
}

QString ScriptedDialogs::InputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    m_inputRequests.push_back({prompt, title, defaultText});
    // Each call is recorded in inputs() first, and an empty queue answers with the empty string.
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return {};
    }
    return takeFront(m_inputs);
}

bool ScriptedDialogs::ShowPrinter(Printer&)
{
    ++m_printerDialogs;
    // Unlike the other dialogs, an unscripted printer dialog is no failure: it is counted and
    // answered true.
    if (m_printerAnswers.empty())
        return true;
    return takeFront(m_printerAnswers);
}

std::optional<quint32> ScriptedDialogs::ShowColor(quint32)
{
    if (m_colors.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    return takeFront(m_colors);
}

std::optional<FontChoice> ScriptedDialogs::ShowFont(const FontChoice& initial)
{
    // Recorded before the queue is checked, so lastFontInitial holds even for an unscripted
    // dialog.
    m_lastFontInitial = initial;
    if (m_fonts.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    return takeFront(m_fonts);
}

std::optional<QString> ScriptedDialogs::ShowOpen(const QString&, const QString& filter,
                                                 const QString&)
{
    m_lastFilter = filter;
    if (m_files.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    return takeFront(m_files);
}
