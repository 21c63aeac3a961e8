// The threads of CClsCommunication, and what its receive thread keeps.
#pragma once

#include "comm/engine/CommSettings.h"
#include "comm/engine/ConsoleSide.h"
#include "comm/link/CClsDevice.h"
#include "comm/link/CClsSendThread.h"
#include "comm/link/CClsTimerThread.h"
#include "comm/link/PacketLayer.h"

namespace qvhr {

class SerialPorts;

struct LinkSide {
    LinkSide(Clock& clock, SerialPorts& serialPorts, QString usbLibraryFolder, CommSettings commSettings,
             std::function<void()> serveIdleLink)
        : settings(std::move(commSettings)), ports(serialPorts), usbFolder(std::move(usbLibraryFolder)),
          pauses(clock.MakeSleeper()), log(clock, settings.log), receiver(std::move(serveIdleLink)),
          sender(receiver, log), timer(clock, receiver), packets(log)
    {}

    const CommSettings settings;
    SerialPorts& ports;
    const QString usbFolder;
    const std::unique_ptr<Sleeper> pauses;

    CClsLogoutThread log;
    CClsRecvThread receiver;
    CClsSendThread sender;
    CClsTimerThread timer;

    // Set by the console's thread. It begins a new generation whenever it abandons what the link is doing.
    std::atomic<std::uint64_t> wantedGeneration = 0;
    std::atomic<bool> stopRequested = false;
    std::atomic<bool> ending = false; // the console is about to end, and waits for the port

    // The receive thread's own.
    std::uint64_t generation = 0;
    SConnectInfo info;
    std::shared_ptr<CClsDevice> device;
    LinkState state = LinkState::Closed; // LoggedIn from the first frame of the log-in on
    bool passwordAccepted = false;       // the PBX has logged the console in, and waits for its farewell
    Status accessLevel = Status::AccessLevel0;
    PacketLayer packets;
};

} // namespace qvhr
