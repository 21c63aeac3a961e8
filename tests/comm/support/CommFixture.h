// The communication library with a simulated PBX on COM1, and a requester that collects its results.
#pragma once

#include "comm/CClsCommunication.h"
#include "tests/comm/support/SimulatedPorts.h"
#include "tests/platform/support/TestClock.h"

#include <gtest/gtest.h>

namespace qvhr {
void PrintTo(Status status, std::ostream* out);
}

namespace qvhr::test {

// "05 03 01 00 F6" as bytes, and back.
QByteArray Hex(const char* digits);
WireBytes HexWire(const char* digits);
std::vector<std::string> AsHex(std::span<const QByteArray> writes);

class CommFixture : public testing::Test
{
protected:
    // Starts the library on first use, so a test can write settings before.
    CClsCommunication& Comm();
    CommRecipient Requester();

    // Waits for the final result of the running exchange, and gives its status.
    Status Finish();
    // The same, when the PBX will not speak again: whenever the library waits for it, the time runs out.
    Status FinishInSilence();

    // Logs in, and forgets the results, writes and waits of that.
    void Connect(const SConnectInfo& info = SerialConnectInfo());
    Status TryConnect(const SConnectInfo& info = SerialConnectInfo(), bool withoutDialling = false);
    void PutModemInFront(ModemSettings modem = {});

    void WaitForTimer();
    // Waits until the PBX has had the frame of this step since the record was last taken, and the console waits for
    // its answer.
    void WaitForAnswerTo(Step step);
    void WaitUntilClosed();
    std::vector<std::string> TakeWrites() { return AsHex(m_ports.TakeWrites()); }

    SimulatedPbx m_pbx;
    SimulatedPorts m_ports{m_pbx};
    TestClock m_clock;
    QString m_usbFolder;

    std::vector<CommResult> m_results;
    std::vector<CommResult> m_mainWindowResults;
    QByteArrayList m_lines;
    QByteArray m_data;
    VersionAnswer m_version;
    std::vector<Status> m_finalStatuses;

    QObject m_window;
    std::unique_ptr<CClsCommunication> m_comm;

private:
    void OnResult(const CommResult& result);
    Status TakeAnswer(const CommResult& result);

    std::size_t m_finalsSeen = 0;
};

} // namespace qvhr::test
