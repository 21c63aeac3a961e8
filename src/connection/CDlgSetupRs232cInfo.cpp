#include "connection/CDlgSetupRs232cInfo.h"

#include "connection/CTabPageEditProfileRs232c.h"
#include "texts/Connection.h"

namespace qvhr {

namespace {

constexpr int HelpPage = 4102;
constexpr std::uint16_t SavePlace = 0x4601;
constexpr CTabPageEditProfileRs232c::Texts FormTexts{.port = text::Rs232cPort,
                                                     .speed = text::Rs232cSpeed,
                                                     .dataBits = text::Rs232cDataBits,
                                                     .stopBits = text::Rs232cStopBits,
                                                     .parity = text::Rs232cParity};

} // namespace

CDlgSetupRs232cInfo::CDlgSetupRs232cInfo(Console& console, LinkSettings& settings)
    : LinkSetupDialog(console, settings), m_form(new CTabPageEditProfileRs232c(console, FormTexts, this))
{
    SetCaption(text::Rs232cCaption);
    SetHelpId(HelpPage);
    m_form->ShowPortSettings(settings.rs232c);
    LayOut(m_form, m_form->HasPorts(), {{text::Rs232cOk}, {text::Rs232cCancel}, {text::Rs232cHelp}});
}

void CDlgSetupRs232cInfo::OnOK()
{
    Save({m_form->GetPortSettings(), m_settings.modem}, SavePlace);
}

} // namespace qvhr
