// Feeds a byte stream through frame assembly, classification and log masking.
// The first three bytes choose the mode, the command that is waiting, and the size of the chunks.
#include "comm/log/LogMasking.h"
#include "comm/protocol/BlockStream.h"
#include "comm/protocol/Classifier.h"
#include "comm/protocol/ModemDialogue.h"

#include <cstdlib>

using namespace qvhr;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void Read(const QByteArray& packet, const Request& request)
{
    if (Classify(packet, request) != Status::Ok)
        return;
    Require(frames::IsIntact(packet));
    if (request.command == Command::BackSpace)
        PbxTypeOf(packet);
    if (request.command == Command::Version)
        Require(RomVersionOf(packet).size() + FirmwareVersionOf(packet).size() < packet.size());
    if (request.command == Command::BootVersion)
        BootVersionOf(packet);
    if (request.command == Command::MemoryRead)
        Require(MemoryOf(packet).size() == 4);
    if (request.stream)
        Require(request.stream->Trace().size() <= BlockStream::MaxTraceLength);
}

void Judge(const Packet& packet, const Request& request)
{
    Require(MaskReceived(packet).size() == packet.bytes.size());
    modem::IsExpectedResult(request.command, packet.bytes);
    Read(packet.bytes, request);
    if (packet.kind != Packet::Kind::Frame)
        return;
    Require(packet.bytes.size() == frames::ByteAt(packet.bytes, 0));
    // Again with the right checksum, which a fuzzer is slow to find.
    Read(frames::Make(frames::TypeOf(packet.bytes), frames::DataFrom(packet.bytes, frames::HeaderLength)), request);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t Choices = 3;
    if (size < Choices)
        return 0;
    FrameAssembler assembler;
    assembler.SetMode(static_cast<FrameAssembler::Mode>(data[0] % 3));
    const auto command = static_cast<Command>(1 + data[1] % static_cast<int>(Command::ChkSamErr));
    const int chunkSize = 1 + data[2];

    BlockStream stream(command);
    const bool isStream = command == Command::SysShowData || command == Command::TraceData;
    const Request request{command, frames::MemoryRead(0, 4), isStream ? &stream : nullptr};

    const QByteArray input(reinterpret_cast<const char*>(data) + Choices, size - Choices);
    QByteArray output;
    for (qsizetype position = 0; position < input.size(); position += chunkSize) {
        for (const Packet& packet : assembler.Add(input.mid(position, chunkSize))) {
            output += packet.bytes;
            Judge(packet, request);
        }
        Require(std::min(position + chunkSize, input.size()) - output.size() <= FrameAssembler::MaxBuffered);
    }
    for (const Packet& packet : assembler.Discard())
        output += packet.bytes;
    Require(output == input);
    return 0;
}
