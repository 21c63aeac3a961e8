// The calls of QVJDBUSB, the USB access library of the PBX's maker. Each returns 0 on success.
#pragma once

#include <cstdint>

namespace qvhr::usb {

constexpr const char* LibraryFileName = "libQVJDBUSB.so";
constexpr int HardwareIdSize = 256;
constexpr int OpenAreaSize = 28;
constexpr int DeviceNameSize = 28;

extern "C" {
// Called on a thread of the library with one whole frame, or with a status other than 0.
using ReceiveFunction = void(void* context, const char* bytes, std::uint32_t length, int status);

using EnumPbxFunction = int(const char* hardwareId, int* count, int* reserved, const char* const** deviceNames);
using OpenFunction = int(const char* hardwareId, ReceiveFunction* receive, void** connection, char* openArea,
                         const char* deviceName);
using SendDataFunction = int(void* connection, const char* bytes, std::uint32_t length);
using CloseFunction = int(void* connection);
}

} // namespace qvhr::usb
