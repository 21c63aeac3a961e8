#include "connection/CDlgLoginPBX.h"

#include "base/Settings.h"
#include "connection/ConnectPanel.h"
#include "framework/Console.h"
#include "framework/UserSettings.h"
#include "texts/Connection.h"

#include <QBoxLayout>
#include <QPushButton>

namespace qvhr {

namespace {
constexpr int HelpPage = 4101;
}

CDlgLoginPBX::CDlgLoginPBX(Console& console)
    : ConnectDialog(console, {.refusedPlace = 0x3401,
                              .wrongModelCode = 0x01213407,
                              .wrongTypeCode = 0x01213408,
                              .noConnection = text::ConnectNoConnection,
                              .wrongPassword = text::ConnectWrongPassword,
                              .wrongPbx = text::ConnectWrongPbx,
                              .otherModelFirst = text::ConnectOtherModel,
                              .otherModelLast = text::ConnectOtherModelEnd,
                              .stateAfterDisconnect = WorkState::NoData})
{
    SetCaption(text::ConnectCaption);
    SetDialogId(DialogId::Command);
    SetHelpId(HelpPage);
}

void CDlgLoginPBX::OnInitDialog()
{
    SetRunsHidden(m_phase == ConnectPhase::Reconnect || m_phase == ConnectPhase::Disconnect);
    if (m_phase == ConnectPhase::Reconnect) {
        ReconnectAsBefore();
    } else if (m_phase == ConnectPhase::Disconnect) {
        Disconnect();
        EndDialog(DialogResult::Ok);
    } else if (!m_panel) {
        BuildControls();
    }
}

void CDlgLoginPBX::BuildControls()
{
    m_panel = new ConnectPanel(m_console,
                               {.password = text::ConnectPassword,
                                .useProfile = text::ConnectUseProfile,
                                .rs232c = text::ConnectRs232c,
                                .usb = text::ConnectUsb,
                                .modem = text::ConnectModem,
                                .setup = text::ConnectSetup},
                               DialogId::ConnectSetup, this);
    QBoxLayout* page = MakeFixedPage();
    page->addWidget(m_panel);
    QPushButton* ok = AddButtonRow(*page, {{text::ConnectOk}, {text::ConnectCancel}, {text::ConnectHelp}}).ok;

    const auto applyOkRule = [this, ok] { ok->setEnabled(m_panel->HasPassword()); };
    connect(m_panel, &ConnectPanel::PasswordChanged, this, applyOkRule);
    applyOkRule();
    m_panel->SelectPassword();
}

void CDlgLoginPBX::ReconnectAsBefore()
{
    SConnectInfo info = m_console.GetConnectInfo();
    const InstallMode install = m_console.User().GetInstallMode();
    if (install == InstallMode::None)
        return Reconnect(info);

    // New software starts with the factory's password, but a restore that broke off may have brought back the site's.
    // Before the restore it is the other way round: the PBX may have taken the software without the console hearing.
    QByteArray first = info.password.Text();
    QByteArray second = ReadSetting(setting::DefaultSystemPassword).value_or(QString()).toLatin1();
    if (install == InstallMode::Restore)
        std::swap(first, second);
    info.password = first;
    Reconnect(info, first == second ? QByteArray() : second);
}

} // namespace qvhr
