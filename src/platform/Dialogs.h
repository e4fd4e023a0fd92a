#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Printer;

enum class MsgButtons
{
    OK,
    OKCancel,
    YesNo,
    YesNoCancel
};
enum class MsgIcon
{
    None,
    Critical,
    Question,
    Exclamation,
    Information
};
enum class MsgResult
{
    OK,
    Cancel,
    Yes,
    No
};

struct MessageRequest
{
    QString text;
    QString title; // never empty once it reaches a Dialogs implementation
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

struct FontChoice
{
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The program's message boxes, input box, beep and common dialogs. Windows and
// foundation routines never call QMessageBox and friends directly, so tests can
// script every answer and see every box that was shown.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A box without a title of its own carries the program's title.
    MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                     MsgIcon icon = MsgIcon::None, const QString& title = {});

    // The input box answers an empty text when cancelled, as the original did.
    virtual QString InputBox(const QString& prompt, const QString& title,
                             const QString& defaultText = {}) = 0;
    virtual void Beep() = 0;

    // The printer dialog on the program's printer. False means the user
    // cancelled (the original raised error 32755 there).
    virtual bool ShowPrinter(Printer& printer) = 0;
    // Colours are 0x00BBGGRR, as stored in the program's files.
    virtual std::optional<quint32> ShowColor(quint32 initial) = 0;
    virtual std::optional<FontChoice> ShowFont(const FontChoice& initial) = 0;
    virtual std::optional<QString> ShowOpen(const QString& title, const QString& filter,
                                            const QString& initialDir) = 0;

    // The caption of a box without a title of its own; the program sets it.
    const QString& programTitle() const { return m_programTitle; }
    void setProgramTitle(const QString& title) { m_programTitle = title; }

protected:
    virtual MsgResult showMessage(const MessageRequest& request) = 0;

private:
    QString m_programTitle;
};
