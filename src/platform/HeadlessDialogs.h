#pragma once

#include "platform/Dialogs.h"

#include <cstdio>

// The boxes of a run without a screen (Qt's offscreen or minimal platform):
// nobody could answer them, so each message goes to the error stream and is
// answered at once with OK, or No and Cancel where there is a choice, which
// leaves everything as it was. The common dialogs are cancelled.
class HeadlessDialogs final : public Dialogs
{
public:
    explicit HeadlessDialogs(std::FILE* out = stderr) : m_out(out) {}

    // True on a platform that shows no windows to anyone.
    static bool platformIsHeadless();

    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText = {}) override;
    void Beep() override {}
    bool ShowPrinter(Printer& printer) override;
    std::optional<quint32> ShowColor(quint32 initial) override;
    std::optional<FontChoice> ShowFont(const FontChoice& initial) override;
    std::optional<QString> ShowOpen(const QString& title, const QString& filter,
                                    const QString& initialDir) override;

protected:
    MsgResult showMessage(const MessageRequest& request) override;

private:
    void write(const QString& text);

    std::FILE* m_out;
};
