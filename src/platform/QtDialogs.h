#pragma once

#include "platform/Dialogs.h"

class QWidget;

// The program's boxes and common dialogs on Qt's own. Each one is modal over
// the program's active window. None of them makes a program window run its
// Activate when it closes: the window registry only lets an activation
// through when the program's active window really changes.
class QtDialogs final : public Dialogs
{
public:
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText = {}) override;
    void Beep() override;
    bool ShowPrinter(Printer& printer) override;
    std::optional<quint32> ShowColor(quint32 initial) override;
    std::optional<FontChoice> ShowFont(const FontChoice& initial) override;
    std::optional<QString> ShowOpen(const QString& title, const QString& filter,
                                    const QString& initialDir) override;

    // "Pictures|*.bmp;*.jpg|All|*.*" as Qt writes it:
    // "Pictures (*.bmp *.jpg);;All (*)". A filter without "|" passes as it is.
    static QString toQtFilter(const QString& filter);

protected:
    MsgResult showMessage(const MessageRequest& request) override;

private:
    static QWidget* parentWindow();
};
