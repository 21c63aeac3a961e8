// A streamed read and a download through a real port at 9600 bps, each beside the time that the wire and the pauses
// take; and what an open link costs while nothing happens.
#include "comm/CClsCommunication.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "tests/comm/support/SimulatedPorts.h"
#include "tests/simulator/PseudoTerminal.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QCoreApplication>
#include <QTimer>

#include <ctime>

using namespace qvhr;
using namespace qvhr::test;

namespace {

constexpr int BitsPerSecond = 9600;
constexpr double MillisecondsPerByte = 10 * 1000.0 / BitsPerSecond;
constexpr double PauseAfterAnswer = 30;
constexpr double Allowed = 1.05;

class LinkBench : public QObject
{
public:
    LinkBench()
    {
        SettingsStore(SettingsScope::Machine)
            .Write({{"SerialPorts", "COM1", QString::fromStdString(m_terminal.Path())}});
        Await(m_comm.DemandConnect(Requester(), SerialConnectInfo()));
    }

    void StreamedRead()
    {
        Measure("Streamed read at 9600 bps", [this] {
            return m_comm.DemandShowData(Requester(), {"001S*\r", "600E*\r"}, 0);
        });
    }

    void Download()
    {
        Measure("Download of 6 KB at 9600 bps",
                [this] { return m_comm.DemandDownLoad(Requester(), 1, QByteArray(6000, 'x'), 0); });
    }

    void Idle()
    {
        constexpr int Seconds = 5;
        const std::clock_t start = std::clock();
        QTimer::singleShot(std::chrono::seconds(Seconds), &m_loop, &QEventLoop::quit);
        m_loop.exec();
        const double percent = 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / Seconds;
        ReportFigure("Idle open link, share of one core", percent, 0.5, "%");
    }

private:
    CommRecipient Requester()
    {
        return {this, [this](const CommResult& result) {
                    if (result.message != CommMessage::DownloadProgress && result.stage == ShowStage::Ended)
                        m_loop.quit();
                }};
    }

    void Await(bool accepted)
    {
        if (!accepted || m_loop.exec() != 0 || m_comm.AnswerConnect().status != Status::Ok)
            qFatal("The exchange failed");
    }

    void Measure(const char* what, const std::function<bool()>& demand)
    {
        m_pbx.TakeRecord();
        const double measured = MedianMilliseconds(1, [&] { Await(demand()); });
        const PbxRecord record = m_pbx.Record();
        const double wire = static_cast<double>(record.bytesSent + record.bytesReceived) * MillisecondsPerByte;
        ReportFigure(what, measured, wire + record.framesSent * PauseAfterAnswer, "ms", Allowed);
    }

    SimulatedPbx m_pbx;
    PseudoTerminal m_terminal{m_pbx, {.bitsPerSecond = BitsPerSecond}};
    CClsCommunication m_comm{Clock::System(), SerialPorts::System()};
    QEventLoop m_loop;
};

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const TemporaryHome home;
    LinkBench bench;
    bench.StreamedRead();
    bench.Download();
    bench.Idle();
}
