#include "connection/CDlgEditProfile.h"

#include "connection/CTabPageEditProfileModem.h"
#include "connection/CTabPageEditProfileRs232c.h"
#include "connection/FormControls.h"
#include "connection/ProfileLink.h"
#include "controls/CEditCtrlEx.h"
#include "data/CProfileStore.h"
#include "framework/Console.h"
#include "framework/ConsoleDataHost.h"
#include "framework/Messages.h"
#include "texts/Common.h"
#include "texts/Connection.h"

#include <QPushButton>
#include <QTabWidget>

namespace qvhr {

namespace {

constexpr int HelpPage = 4105;
constexpr int LongestName = 20;
constexpr MessageCode NameInUse{0x01212601};

constexpr CTabPageEditProfileRs232c::Texts Rs232cTexts{.port = text::ProfilePort,
                                                       .speed = text::ProfileSpeed,
                                                       .dataBits = text::ProfileDataBits,
                                                       .stopBits = text::ProfileStopBits,
                                                       .parity = text::ProfileParity};
constexpr CTabPageEditProfileModem::Texts ModemTexts{.dialNumber = text::ProfileDialNumber,
                                                     .dialType = text::ProfileDialType,
                                                     .comment = text::ProfileComment,
                                                     .port = text::ProfilePort,
                                                     .speed = text::ProfileSpeed,
                                                     .flowControl = text::ProfileFlowControl,
                                                     .firstDialType = text::ProfileDialTone,
                                                     .firstFlowControl = text::ProfileFlowNone,
                                                     .initGroup = text::ProfileInitGroup,
                                                     .initDefault = text::ProfileInitDefault,
                                                     .initCustom = text::ProfileInitCustom,
                                                     .test = text::ProfileTest,
                                                     .testPassed = text::ProfileTestPassed,
                                                     .testRefused = text::ProfileTestFailed,
                                                     .testFailed = text::ProfileTestFailed,
                                                     .refusedPlace = 0x7401,
                                                     .failedPlace = 0x7402};

QLineEdit* MakeNameEdit(QWidget* parent)
{
    auto* edit = MakeControl<CEditCtrlEx>(1082, parent);
    edit->SetMaxLength(LongestName);
    return edit;
}

} // namespace

CDlgEditProfile::CDlgEditProfile(Console& console, CProfileStore& store, const QByteArray& name)
    : DialogBase(console), m_store(store), m_name(MakeNameEdit(this)), m_password(MakePasswordEdit(1100, this))
{
    SetCaption(text::ProfileCaption);
    SetDialogId(DialogId::ProfileEditor);
    SetHelpId(HelpPage);
    LayOut();
    CheckRadio(m_links, static_cast<int>(ProfileLink::Rs232c));
    if (const auto profile = store.GetProfile(name))
        ShowProfile(*profile);
    if (!m_rs232c->HasPorts())
        ForceUsbDefault();
    m_name->setFocus();
}

QByteArray CDlgEditProfile::GetProfileName() const
{
    return m_console.ToBytes(m_name->text());
}

void CDlgEditProfile::LayOut()
{
    auto* form = new QFormLayout;
    AddRow(*form, 1193, m_console.GetText(text::ProfileName), m_name);
    AddRow(*form, 1194, m_console.GetText(text::ProfilePassword), m_password);
    const QStringList links{m_console.GetText(text::ProfileRs232c), m_console.GetText(text::ProfileUsb),
                            m_console.GetText(text::ProfileModem)};
    form->addRow(MakeControl<QLabel>(1195, m_console.GetText(text::ProfileDefaultLink)),
                 MakeRadioRow(m_links, 1217, links, this));

    auto* tabs = MakeControl<QTabWidget>(1191, this);
    m_rs232c = new CTabPageEditProfileRs232c(m_console, Rs232cTexts, this);
    m_modem = new CTabPageEditProfileModem(m_console, ModemTexts, *this);
    tabs->addTab(m_rs232c, m_console.GetText(text::ProfileRs232cTab));
    tabs->addTab(m_modem, m_console.GetText(text::ProfileModemTab));

    QBoxLayout* page = MakeFixedPage();
    page->addLayout(form);
    page->addWidget(tabs);
    QPushButton* save =
        AddButtonRow(*page, {{text::ProfileSave, 1084}, {text::ProfileCancel}, {text::ProfileHelp, 1018}}).ok;
    save->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, save,
            [save](const QString& name) { save->setEnabled(!name.trimmed().isEmpty()); });
}

void CDlgEditProfile::ShowProfile(const ConnectionProfileRecord& profile)
{
    m_openingName = profile.name.Text();
    m_name->setText(m_console.ToUnicode(m_openingName));
    m_password->setText(m_console.ToUnicode(profile.password.Text()));
    CheckRadio(m_links, profile.linkKind.value);
    m_rs232c->ShowPortSettings(profile.serial);
    m_modem->ShowModemSettings(profile.modem);
}

void CDlgEditProfile::ForceUsbDefault()
{
    CheckRadio(m_links, static_cast<int>(ProfileLink::Usb));
    for (QAbstractButton* link : m_links.buttons())
        link->setEnabled(link->isChecked());
}

ConnectionProfileRecord CDlgEditProfile::BuildProfileRecord() const
{
    ConnectionProfileRecord profile{.linkKind = {static_cast<std::uint8_t>(m_links.checkedId())},
                                    .serial = m_rs232c->GetPortSettings(),
                                    .modem = m_modem->GetModemSettings()};
    profile.name = GetProfileName();
    profile.password = m_console.ToBytes(m_password->text());
    return profile;
}

bool CDlgEditProfile::IsNameAcceptable(const QByteArray& name) const
{
    return name == m_openingName || m_store.IsProfileNameUnused(name);
}

void CDlgEditProfile::OnOK()
{
    const ConnectionProfileRecord profile = BuildProfileRecord();
    if (!IsNameAcceptable(profile.name.Text())) {
        ShowWarning(m_console, m_console.GetTextRange(text::ProfileNameInUse, text::ProfileNameInUseEnd), NameInUse,
                    text::ProgramName);
        m_name->setFocus();
        m_name->selectAll();
    } else if (const FileResult result = m_store.SaveProfile(profile); result != FileResult::Ok) {
        ShowDataMessage(m_console, ProfileFileError(result));
    } else {
        EndDialog(DialogResult::Ok);
    }
}

} // namespace qvhr
