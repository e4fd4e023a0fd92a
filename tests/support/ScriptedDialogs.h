#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

// Dialogs for tests: every box shown is recorded, answers come from a script.
// A message box that nobody scripted fails the test, unless the test allows
// unscripted boxes (then OK and Yes-No boxes answer OK and Yes).
class ScriptedDialogs final : public Dialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queues the answer to the next message box, optionally checking that its
    // text contains expectedText.
    void expectMessage(MsgResult answer, const QString& expectedText = {});
    void allowUnscriptedMessages(bool allow) { m_allowUnscripted = allow; }
    // Runs while every message box from now on is shown, before it is
    // answered: the moment a user would be reading it (a crash test copies
    // the program folder there).
    void whileShown(std::function<void(const MessageRequest&)> run)
    {
        m_whileShown = std::move(run);
    }

    void queueInput(const QString& answer) { m_inputs.push_back(answer); }
    void queuePrinterAnswer(bool ok) { m_printerAnswers.push_back(ok); }
    void queueColor(std::optional<quint32> color) { m_colors.push_back(color); }
    void queueFont(std::optional<FontChoice> font) { m_fonts.push_back(font); }
    void queueOpen(std::optional<QString> file) { m_files.push_back(file); }

    const std::vector<MessageRequest>& messages() const { return m_messages; }
    const MessageRequest& lastMessage() const { return m_messages.back(); }
    int beeps() const { return m_beeps; }
    int printerDialogs() const { return m_printerDialogs; }
    QStringList messageTexts() const;
    void clear();

    // True when every scripted answer was used.
    bool scriptUsed() const;
    // What is left of the script, one entry per answer, for failure messages.
    QStringList unusedScript() const;

    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText = {}) override;
    void Beep() override { ++m_beeps; }
    bool ShowPrinter(Printer& printer) override;
    std::optional<quint32> ShowColor(quint32 initial) override;
    std::optional<FontChoice> ShowFont(const FontChoice& initial) override;
    std::optional<QString> ShowOpen(const QString& title, const QString& filter,
                                    const QString& initialDir) override;

    struct InputRequest
    {
        QString prompt, title, defaultText;
    };
    const std::vector<InputRequest>& inputs() const { return m_inputRequests; }
    QString lastOpenFilter() const { return m_lastFilter; }
    // The font the last font dialog was opened on.
    const FontChoice& lastFontInitial() const { return m_lastFontInitial; }

protected:
    MsgResult showMessage(const MessageRequest& request) override;

private:
    FontChoice m_lastFontInitial;
    struct Expected
    {
        MsgResult answer;
        QString text;
    };
    std::deque<Expected> m_expected;
    std::vector<MessageRequest> m_messages;
    std::deque<QString> m_inputs;
    std::vector<InputRequest> m_inputRequests;
    std::deque<bool> m_printerAnswers;
    std::deque<std::optional<quint32>> m_colors;
    std::deque<std::optional<FontChoice>> m_fonts;
    std::deque<std::optional<QString>> m_files;
    QString m_lastFilter;
    int m_beeps = 0;
    int m_printerDialogs = 0;
    bool m_allowUnscripted = false;
    std::function<void(const MessageRequest&)> m_whileShown;
};
