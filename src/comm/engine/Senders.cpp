// One operation for each thing that the library sends.
#include "comm/CClsCommunication.h"
#include "comm/engine/LinkSide.h"
#include "comm/link/Pauses.h"
#include "comm/protocol/Classifier.h"
#include "comm/protocol/Frames.h"
#include "comm/protocol/ModemDialogue.h"

namespace qvhr {

Status CClsCommunication::CommSendMdmInitialize()
{
    return AskModem(Command::MdmInitialize, m_link->info.modemInit.Text() + '\r');
}

Status CClsCommunication::CommSendMdmOffHook()
{
    return AskModem(Command::MdmOffHook, "ATH1\r");
}

Status CClsCommunication::CommSendMdmDial()
{
    return AskModem(Command::MdmDial, modem::DialCommand(m_link->info));
}

Status CClsCommunication::CommSendMdmInit()
{
    return AskModem(Command::MdmInit, m_link->info.modemInit.Text() + '\r');
}

Status CClsCommunication::CommSendMdmOnline()
{
    return AskModem(Command::MdmOnline, "ATO\r");
}

Status CClsCommunication::CommSendMdmEscape()
{
    return AskModem(Command::MdmEscape, "+++");
}

Status CClsCommunication::CommSnedMdmOnHook(bool awaitAnswer)
{
    const QByteArray command = "ATH0\r";
    if (awaitAnswer)
        return AskModem(Command::MdmOnHook, command);
    return Transmit(Command::MdmOnHook, command) ? Status::Ok : modem::RuleOf(Command::MdmOnHook).notSent;
}

Reply CClsCommunication::CommSendBackSpace()
{
    return Ask({Command::BackSpace, frames::BackSpace()});
}

Reply CClsCommunication::CommSendPassWord()
{
    return Ask({Command::PassWord, frames::PassWord(m_link->info.password.Text())});
}

Reply CClsCommunication::CommSendVersion()
{
    return Ask({Command::Version, frames::Version()});
}

Reply CClsCommunication::CommSendBootVersion()
{
    return Ask({Command::BootVersion, frames::BootVersion()});
}

Status CClsCommunication::CommSendDwnLoadStart(std::uint8_t kind)
{
    return Ask({Command::DwnLoadStart, frames::DwnLoadStart(kind)}).status;
}

Status CClsCommunication::CommSendDwnLoadData(const QByteArray& data, std::uint32_t offset)
{
    return Ask({Command::DwnLoadData, frames::DwnLoadData(data, offset)}).status;
}

Status CClsCommunication::CommSendDwnLoadEnd(std::uint16_t checkValue)
{
    return Ask({Command::DwnLoadEnd, frames::DwnLoadEnd(checkValue)}).status;
}

Status CClsCommunication::CommSendSysEdit(std::uint8_t option, const QByteArray& text)
{
    return Ask({Command::SysEdit, frames::SysEdit(option, text)}).status;
}

Status CClsCommunication::CommSendSysShow(std::uint8_t option, const QByteArray& text)
{
    return Ask({Command::SysShow, frames::SysShow(option, text)}).status;
}

Status CClsCommunication::CommSendModel(std::uint8_t model)
{
    return Ask({Command::Model, frames::Model(model)}).status;
}

Status CClsCommunication::CommSendReset(std::uint8_t mode)
{
    return Ask({Command::Reset, frames::Reset(mode)}).status;
}

Reply CClsCommunication::CommSendMemoryRead(std::uint32_t address, std::uint8_t length)
{
    return Ask({Command::MemoryRead, frames::MemoryRead(address, length)});
}

Status CClsCommunication::CommSendMemoryWrite(std::uint32_t address, const QByteArray& data)
{
    return Ask({Command::MemoryWrite, frames::MemoryWrite(address, data)}).status;
}

Status CClsCommunication::CommSendTrace()
{
    return Ask({Command::Trace, frames::Trace()}).status;
}

// Exported with the other senders, though an edit ends with its first answer and so has no block to acknowledge.
bool CClsCommunication::CommSendSysEditData(BlockResult result, std::uint16_t sequence)
{
    return Transmit(Command::SysEditData, frames::SysEditData(result, sequence));
}

bool CClsCommunication::CommSendSysShowData(BlockResult result, std::uint16_t sequence)
{
    return Transmit(Command::SysShowData, frames::SysShowData(result, sequence));
}

bool CClsCommunication::CommSendTraceData(BlockResult result, std::uint16_t sequence)
{
    return Transmit(Command::TraceData, frames::TraceData(result, sequence));
}

bool CClsCommunication::CommSendAliveCheck()
{
    return Transmit(Command::AliveCheck, frames::AliveCheck());
}

bool CClsCommunication::CommSendLengthErr(FrameType damaged)
{
    return Transmit(Command::LengthErr, frames::LengthErr(damaged));
}

bool CClsCommunication::CommSendChkSamErr(FrameType damaged)
{
    return Transmit(Command::ChkSamErr, frames::ChkSamErr(damaged));
}

// The pause lets the PBX take the frame before the line goes, and on a modem it is the silence before the escape.
bool CClsCommunication::CommSendDisConnect()
{
    if (!Transmit(Command::DisConnect, frames::DisConnect()))
        return false;
    WaitTimmer(pause::AfterDisConnectFrame);
    return true;
}

} // namespace qvhr
