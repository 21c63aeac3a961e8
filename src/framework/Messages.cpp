#include "framework/Messages.h"

#include "framework/Console.h"
#include "texts/Common.h"

namespace qvhr {

namespace {

QString Resolve(const Console& console, const Wording& wording)
{
    if (const auto* id = std::get_if<TextId>(&wording))
        return *id == TextId::None ? QString() : console.GetText(*id);
    return std::get<QString>(wording);
}

} // namespace

DialogResult ShowMessage(Console& console, const Message& message)
{
    CDlgMessageDialog dialog(console);
    dialog.SetMessageStyle(message.icon, message.buttons, message.defaultButton);
    dialog.SetMessageText(Resolve(console, message.text));
    if (const QString title = Resolve(console, message.title); !title.isEmpty())
        dialog.SetTitle(title);
    if (message.code)
        dialog.ShowMessageByCode(*message.code);
    return dialog.DoModal();
}

void ShowError(Console& console, const Wording& text, MessageCode code, const Wording& title)
{
    ShowMessage(console, {.text = text, .icon = MessageIcon::Stop, .code = code, .title = title});
}

void ShowWarning(Console& console, const Wording& text, std::optional<MessageCode> code, const Wording& title)
{
    ShowMessage(console, {.text = text, .icon = MessageIcon::Exclamation, .code = code, .title = title});
}

void ShowInformation(Console& console, const Wording& text, const Wording& title)
{
    ShowMessage(console, {.text = text, .title = title});
}

bool AskYesNo(Console& console, const Wording& text, const Wording& title)
{
    const Message question{
        .text = text, .icon = MessageIcon::Question, .buttons = MessageButtons::YesNo, .title = title};
    return ShowMessage(console, question) == DialogResult::Yes;
}

bool AskYesNoWarily(Console& console, const Wording& text)
{
    const Message question{
        .text = text, .icon = MessageIcon::Question, .buttons = MessageButtons::YesNo, .defaultButton = 1};
    return ShowMessage(console, question) == DialogResult::Yes;
}

DialogResult AskYesNoCancel(Console& console, const Wording& text, const Wording& title)
{
    return ShowMessage(
        console, {.text = text, .icon = MessageIcon::Question, .buttons = MessageButtons::YesNoCancel, .title = title});
}

QString PasteRefusedText(const Console& console)
{
    return console.GetTextRange(text::PasteRefusedFirst, text::PasteRefusedLast) + "\n\n" +
           console.GetTextRange(text::PasteAdviceFirst, text::PasteAdviceLast);
}

} // namespace qvhr
