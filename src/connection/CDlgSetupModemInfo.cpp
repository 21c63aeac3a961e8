#include "connection/CDlgSetupModemInfo.h"

#include "connection/CTabPageEditProfileModem.h"
#include "texts/Connection.h"

namespace qvhr {

namespace {

constexpr int HelpPage = 4103;
constexpr std::uint16_t SavePlace = 0x4503;
constexpr CTabPageEditProfileModem::Texts FormTexts{.dialNumber = text::ModemDialNumber,
                                                    .dialType = text::ModemDialType,
                                                    .comment = text::ModemComment,
                                                    .port = text::ModemPort,
                                                    .speed = text::ModemSpeed,
                                                    .flowControl = text::ModemFlowControl,
                                                    .firstDialType = text::ModemDialTone,
                                                    .firstFlowControl = text::ModemFlowNone,
                                                    .initGroup = text::ModemInitGroup,
                                                    .initDefault = text::ModemInitDefault,
                                                    .initCustom = text::ModemInitCustom,
                                                    .test = text::ModemTest,
                                                    .testPassed = text::ModemTestPassed,
                                                    .testRefused = text::ProfileTestFailed,
                                                    .testFailed = text::ModemTestFailed,
                                                    .refusedPlace = 0x4501,
                                                    .failedPlace = 0x4502};

} // namespace

CDlgSetupModemInfo::CDlgSetupModemInfo(Console& console, LinkSettings& settings)
    : LinkSetupDialog(console, settings), m_form(new CTabPageEditProfileModem(console, FormTexts, *this))
{
    SetCaption(text::ModemCaption);
    SetHelpId(HelpPage);
    // A stored speed that the list lacks is shown as no speed at all, not as one that was never chosen.
    m_form->ClearSpeedChoice();
    m_form->ShowModemSettings(settings.modem);
    LayOut(m_form, m_form->HasPorts(), {{text::ModemOk}, {text::ModemCancel}, {text::ModemHelp}});
}

void CDlgSetupModemInfo::OnOK()
{
    Save({m_settings.rs232c, m_form->GetModemSettings()}, SavePlace);
}

} // namespace qvhr
