// The usual uses of the message dialog, in one line each:
//   ShowError(console, text::WrongCode, MessageCode{0x01213501});
//   if (AskYesNo(console, text::ReallyDelete)) ...
//   ShowMessage(console, {.text = text::SaveChanges, .icon = MessageIcon::Question, .buttons = ...});
#pragma once

#include "framework/CDlgMessageDialog.h"

#include <variant>

namespace qvhr {

// A text of the table, or one that the caller has formatted or joined.
using Wording = std::variant<TextId, QString>;

struct Message {
    Wording text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 0;
    std::optional<MessageCode> code;
    Wording title = TextId::None; // None keeps the program's name
};

DialogResult ShowMessage(Console& console, const Message& message);

// With the stop icon.
void ShowError(Console& console, const Wording& text, MessageCode code, const Wording& title = TextId::None);
// With the exclamation icon.
void ShowWarning(Console& console, const Wording& text, std::optional<MessageCode> code = std::nullopt,
                 const Wording& title = TextId::None);
void ShowInformation(Console& console, const Wording& text, const Wording& title = TextId::None);

// True for Yes alone.
bool AskYesNo(Console& console, const Wording& text, const Wording& title = TextId::None);
// The same with No as the default, for a step that cannot be taken back.
bool AskYesNoWarily(Console& console, const Wording& text);
DialogResult AskYesNoCancel(Console& console, const Wording& text, const Wording& title = TextId::None);

// What a grid's owner says when copied cells do not fit where they are pasted.
QString PasteRefusedText(const Console& console);

} // namespace qvhr
