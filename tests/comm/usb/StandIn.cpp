// Stands in for QVJDBUSB, with a simulated PBX behind it. The hardware id says what is to go wrong: "open 101"
// fails that call with that code, and so do "enumerate", "send" and "receive". With "absent 1" no PBX is found.
#include "tests/simulator/SimulatedPbx.h"

#include <future>
#include <string>

namespace {

using Receive = void(void* context, const std::uint8_t* bytes, std::uint32_t length, int status);

constexpr const char* DeviceNames[] = {"A PBX whose name is longer than its field", "Another PBX"};
constexpr std::size_t LongestName = 27;
constexpr int UnknownDevice = 1;

struct Connection {
    std::string hardwareId;
    Receive* receive;
    qvhr::test::SimulatedPbx pbx;
};

int CodeFor(const std::string& call, const std::string& hardwareId)
{
    return hardwareId.starts_with(call + ' ') ? std::stoi(hardwareId.substr(call.size())) : 0;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

int QVJDBUSB_EnumPBX(const char* hardwareId, int* count, int*, const char* const** names)
{
    *count = CodeFor("absent", hardwareId) ? 0 : std::size(DeviceNames);
    *names = DeviceNames;
    return CodeFor("enumerate", hardwareId);
}

int QVJDBUSB_Open(const char* hardwareId, Receive* receive, void** connection, char*, const char* name)
{
    if (name != std::string(DeviceNames[0], LongestName))
        return UnknownDevice;
    if (const int code = CodeFor("open", hardwareId))
        return code;
    *connection = new Connection{hardwareId, receive, qvhr::test::SimulatedPbx()};
    return 0;
}

int QVJDBUSB_SendData(void* handle, const std::uint8_t* bytes, std::uint32_t length)
{
    Connection& connection = *static_cast<Connection*>(handle);
    if (const int code = CodeFor("send", connection.hardwareId))
        return code;
    const auto answer = [&] {
        for (const auto& frame : connection.pbx.Receive({bytes, length}).chunks)
            connection.receive(handle, frame.data(), frame.size(), CodeFor("receive", connection.hardwareId));
    };
    std::async(std::launch::async, answer).get();
    return 0;
}

#ifndef WITHOUT_CLOSE
int QVJDBUSB_Close(void* handle)
{
    delete static_cast<Connection*>(handle);
    return 0;
}
#endif
}
#pragma GCC visibility pop
