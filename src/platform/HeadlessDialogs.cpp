/*
 * Answers each box of a run without a screen at once. Messages and input prompts are written to
 * the stream as one line, with the title in brackets, and the common dialogs report that nothing
 * was chosen.
 */
#include "platform/HeadlessDialogs.h"

#include <QGuiApplication>

bool HeadlessDialogs::platformIsHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void HeadlessDialogs::write(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), m_out);
    std::fputc('\n', m_out);
    // Flushed after each line, so the text is on the stream before the caller goes on, even if the
    // process then ends without flushing.
    std::fflush(m_out);
}

MsgResult HeadlessDialogs::showMessage(const MessageRequest& request)
{
    write(QStringLiteral("[") + request.title + QStringLiteral("] ") + request.text);
    // For example, a YesNoCancel question is answered Cancel and a YesNo question No.
    switch (request.buttons) {
    case MsgButtons::OK:
        return MsgResult::OK;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
        return MsgResult::Cancel;
    case MsgButtons::YesNo:
        return MsgResult::No;
    }
    // Only a buttons value outside the four cases reaches this, and it also gets Cancel.
    return MsgResult::Cancel;
}

QString HeadlessDialogs::InputBox(const QString& prompt, const QString& title,
                                  const QString& /*defaultText*/)
{
    write(QStringLiteral("[") + title + QStringLiteral("] ") + prompt);
    // The answer is empty whatever defaultText holds.
    return {};
}

bool HeadlessDialogs::ShowPrinter(Printer& /*printer*/)
{
    return false;
}

std::optional<quint32> HeadlessDialogs::ShowColor(quint32 /*initial*/)
{
    return std::nullopt;
}

std::optional<FontChoice> HeadlessDialogs::ShowFont(const FontChoice& /*initial*/)
{
    return std::nullopt;
}

std::optional<QString> HeadlessDialogs::ShowOpen(const QString& /*title*/,
                                                 const QString& /*filter*/,
                                                 const QString& /*initialDir*/)
{
    return std::nullopt;
}
