#include "framework/CDlgMessageDialog.h"

#include "controls/Icons.h"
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
    : DialogBase(console, parent), m_picture(new QLabel(this)), m_text(new QLabel(this)), m_buttonRow(new QHBoxLayout)
{
    SetCaption(text::MessageTitle);
    m_picture->setObjectName("1010");
    m_picture->setFixedSize(IconSize, IconSize);
    m_text->setObjectName("1009");
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(TextWidth);

    auto* message = new QHBoxLayout;
    message->addWidget(m_picture, 0, Qt::AlignTop);
    message->addWidget(m_text, 1);
    m_buttonRow->setAlignment(Qt::AlignHCenter);
    m_buttonRow->setSpacing(Spacing / 2);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    page->setSpacing(Spacing);
    page->setSizeConstraint(QLayout::SetFixedSize);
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
        auto* button = new QPushButton(m_console.GetText(answer.caption), this);
        button->setObjectName(QString::number(ButtonControls.at(index)));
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

void CDlgMessageDialog::SetLineCount(int lines)
{
    if (lines > 0)
        m_text->setMinimumHeight(lines * m_text->fontMetrics().lineSpacing());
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
