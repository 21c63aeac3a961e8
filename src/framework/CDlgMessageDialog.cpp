#include "framework/CDlgMessageDialog.h"

#include "controls/Icons.h"
#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "framework/MessageLog.h"
#include "platform/Clock.h"
#include "texts/Common.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <vector>

namespace qvhr {

namespace {

enum ControlId { TextLine = 1009, Picture = 1010 };

constexpr int TextWidth = 340;
constexpr int IconSize = 40;
constexpr int Spacing = 16;
constexpr std::array ButtonControls{1007, 1006, 1008};

struct Answer {
    TextId caption;
    DialogResult result;
};

std::vector<Answer> AnswersOf(MessageButtons buttons)
{
    constexpr Answer Ok{text::MessageOk, DialogResult::Ok};
    constexpr Answer Cancel{text::MessageCancel, DialogResult::Cancel};
    constexpr Answer Yes{text::MessageYes, DialogResult::Yes};
    constexpr Answer No{text::MessageNo, DialogResult::No};
    switch (buttons) {
    case MessageButtons::Ok:
        return {Ok};
    case MessageButtons::YesNoCancel:
        return {Yes, No, Cancel};
    case MessageButtons::YesNo:
        return {Yes, No};
    case MessageButtons::Special:
        return {{text::MessageSpecial, DialogResult::Special}};
    default:
        return {Ok, Cancel};
    }
}

QIcon PictureOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return Icon("message-error");
    case MessageIcon::Question:
        return Icon("message-question");
    case MessageIcon::Exclamation:
        return Icon("message-warning");
    case MessageIcon::Information:
        return Icon("message-information");
    default:
        return {};
    }
}

} // namespace

CDlgMessageDialog::CDlgMessageDialog(Console& console, QWidget* parent)
    : DialogBase(console, parent), m_picture(MakeControl<QLabel>(Picture, this)), m_text(MakeLabel(TextLine, {}, this)),
      m_buttonRow(new QHBoxLayout)
{
    SetCaption(text::MessageTitle);
    m_picture->setFixedSize(IconSize, IconSize);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(TextWidth);

    auto* message = new QHBoxLayout;
    message->addWidget(m_picture, 0, Qt::AlignTop);
    message->addWidget(m_text, 1);
    m_buttonRow->setAlignment(Qt::AlignHCenter);
    m_buttonRow->setSpacing(Spacing / 2);

    QBoxLayout* page = MakeFixedPage();
    page->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    page->setSpacing(Spacing);
    page->addLayout(message);
    page->addLayout(m_buttonRow);
    SetMessageStyle(MessageIcon::None, MessageButtons::Ok);
}

void CDlgMessageDialog::SetMessageStyle(MessageIcon icon, MessageButtons buttons, int defaultButton)
{
    m_icon = icon;
    m_buttons = buttons;
    m_picture->setPixmap(PictureOf(icon).pixmap(IconSize));

    qDeleteAll(findChildren<QPushButton*>());
    int index = 0;
    for (const Answer& answer : AnswersOf(buttons)) {
        auto* button = MakeControl<QPushButton>(ButtonControls.at(index), m_console.GetText(answer.caption), this);
        connect(button, &QPushButton::clicked, this, [this, answer] { EndDialog(answer.result); });
        m_buttonRow->addWidget(button);
        if (index == 0 || index == defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
        ++index;
    }
}

void CDlgMessageDialog::SetMessageText(const QString& text)
{
    m_text->setText(text);
}

void CDlgMessageDialog::ShowMessageByCode(MessageCode code)
{
    m_code = code;
    SetMessageText(QStringLiteral("%1\n\n(%2H)").arg(GetMessageText(), code.ToString()));
    AppendToMessageLog(m_console.Paths().commLogPath, code, m_console.GetClock().LocalTime());
}

QString CDlgMessageDialog::GetMessageText() const
{
    return m_text->text();
}

} // namespace qvhr
