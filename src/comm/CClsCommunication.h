// The class that QVHRCOMM exports: every exchange between the console and the PBX.
//
// A Demand operation returns at once. When it returns true, exactly one final CommResult follows through the event
// loop, and its handler calls the matching Answer operation. When it returns false nothing follows, and the Answer
// operation tells why. After a result with Status::Failed nothing is reported until the next DemandConnect.
#pragma once

#include "comm/CommResult.h"
#include "comm/SConnectInfo.h"
#include "comm/SVersionInfo.h"

#include <QByteArrayList>
#include <QString>

#include <memory>

namespace qvhr {

class Clock;
class SerialPorts;

struct VersionAnswer {
    bool ok = false;
    Status status = Status::Ok;
    SVersionInfo version; // its texts are empty unless ok
};

struct ShowAnswer {
    Status status = Status::Ok;
    QByteArrayList lines;
};

struct DataAnswer {
    Status status = Status::Ok;
    QByteArray bytes;
};

// The public operations belong to the thread that made the object.
class Q_DECL_EXPORT CClsCommunication
{
public:
    static constexpr int MaxRequestText = 127;
    static constexpr int MaxMemoryTransfer = 96;

    // QVJDBUSB is loaded from `usbFolder`; by default that is the folder of this library.
    CClsCommunication(Clock& clock, SerialPorts& ports, const QString& usbFolder = {});
    ~CClsCommunication();

    // Results go to the main window when the requester has been cleared or is gone.
    void CommSetMainWnd(CommRecipient mainWindow);
    void CommWinHandleClear();

    // `withoutDialling` only sends the modem its initialisation string, and leaves the port open.
    bool DemandConnect(CommRecipient requester, SConnectInfo info, bool withoutDialling = false);
    VersionAnswer AnswerConnect();

    // Abandons a running exchange. Reports nothing.
    void DemandDisConnect(bool sendFrame);

    bool DemandVersion(CommRecipient requester);
    VersionAnswer AnswerVersion();

    bool DemandBootVersion(CommRecipient requester);
    VersionAnswer AnswerBootVersion();

    bool DemandEditData(CommRecipient requester, const QByteArrayList& commands, std::uint8_t option);
    Status AnswerEditData();

    // Reports ShowStage::Accepted, then BlockReady for every block but the last, then Ended.
    bool DemandShowData(CommRecipient requester, const QByteArrayList& commands, std::uint8_t option);
    ShowAnswer AnswerShowData(std::optional<int> firstLine);
    bool DemandStopShowData();

    // Reports DownloadProgress after every block but the last.
    bool DemandDownLoad(CommRecipient requester, std::uint8_t kind, const QByteArray& data, std::uint16_t checkValue);
    Status AnswerDownLoad();

    // The answer holds MaxMemoryTransfer bytes: those read, then zeros.
    bool DemandMemoryRead(CommRecipient requester, std::uint32_t address, int length);
    DataAnswer AnswerMemoryRead();

    bool DemandMemoryWrite(CommRecipient requester, std::uint32_t address, const QByteArray& data);
    Status AnswerMemoryWrite();

    // The answer holds what was collected, also after a stop or a failure.
    bool DemandTraceData(CommRecipient requester);
    DataAnswer AnswerTraceData();
    bool DemandStopTraceData();

    bool DemandReset(CommRecipient requester, std::uint8_t mode);
    Status AnswerReset();

    bool DemandModelSetting(CommRecipient requester, std::uint8_t model);
    Status AnswerModelSetting();
};

} // namespace qvhr
