#include "connection/CTabPageEditProfileModem.h"

#include "comm/CClsCommunication.h"
#include "connection/ConnectDialog.h"
#include "connection/FormControls.h"
#include "connection/LineSettings.h"
#include "controls/CButtonEX.h"
#include "controls/CEditCtrlEx.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace qvhr {

namespace {

constexpr int LongestInitString = 128;
constexpr int LongestPhoneNumber = 30;
constexpr int LongestComment = 200;
constexpr int CommentLines = 3;
constexpr int DialTypes = 3;
constexpr int FlowControls = 2;
constexpr std::array OfferedSpeeds{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Drops what a modem cannot dial, so that a pasted number keeps the rest. The caret is left where the last
// character was dropped, for the user to see where the number was refused.
class PhoneNumberFilter : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override
    {
        QString kept;
        for (const QChar character : std::as_const(text)) {
            if (QLatin1String("0123456789-, ").contains(character))
                kept += character;
            else
                caret = static_cast<int>(kept.size());
        }
        text = kept;
        return Acceptable;
    }
};

} // namespace

CTabPageEditProfileModem::CTabPageEditProfileModem(Console& console, const Texts& texts, DialogBase& dialog)
    : QWidget(&dialog), m_console(console), m_texts(texts), m_dialog(dialog),
      m_phoneNumber(MakeControl<QLineEdit>(1101, this)), m_dialType(MakeControl<QComboBox>(1093, this)),
      m_comment(MakeControl<QPlainTextEdit>(1102, this)), m_ports(MakeControl<QComboBox>(1172, this)),
      m_speeds(MakeControl<QComboBox>(1083, this)), m_flowControl(MakeControl<QComboBox>(1088, this))
{
    m_phoneNumber->setMaxLength(LongestPhoneNumber);
    m_phoneNumber->setValidator(new PhoneNumberFilter(this));
    m_comment->setTabChangesFocus(true);
    m_comment->setFixedHeight((CommentLines + 1) * fontMetrics().lineSpacing());
    m_comment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_comment, &QPlainTextEdit::textChanged, this, &CTabPageEditProfileModem::LimitComment);

    auto* form = new QFormLayout(this);
    AddRow(*form, 1185, console.GetText(texts.dialNumber), m_phoneNumber);
    AddRow(*form, 1187, console.GetText(texts.dialType), m_dialType);
    AddRow(*form, 1188, console.GetText(texts.comment), m_comment);
    AddRow(*form, 1063, console.GetText(texts.port), m_ports);
    AddRow(*form, 1070, console.GetText(texts.speed), m_speeds);
    AddRow(*form, 1300, console.GetText(texts.flowControl), m_flowControl);
    form->addRow(BuildInitGroup());

    FillLists();
    setEnabled(HasPorts());
    ShowModemSettings({.line = DefaultModemLine()});
}

void CTabPageEditProfileModem::FillLists()
{
    for (int type = 0; type < DialTypes; ++type)
        m_dialType->addItem(m_console.GetText(m_texts.firstDialType + type));
    for (int flow = 0; flow < FlowControls; ++flow)
        m_flowControl->addItem(m_console.GetText(m_texts.firstFlowControl + flow));
    for (const int speed : OfferedSpeeds)
        m_speeds->addItem(QString::number(speed));
    m_ports->addItems(EnumComPorts(m_console));
}

QWidget* CTabPageEditProfileModem::BuildInitGroup()
{
    auto* group = MakeControl<QGroupBox>(1294, m_console.GetText(m_texts.initGroup), this);
    m_default = MakeChoiceButton<QRadioButton>(1295, m_console.GetText(m_texts.initDefault), group);
    m_custom = MakeChoiceButton<QRadioButton>(1296, m_console.GetText(m_texts.initCustom), group);
    auto* initString = MakeControl<CEditCtrlEx>(1100, group);
    initString->SetMaxLength(LongestInitString);
    initString->setEnabled(false);
    m_initString = initString;
    connect(m_custom, &QRadioButton::toggled, m_initString, &QWidget::setEnabled);

    auto* test = MakeControl<CButtonEX>(1084, m_console.GetText(m_texts.test), group);
    // The library has one link, and the test would take it from the PBX.
    test->setEnabled(!m_console.IsConnected());
    connect(test, &QPushButton::clicked, this, &CTabPageEditProfileModem::OnModemTest);

    auto* grid = new QGridLayout(group);
    grid->addWidget(m_default, 0, 0);
    grid->addWidget(MakeValueLabel(1103, DefaultModemInit, group), 0, 1);
    grid->addWidget(m_custom, 1, 0);
    grid->addWidget(m_initString, 1, 1);
    grid->addWidget(test, 2, 1, Qt::AlignRight);
    return group;
}

bool CTabPageEditProfileModem::HasPorts() const
{
    return m_ports->count() > 0;
}

void CTabPageEditProfileModem::ShowModemSettings(const ModemLinkParams& modem)
{
    m_initString->setText(m_console.ToUnicode(modem.initString.Text()));
    (m_initString->text().isEmpty() ? m_default : m_custom)->setChecked(true);
    m_phoneNumber->setText(m_console.ToUnicode(modem.telephoneNumber.Text()));
    m_comment->setPlainText(m_console.ToUnicode(modem.comment.Text()));
    m_dialType->setCurrentIndex(modem.dialMode.value < DialTypes ? modem.dialMode.value : 0);
    m_flowControl->setCurrentIndex(modem.line.flowControl.value < FlowControls ? modem.line.flowControl.value : 0);
    SelectEntry(*m_ports, m_console.ToUnicode(modem.line.port.Text()));
    if (modem.line.speed.value < LinkSpeeds.size())
        SelectEntry(*m_speeds, QString::number(LinkSpeeds[modem.line.speed.value]));
}

void CTabPageEditProfileModem::ClearSpeedChoice()
{
    m_speeds->setCurrentIndex(-1);
}

ModemLinkParams CTabPageEditProfileModem::GetModemSettings() const
{
    ModemLinkParams modem{.line = DefaultModemLine()};
    if (m_custom->isChecked())
        modem.initString = m_console.ToBytes(m_initString->text());
    modem.telephoneNumber = m_console.ToBytes(m_phoneNumber->text());
    modem.comment = m_console.ToBytes(m_comment->toPlainText());
    modem.dialMode.value = static_cast<std::uint8_t>(m_dialType->currentIndex());
    if (HasPorts())
        modem.line.port = m_console.ToBytes(m_ports->currentText());
    if (m_speeds->currentIndex() >= 0)
        modem.line.speed.value = SpeedCodeOf(m_speeds->currentText().toInt());
    modem.line.flowControl.value = static_cast<std::uint8_t>(m_flowControl->currentIndex());
    return modem;
}

void CTabPageEditProfileModem::LimitComment()
{
    const auto excess = static_cast<int>(m_comment->toPlainText().size()) - LongestComment;
    if (excess <= 0)
        return;
    // What has just been entered ends at the caret.
    QTextCursor entered = m_comment->textCursor();
    if (entered.position() < excess)
        entered.movePosition(QTextCursor::End);
    entered.setPosition(entered.position() - excess, QTextCursor::KeepAnchor);
    entered.removeSelectedText();
}

void CTabPageEditProfileModem::OnModemTest()
{
    ModemLinkParams modem = GetModemSettings();
    if (m_default->isChecked())
        modem.initString = DefaultModemInit;
    m_dialog.SetBusy(true);
    const CommRecipient requester{this, [this](const CommResult&) { OnAnswerConnect(); }};
    if (!m_console.Comm().DemandConnect(requester, BuildModemConnectInfo(modem), /*withoutDialling=*/true))
        OnAnswerConnect();
}

void CTabPageEditProfileModem::OnAnswerConnect()
{
    m_dialog.SetBusy(false);
    m_console.Comm().CommWinHandleClear();
    const VersionAnswer answer = m_console.Comm().AnswerConnect();
    if (answer.ok)
        return ShowInformation(m_console, m_texts.testPassed, text::ProgramName);
    ShowWarning(m_console, answer.refused ? RefusalText(m_console, answer, m_texts.testRefused) : m_texts.testFailed,
                MessageCode::FromStatus(answer.status, answer.refused ? m_texts.refusedPlace : m_texts.failedPlace),
                text::ProgramName);
}

} // namespace qvhr
