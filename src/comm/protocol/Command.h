// What the library can send, and thereby which answer it waits for.
#pragma once

namespace qvhr {

enum class Command {
    MdmInitialize = 1,
    MdmOffHook,
    MdmDial,
    MdmInit,
    MdmOnline,
    MdmEscape,
    MdmOnHook,
    BackSpace,
    PassWord,
    Version,
    BootVersion,
    DisConnect,
    DwnLoadStart,
    DwnLoadData,
    DwnLoadEnd,
    SysEdit,
    SysEditData,
    SysShow,
    SysShowData,
    Model,
    Reset,
    MemoryRead,
    MemoryWrite,
    Trace,
    TraceData,
    AliveCheck,
    LengthErr,
    ChkSamErr,
};

constexpr bool IsModemCommand(Command command)
{
    return command <= Command::MdmOnHook;
}

// These take the link down, so they run to their end whatever the console has asked for since.
constexpr bool IsClosingCommand(Command command)
{
    return command == Command::DisConnect || command == Command::MdmEscape || command == Command::MdmOnHook;
}

} // namespace qvhr
