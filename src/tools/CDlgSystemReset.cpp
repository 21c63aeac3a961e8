#include "tools/CDlgSystemReset.h"

#include "comm/CClsCommunication.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Shell.h"
#include "texts/Tools.h"
#include "tools/LinkActions.h"

namespace qvhr {

namespace {

constexpr std::uint16_t NotSentPlace = 0x4A01;
constexpr std::uint16_t RefusedPlace = 0x4A03;
constexpr std::uint16_t FailedPlace = 0x4A04;

} // namespace

CDlgSystemReset::CDlgSystemReset(Console& console, ResetMode mode) : DialogBase(console), m_mode(mode)
{
    SetRunsHidden(true);
}

void CDlgSystemReset::OnInitDialog()
{
    CClsCommunication& comm = m_console.Comm();
    m_status = Status::Ok;
    if (comm.DemandReset({this, [this](const CommResult&) { OnAnswer(); }}, static_cast<std::uint8_t>(m_mode)))
        return SetBusy(true);
    comm.CommWinHandleClear();
    EndLinkFailed(Status::Failed, FailureText(), NotSentPlace);
}

void CDlgSystemReset::OnAnswer()
{
    CClsCommunication& comm = m_console.Comm();
    SetBusy(false);
    comm.CommWinHandleClear();
    m_status = comm.AnswerReset();

    if (m_status == Status::Ok) {
        DropLink(m_console, false);
        EndDialog(DialogResult::Ok);
    } else if (m_status == Status::ResetTimeOut || m_status == Status::Failed) {
        EndLinkFailed(m_status, text::CommunicationError, FailedPlace);
    } else {
        const std::uint16_t place = m_status == Status::ResetRefused ? RefusedPlace : FailedPlace;
        if (m_mode != ResetMode::ForDownload)
            ShowError(m_console, FailureText(), MessageCode::FromDecimalStatus(m_status, place));
        EndDialog(DialogResult::Cancel);
    }
}

void CDlgSystemReset::EndLinkFailed(Status status, TextId text, std::uint16_t place)
{
    DropLink(m_console, false);
    // The install that asked for the reset has its own way of telling.
    if (m_mode != ResetMode::ForDownload)
        ShowError(m_console, text, MessageCode::FromDecimalStatus(status, place));
    EndWithError({.status = ToNumber(status), .place = place});
}

TextId CDlgSystemReset::FailureText() const
{
    return m_mode == ResetMode::Default ? text::DefaultResetFailed : text::NormalResetFailed;
}

} // namespace qvhr
