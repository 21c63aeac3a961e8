// The USB link, against the stand-in for QVJDBUSB.
#include "base/Settings.h"
#include "tests/comm/support/CommFixture.h"

#include <QCoreApplication>
#include <QDir>

namespace qvhr::test {
namespace {

class UsbLink : public CommFixture
{
protected:
    UsbLink() { UseStandIn("whole"); }

    void UseStandIn(const QString& variant)
    {
        m_comm.reset();
        m_usbFolder = QCoreApplication::applicationDirPath() + "/../usb/" + variant;
    }

    static SConnectInfo UsbInfo()
    {
        SConnectInfo info;
        info.password = QByteArray("5907");
        return info;
    }
};

TEST_F(UsbLink, CarriesAStreamAndConnectsAgain)
{
    for (int round = 0; round < 2; ++round) {
        Connect(UsbInfo());
        ASSERT_TRUE(Comm().DemandTraceData(Requester()));
        EXPECT_EQ(Finish(), Status::Ok);
        EXPECT_EQ(m_data, QByteArray(300, 'T'));
        Comm().DemandDisConnect(true);
    }
}

TEST_F(UsbLink, FailuresOfTheLibraryBecomeStatuses)
{
    const std::pair<const char*, int> cases[] = {
        {"absent 1", 203}, {"enumerate 3", 203}, {"open 1", 176},   {"open 15", 190}, {"open 16", 175},
        {"open 101", 191}, {"open 133", 198},    {"open 202", 201}, {"send 7", 205},  {"receive 102", 175},
    };
    for (const auto& [hardwareId, status] : cases) {
        m_comm.reset();
        WriteSetting(setting::CommUSBHardId, hardwareId);
        EXPECT_EQ(ToNumber(TryConnect(UsbInfo())), status) << hardwareId;
    }
}

TEST_F(UsbLink, LibraryIsTakenWholeAndOnlyFromItsFolder)
{
    UseStandIn("incomplete");
    EXPECT_EQ(TryConnect(UsbInfo()), Status::UsbFunctionMissing);

    UseStandIn("whole");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(std::exchange(m_usbFolder, {})));
    EXPECT_EQ(TryConnect(UsbInfo()), Status::UsbLibraryMissing);
    QDir::setCurrent(before);
}

} // namespace
} // namespace qvhr::test
