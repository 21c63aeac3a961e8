#include "tools/CDlgProgrammerCode.h"

#include "base/CFileAccess.h"
#include "connection/FormControls.h"
#include "controls/CEditCtrlEx.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/ProgrammerCodes.h"
#include "texts/Common.h"
#include "texts/Tools.h"

namespace qvhr {

namespace {

enum ControlId { CodeEdit = 1002, ConfirmationEdit, CodeLabel, ConfirmationLabel, HelpButton = 1012 };
constexpr int HelpPage = 4003;
constexpr int EditWidth = 220;

QLineEdit* MakeCodeEdit(const Console& console, int id, QWidget* parent)
{
    auto* edit = MakeControl<CEditCtrlEx>(id, parent);
    edit->SetMaxLength(ProgrammerCodes::MaxLength);
    edit->SetHolds([&console](QChar character) { return console.CodePageHolds(character); });
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(EditWidth);
    return edit;
}

} // namespace

CDlgProgrammerCode::CDlgProgrammerCode(Console& console, Level level)
    : DialogBase(console), m_level(level), m_code(MakeCodeEdit(console, CodeEdit, this)),
      m_confirmation(MakeCodeEdit(console, ConfirmationEdit, this))
{
    const bool installer = level == Level::Installer;
    SetCaption(installer ? text::InstallerCodeCaption : text::UserCodeCaption);
    SetHelpId(HelpPage);

    auto* form = new QFormLayout;
    AddRow(*form, CodeLabel, console.GetText(installer ? text::NewInstallerCode : text::NewUserCode), m_code);
    AddRow(*form, ConfirmationLabel, console.GetText(installer ? text::NewInstallerCodeAgain : text::NewUserCodeAgain),
           m_confirmation);
    QBoxLayout* page = MakeFixedPage();
    page->addLayout(form);
    AddButtonRow(*page, {{text::CodeOk}, {text::CodeCancel}, {text::CodeHelp, HelpButton}});
}

void CDlgProgrammerCode::OnOK()
{
    ProgrammerCodes& codes = m_console.Codes();
    const bool installer = m_level == Level::Installer;
    const QByteArray code = m_console.ToBytes(m_code->text());

    if (installer && code.isEmpty())
        return Refuse(m_console.GetText(text::WrongCodeLength), 0x01203C01);
    if (m_code->text() != m_confirmation->text())
        return Refuse(m_console.GetTextRange(text::CodesDiffer, text::CodesDifferAdvice, {}), 0x01213C02);
    // The code alone decides the level at logon.
    if (installer && code == codes.GetProgrammerCode(Level::User))
        return Refuse(m_console.GetText(text::CodeIsUserCode), 0x01203C03);
    if (!installer && code == codes.GetProgrammerCode(Level::Installer))
        return Refuse(m_console.GetText(text::CodeIsInstallerCode), 0x01203C04);

    if (const FileResult stored = codes.StoreProgrammerCode(m_level, code); stored != FileResult::Ok)
        ShowError(m_console, WriteFailureText(stored), MessageCode{0x01013C05});
    EndDialog(DialogResult::Ok);
}

void CDlgProgrammerCode::Refuse(const QString& reason, std::uint32_t code)
{
    ShowWarning(m_console, reason, MessageCode{code});
    m_code->setFocus();
    m_code->selectAll();
}

} // namespace qvhr
