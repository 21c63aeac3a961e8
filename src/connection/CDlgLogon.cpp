#include "connection/CDlgLogon.h"

#include "connection/ConnectPanel.h"
#include "connection/FormControls.h"
#include "controls/CEditCtrlEx.h"
#include "data/CPbxDataManager.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/ProgrammerCodes.h"
#include "framework/UserSettings.h"
#include "texts/Common.h"
#include "texts/Connection.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qvhr {

namespace {

constexpr int HelpPage = 3001;
constexpr MessageCode WrongCode{0x01213501};

} // namespace

CDlgLogon::CDlgLogon(Console& console)
    : ConnectDialog(console, {.refusedPlace = 0x3502,
                              .wrongModelCode = 0x01213507,
                              .wrongTypeCode = 0x01213508,
                              .noConnection = text::LogonNoConnection,
                              .wrongPassword = text::LogonWrongPassword,
                              .wrongPbx = text::LogonWrongPbx,
                              .otherModelFirst = text::LogonOtherModel,
                              .otherModelLast = text::LogonOtherModelEnd,
                              .stateAfterDisconnect = WorkState::Started}),
      m_code(MakeControl<CEditCtrlEx>(1066, this)),
      m_connect(MakeChoiceButton<QCheckBox>(1065, console.GetText(text::LogonConnect), this)),
      m_frame(MakeControl<QGroupBox>(1064, this))
{
    SetCaption(text::LogonCaption);
    SetHelpId(HelpPage);
    m_code->setMaxLength(ProgrammerCodes::MaxLength);
    m_code->setEchoMode(QLineEdit::Password);
    // A character that the code page lacks would be compared as '?', and so would open the code of any other.
    m_code->SetHolds([&console](QChar character) { return console.CodePageHolds(character); });
    m_panel = new ConnectPanel(console,
                               {.password = text::LogonPassword,
                                .useProfile = text::LogonUseProfile,
                                .rs232c = text::LogonRs232c,
                                .usb = text::LogonUsb,
                                .modem = text::LogonModem,
                                .setup = text::LogonSetup},
                               DialogId::LogonSetup, m_frame);
    (new QVBoxLayout(m_frame))->addWidget(m_panel);

    QBoxLayout* page = MakeFixedPage();
    page->addStrut(m_frame->sizeHint().width()); // the dialog keeps its width when the frame is hidden
    auto* form = new QFormLayout;
    AddRow(*form, 1063, console.GetText(text::LogonProgrammerCode), m_code);
    page->addLayout(form);
    page->addWidget(m_connect);
    page->addWidget(m_frame);
    m_ok = AddButtonRow(*page, {{text::LogonOk}, {text::LogonCancel}, {text::LogonHelp}}).ok;

    m_connect->setChecked(m_panel->LastChoices().connect);
    connect(m_connect, &QCheckBox::toggled, this, [this](bool checked) {
        m_panel->LastChoices().connect = checked;
        UpdateControls();
    });
    connect(m_panel, &ConnectPanel::PasswordChanged, this, &CDlgLogon::UpdateControls);
    UpdateControls();
    m_code->setFocus();
}

void CDlgLogon::SetLogonMode(LogonMode mode)
{
    m_mode = mode;
    if (mode == LogonMode::OpenFile)
        m_connect->setChecked(false);
    m_connect->setEnabled(mode != LogonMode::OpenFile);
}

void CDlgLogon::OnOK()
{
    if (!CheckProgrammerCode())
        return;
    if (m_mode == LogonMode::OpenFile) {
        OpenNamedFile();
    } else if (m_connect->isChecked()) {
        ConnectAsChosen();
    } else {
        m_console.SetWorkState(WorkState::NoData);
        m_panel->SaveLastChoices();
        EndDialog(DialogResult::Ok);
    }
}

bool CDlgLogon::CheckProgrammerCode()
{
    const Level level = m_console.Codes().LevelOf(m_console.ToBytes(m_code->text()));
    if (level == Level::None) {
        ShowError(m_console, text::LogonWrongCode, WrongCode, text::ProgramName);
        m_code->setFocus();
        m_code->selectAll();
        return false;
    }
    m_console.SetLevel(level);
    return true;
}

void CDlgLogon::OpenNamedFile()
{
    if (m_console.Data().LoadSystemDataFile(m_console.User().GetSystemDataPathName())) {
        m_console.SetWorkState(WorkState::FileOpen);
        EndDialog(DialogResult::Ok);
    } else {
        m_console.User().ForgetSystemDataFile();
        SetLogonMode(LogonMode::Normal);
    }
}

void CDlgLogon::UpdateControls()
{
    m_frame->setVisible(m_connect->isChecked());
    m_ok->setEnabled(!m_connect->isChecked() || m_panel->HasPassword());
}

} // namespace qvhr
