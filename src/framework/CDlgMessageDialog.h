// The one message box of the console. Messages.h has one-line forms of its usual uses.
#pragma once

#include "base/MessageCode.h"
#include "framework/DialogBase.h"

#include <optional>

class QLabel;

namespace qvhr {

enum class MessageIcon { None = 0, Stop = 0x10, Question = 0x20, Exclamation = 0x30, Information = 0x40 };

// Escape and the close box give DialogResult::Cancel with every set of buttons.
enum class MessageButtons { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4, Special = 300 };

class CDlgMessageDialog : public DialogBase
{
    Q_OBJECT

public:
    explicit CDlgMessageDialog(Console& console, QWidget* parent = nullptr);

    // `defaultButton` counts from 0 at the left.
    void SetMessageStyle(MessageIcon icon, MessageButtons buttons, int defaultButton = 0);
    void SetMessageText(const QString& text);
    void SetTitle(const QString& title) { setWindowTitle(title); }
    // Puts the code under the text and into the message log. The dialog is shown by DoModal.
    void ShowMessageByCode(MessageCode code);

    QString GetMessageText() const;
    std::optional<MessageCode> GetCode() const { return m_code; }
    MessageIcon GetIcon() const { return m_icon; }
    MessageButtons GetButtons() const { return m_buttons; }

private:
    QLabel* m_picture;
    QLabel* m_text;
    QBoxLayout* m_buttonRow;
    MessageIcon m_icon = MessageIcon::None;
    MessageButtons m_buttons = MessageButtons::Ok;
    std::optional<MessageCode> m_code;
};

} // namespace qvhr
