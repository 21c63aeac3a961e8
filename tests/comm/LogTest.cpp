// The communication log: its format, its limits, and the secrets that it must not hold.
#include "base/Settings.h"
#include "tests/comm/support/CommFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QtEndian>
#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* FirstFile = "20240305090702.bry";

class Log : public CommFixture
{
protected:
    Log()
    {
        QDir().mkpath(HomePath("log"));
        WriteSetting(setting::CommLogFlg, 1);
        WriteSetting(setting::CommLogPath, HomePath("log"));
        WriteSetting(setting::CommLogLen, 1'000'000);
        WriteSetting(setting::CommLogDiskLen, 1);
    }

    static QStringList Files() { return QDir(HomePath("log")).entryList(QDir::Files); }
    static QByteArray Content(const QString& name = FirstFile) { return ReadWholeFile(HomePath("log/" + name)); }

    // Each record as its kind and its data.
    static std::vector<QByteArray> Records(const QString& name = FirstFile)
    {
        std::vector<QByteArray> records;
        for (QByteArray rest = Content(name); !rest.isEmpty();) {
            const auto length = qFromLittleEndian<quint32>(rest.constData() + 17);
            records.push_back(rest.mid(16, 1) + rest.mid(21, length));
            rest.remove(0, 21 + length);
        }
        return records;
    }
};

TEST_F(Log, HoldsFramesChunksAndStatusesInOrder)
{
    m_pbx.Inject({.kind = FaultKind::Silence, .step = Step::Version, .times = Always});
    WriteSetting(setting::CommRetryMax, 0);
    ASSERT_TRUE(Comm().DemandConnect(Requester(), SerialConnectInfo()));
    FinishInSilence();
    m_comm.reset();

    EXPECT_THAT(Files(), ElementsAre(FirstFile));
    EXPECT_EQ(Content().left(23), Hex("E807 0300 0200 0500 0900 0700 0200 2800  00  02000000  080D"));
    EXPECT_THAT(AsHex(Records()), ElementsAre("00 08 0D", "01 06 00 00 00 00 F9", "01 06 00 00 00 00 F9",
                                              "00 0A 00 01 04 2A 2A 2A 2A 0D 3B", "01 05 00 02 00 F8",
                                              "01 05 00 02 00 F8", "00 05 03 01 00 F6", "03 42 00 00 00"));
    EXPECT_FALSE(QFile::permissions(HomePath("log/") + FirstFile) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Log, HoldsNoSecretHoweverItArrives)
{
    Connect();
    ASSERT_TRUE(Comm().DemandEditData(Requester(), {"002S/8642/\r", "600E07/1/\r"}, 0));
    ASSERT_EQ(Finish(), Status::Ok);
    const auto show = [this] {
        ASSERT_TRUE(Comm().DemandShowData(Requester(), {"002S\r"}, 0));
        EXPECT_EQ(FinishInSilence(), Status::Ok);
        EXPECT_EQ(m_lines.last(), "002S/8642/");
    };
    const auto substitute = [this](const QByteArray& bytes) {
        m_pbx.Inject({.kind = FaultKind::Substitute, .step = Step::ShowBlock, .bytes = {bytes.begin(), bytes.end()}});
    };
    show();
    m_pbx.Configure([](PbxSettings& settings) { settings.delivery = Delivery::ByteByByte; });
    show();
    substitute(Hex("12 02 13 00 00 00") + "0?2S/8642/\r?");
    show();
    substitute(Hex("12 02 13 00 00 00") + "002S/864");
    show();
    m_comm.reset();

    QByteArray joined;
    for (const QByteArray& record : Records())
        joined += record.mid(1);
    EXPECT_FALSE(joined.contains("5907"));
    EXPECT_FALSE(joined.contains("864"));
    EXPECT_TRUE(joined.contains("002S/****/\r600E07/1/\r"));
    EXPECT_EQ(joined.count("002S/****/"), 9) << "the edit, and four blocks as read and as handed over";
}

TEST_F(Log, RollsOverWithoutLosingWhatWasWrittenInTheSameSecond)
{
    WriteSetting(setting::CommLogLen, 30);
    Connect();
    ASSERT_TRUE(WaitUntil([] { return Records().size() == 9; }));
    m_clock.Advance(std::chrono::seconds(1));
    ASSERT_TRUE(Comm().DemandModelSetting(Requester(), 0));
    Finish();
    m_comm.reset(); // says goodbye to the PBX
    EXPECT_EQ(Records().size(), 9U);
    EXPECT_EQ(Records("20240305090703.bry").size(), 4U);
}

TEST_F(Log, AFullDiskLeavesNoPieceOfARecord)
{
    {
        const FileSizeLimit limit(10);
        Connect();
        m_comm.reset();
    }
    EXPECT_THAT(Files(), IsEmpty());

    const QByteArray earlier = Hex("E807 0300 0200 0500 0900 0700 0200 2800  00  01000000  08");
    WriteWholeFile(HomePath("log/") + FirstFile, earlier);
    {
        const FileSizeLimit limit(earlier.size() + 10);
        Connect();
        m_comm.reset();
    }
    EXPECT_EQ(Content(), earlier);
}

TEST_F(Log, StaysOffWhenASettingIsMissing)
{
    RemoveSetting(setting::CommLogLen);
    Connect();
    m_comm.reset();
    EXPECT_THAT(Files(), IsEmpty());

    WriteSetting(setting::CommLogLen, 1000);
    RemoveSetting(setting::CommLogDiskLen);
    Connect();
    m_comm.reset();
    EXPECT_THAT(Files(), IsEmpty());
}

} // namespace
} // namespace qvhr::test
