// What CClsCommunication keeps on the console's thread. The receive thread changes it only through the mailbox, so a
// status and its data are in place exactly when their result is delivered, and nothing here needs a lock.
#pragma once

#include "comm/CommResult.h"
#include "comm/SConnectInfo.h"
#include "comm/SVersionInfo.h"
#include "platform/Mailbox.h"
#include "platform/SerialPorts.h"

#include <QByteArrayList>

#include <map>
#include <memory>
#include <optional>

namespace qvhr {

class CClsDevice;

enum class LinkState {
    Closed,
    LoggedIn,
    ModemReady, // the port is still open after a modem test
};

// How an exchange ended.
struct Outcome {
    Status status = Status::Ok;
    std::optional<int> firstLine;
    std::optional<SVersionInfo> version;
    QByteArray data;
    bool refused = false; // a connect whose device did not open
    std::optional<PortLockFailure> lockFailure;
};

struct ConsoleSide {
    Mailbox mailbox;
    CommRecipient mainWindow;
    CommRecipient requester;

    LinkState linkState = LinkState::Closed;
    SConnectInfo connectInfo;
    // Expires when the receive thread has closed the device of the last connect.
    std::weak_ptr<CClsDevice> device;

    bool busy = false;
    bool failureReported = false;
    CommMessage message = CommMessage::Connect;
    Status status = Status::Ok;
    bool refused = false;                       // the last connect, unless an exchange has ended since
    std::optional<PortLockFailure> lockFailure; // why the port of the last connect did not open

    SVersionInfo version;
    std::map<int, QByteArrayList> showBlocks; // by the index of their first line
    QByteArray data;                          // of a memory read or a trace
};

} // namespace qvhr
