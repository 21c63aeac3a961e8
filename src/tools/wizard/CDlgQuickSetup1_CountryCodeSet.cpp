#include "tools/wizard/CDlgQuickSetup1_CountryCodeSet.h"

#include "connection/FormControls.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Wizard.h"
#include "tools/LinkActions.h"

namespace qvhr {

namespace {

using namespace std::chrono_literals;

enum ControlId {
    DiffersNote = 1000,
    SetAdvice = 1005,
    RestartNote = 1006,
    SetButton = 1007,
    ReconnectNote = 1258,
    Introduction = 1307,
    PbxCountry = 1308,
    ConsoleCountry = 1309,
};
constexpr auto RestartTime = 10s;
constexpr int MostAttempts = 4;
constexpr std::uint16_t WritePlace = 0x3E01;
constexpr std::uint16_t ReconnectPlace = 0x3E02;

QString CountryName(const Console& console, ModelCode model)
{
    static const std::map<ModelCode, TextId> names = {{8, text::CountryOfModel8},
                                                      {9, text::CountryOfModel9},
                                                      {11, text::CountryOfModel11},
                                                      {16, text::CountryOfModel16}};
    return names.contains(model) ? console.GetText(names.at(model)) : QString();
}

} // namespace

CDlgQuickSetup1_CountryCodeSet::CDlgQuickSetup1_CountryCodeSet(Console& console, QuickSetupRecord& record)
    : QuickSetupPage(console, record,
                     {.step = 1,
                      .helpId = 4210,
                      .heading = text::WizardWelcome,
                      .next = {text::CountrySet, SetButton},
                      .cancel = text::Step1Cancel,
                      .help = text::Step1Help}),
      m_pbxCountry(MakeValueLabel(PbxCountry, {}, nullptr)), m_timer(console.GetClock())
{
    FormSection& form = GetForm().Body();
    AddNote(Introduction, console.GetText(text::WizardIntroduction));
    AddNote(DiffersNote, console.GetText(text::CountryDiffers));
    form.Custom({.label = text::CountryOfPbx}, m_pbxCountry);
    form.Custom({.label = text::CountryOfConsole},
                MakeValueLabel(ConsoleCountry, CountryName(console, console.GetModel()), nullptr));
    AddNote(SetAdvice, console.GetText(text::CountrySetAdvice));
    AddNote(RestartNote, console.GetText(text::CountryRestart));
    AddNote(ReconnectNote, console.GetText(text::CountryReconnect));
    m_waiting = &AddNote(0, {});
}

void CDlgQuickSetup1_CountryCodeSet::Prepare()
{
    m_pbxCountry->setText(CountryName(m_console, m_console.Identity().GetModelIndex()));
}

void CDlgQuickSetup1_CountryCodeSet::OnOK()
{
    EnableButtons(false);
    const DataOutcome outcome = WriteConsoleCountry(m_console);
    if (outcome.result == DataResult::Done) {
        DropLink(m_console, true);
        m_waiting->setText(m_console.GetText(text::WaitingForPbx));
        return WaitForPbx();
    }
    if (outcome.result == DataResult::LinkFailure)
        DropLink(m_console, true);
    ShowError(m_console, text::QuickSetupFailed, outcome.Code(WritePlace));
    EndDialog(DialogResult::LeaveWizard);
}

void CDlgQuickSetup1_CountryCodeSet::WaitForPbx()
{
    m_timer.Start(RestartTime, [this] { Reconnect(); });
}

void CDlgQuickSetup1_CountryCodeSet::Reconnect()
{
    const Reconnection link = ReconnectToPbx(m_console);
    if (link.connected)
        return EndDialog(DialogResult::Next);
    // A login that the console itself turned down has status 0. It is a failed attempt like any other.
    if (++m_failedAttempts < MostAttempts)
        return WaitForPbx();
    DropLink(m_console, true);
    ShowError(m_console, text::QuickSetupFailed, MessageCode::FromDecimalStatus(link.status, ReconnectPlace));
    EndDialog(DialogResult::LeaveWizard);
}

} // namespace qvhr
