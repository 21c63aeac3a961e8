#include "base/Settings.h"
#include "tests/data/support/DataManagerFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>

namespace qvhr::test {
namespace {

using End = TransferOutcome::End;

QByteArray Word(std::uint32_t value)
{
    return {std::array{char(value), char(value >> 8), char(value >> 16), char(value >> 24)}.data(), 4};
}

QByteArray Header(int type, int model, const QByteArray& dataVersion = "1.000", const QByteArray& program = "1.001",
                  int level = 1)
{
    return Word(type) + Word(model) + Word(0) + program.leftJustified(8, 0) + dataVersion.leftJustified(8, 0) +
           Word(level);
}

QByteArray Record(ItemId id, const QByteArray& bytes)
{
    return Word(static_cast<std::uint32_t>(id)) + Word(bytes.size()) + bytes;
}

QByteArray Records(const ItemSet& items)
{
    QByteArray records = Word(items.Ids().size());
    for (const ItemId id : items.Ids())
        records += Record(id, QByteArrayView(items.Bytes(id)).toByteArray());
    return records;
}

const QByteArray Headers = Header(1, 0) + Header(1, 65535);
const QByteArray OneItem = Word(1) + Record(item::Operator, Word(3));

class SystemDataFile : public DataManagerFixture
{
protected:
    QString Put(const QByteArray& content) const
    {
        WriteWholeFile(m_path, content);
        return m_path;
    }

    QStringList FilesInFolder() const { return QFileInfo(m_path).dir().entryList({"site*"}); }

    const QString m_path = HomePath("site.qvd");
};

TEST_F(SystemDataFile, EveryModelAndTypeHasADefaultFileThatCanBeSent)
{
    for (int model = 0; model < ModelCount; ++model) {
        for (const int type : {1, 2}) {
            m_host.context.model = model;
            m_host.context.pbxType = type;
            m_host.context.defaultDataPath = DefaultDataPath(model, type);
            OpenNewData();
            EXPECT_EQ(m_manager.Image().GetCount(), 316U);
        }
    }
    EXPECT_TRUE(m_host.history.isEmpty());

    ASSERT_TRUE(m_manager.SaveSystemDataFile(m_path));
    Connect();
    EXPECT_EQ(m_manager.SetAllSystemData(m_path), DataResult::Done);
    EXPECT_EQ(m_host.TakeMessages(), "11771");
}

TEST_F(SystemDataFile, LoadThenSaveKeepsTheRecordsAndRenewsTheConsolesHeader)
{
    const QByteArray pbxHeader = Header(2, 0, "A 1.0", "B 2.0", 0);
    const QByteArray kept = Record(item::SystemPassword, QByteArray("1234\0xyz", 8)) + Record(item::HoldMode, Word(9));
    const QByteArray skipped = Record(ProgramItem(124), "??") + Record(item::CallForwarding, "725");
    ASSERT_TRUE(
        m_manager.LoadSystemDataFile(Put(Header(2, 0, "1.000", "0.9", 2) + pbxHeader + Word(4) + skipped + kept)));
    m_host.context.workState = WorkState::FileOpen;
    m_manager.SetData(WithNumber(item::HoldMode, 1));
    m_manager.SetData(WithNumber(item::HoldMode, 9));

    const QString copy = HomePath("copy.qvd");
    ASSERT_TRUE(m_manager.SaveSystemDataFile(copy));
    EXPECT_EQ(ReadWholeFile(copy), Header(2, 0) + pbxHeader + Word(2) + kept);
    EXPECT_FALSE(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(m_manager.IsChanged());
    EXPECT_EQ(m_host.history, (QStringList{m_path, copy}));
}

TEST_F(SystemDataFile, AFileCutAtAnyLengthIsRefusedAtThatPart)
{
    const QByteArray whole = Headers + OneItem;
    const std::tuple<int, QString, QString> parts[] = {{32, "01", "52"}, {64, "02", "53"}, {68, "04", "55"},
                                                       {72, "06", "57"}, {76, "07", "58"}, {80, "08", "59"}};
    Connect();
    int length = 0;
    for (const auto& [end, loading, sending] : parts) {
        for (; length < end; ++length) {
            EXPECT_FALSE(m_manager.LoadSystemDataFile(Put(whole.left(length))));
            EXPECT_EQ(m_manager.SetAllSystemData(m_path), DataResult::Refused);
            EXPECT_EQ(m_host.TakeMessages(), "10253 01031A" + loading + "; 10253 01031A" + sending) << length;
        }
    }
    EXPECT_EQ(m_pbx.sent, "");
}

TEST_F(SystemDataFile, AFileThatDoesNotFitLeavesNoDataAndSendsNothing)
{
    const std::pair<QByteArray, QString> cases[] = {
        {Header(0, 0) + Header(1, 0) + OneItem, "10103 012F1A0B; 10103 012F1A5D"},
        {Header(1, 0, "2.000") + Header(1, 0) + OneItem, "10253 012F1A03; 10253 012F1A54"},
        {Header(1, 1) + Header(1, 65535) + OneItem, "10103 012F1A0C; 10103 012F1A5C"},
        {Header(1, 0) + Header(1, 1) + OneItem, "10103 012F1A0C; 10103 012F1A5C"},
        {Header(1, 4) + Header(1, 65535) + OneItem, "10101; 10101"},
        {Headers + Word(0), "10253 012F1A05; 10253 012F1A56"},
        {Headers + Word(0xFFFFFFFF) + Record(item::Operator, Word(3)), "10253 01031A06; 10253 01031A57"},
        {Headers + Word(1) + Word(0x10000008) + Word(0xFFFFFFFF) + "1234", "10253 01031A08; 10253 01031A59"},
    };
    for (const auto& [content, messages] : cases) {
        OpenNewData();
        EXPECT_FALSE(m_manager.LoadSystemDataFile(Put(content)));
        Connect();
        EXPECT_NE(m_manager.SetAllSystemData(m_path), DataResult::Done);
        EXPECT_EQ(m_host.TakeMessages(), messages);
        EXPECT_EQ(m_manager.Image().GetCount(), 0U);
    }
    EXPECT_EQ(m_manager.SetAllSystemData(Put(Header(1, 0) + Header(0, 0) + OneItem), true), DataResult::Refused);
    EXPECT_EQ(m_manager.SetAllSystemData(Put(Headers), true), DataResult::Refused);
    EXPECT_EQ(m_host.TakeMessages(), "10103 012F1A5E");
    EXPECT_EQ(m_pbx.sent, "");

    m_host.answersYes = true;
    EXPECT_TRUE(m_manager.LoadSystemDataFile(Put(Header(1, 4) + Header(1, 6) + OneItem)));
}

TEST_F(SystemDataFile, AMissingFileLeavesTheHistoryAndADefaultFileMustBeTheModelsOwn)
{
    m_host.history = QStringList{m_path};
    EXPECT_FALSE(m_manager.LoadSystemDataFile(m_path));
    EXPECT_TRUE(m_host.history.isEmpty());

    m_host.context.defaultDataPath = m_path;
    ItemSet items{item::Operator};
    EXPECT_FALSE(m_manager.GetDefaultItems(items));
    EXPECT_FALSE(m_manager.LoadSystemDataFile(m_path));
    EXPECT_FALSE(m_manager.LoadSystemDataFile(Put(Header(1, 4) + Header(1, 65535) + OneItem)));
    EXPECT_EQ(m_host.TakeMessages(), "10252 01021A0E; 10217 01021A0F; 10217 012F1A0F");

    EXPECT_TRUE(m_manager.GetDefaultItems(items));
    EXPECT_EQ(items, WithNumber(item::Operator, 3));
    items.Add(item::HoldMode);
    EXPECT_FALSE(m_manager.GetDefaultItems(items));
}

TEST_F(SystemDataFile, TheLargerTypeLosesWhatItDoesNotOffer)
{
    ItemSet kept{item::CallForwarding, item::CoModeLunch, item::DssPairedExtension};
    kept.SetText(PlaceOf(item::CallForwarding, 0, field::Value), "7251");
    kept.SetNumber(PlaceOf(item::CoModeLunch, 0, field::Mode), 5);
    kept.SetNumber(PlaceOf(item::DssPairedExtension, 0), 4);
    ItemSet all = kept;
    all.SetNumber(PlaceOf(item::CallForwarding, 23, field::Mode), 1);
    all.SetText(PlaceOf(item::CallForwarding, 23, field::Value), "725");
    all.SetNumber(PlaceOf(item::CoModeLunch, 7, field::Mode), 6);
    all.SetNumber(PlaceOf(item::CoModeLunch, 7, field::Value), 2);
    all.SetNumber(PlaceOf(item::DssPairedExtension, 1), 5);

    ASSERT_TRUE(m_manager.LoadSystemDataFile(Put(Headers + Records(all))));
    EXPECT_EQ(m_manager.Image().Items(), all);
    m_host.context.pbxType = 2;
    ASSERT_TRUE(m_manager.LoadSystemDataFile(m_path));
    EXPECT_EQ(m_manager.Image().Items(), kept);
}

// Told of a full disk, the user must be able to make room: the failed file takes none while the message shows.
TEST_F(SystemDataFile, AFailedSaveLeavesTheOldFile)
{
    QStringList held;
    m_host.whileAMessageShows = [&] { held += OpenFilesIn(HomePath()); };
    Put("the old site");
    EXPECT_FALSE(m_manager.SaveSystemDataFile(m_path));
    OpenNewData();
    EXPECT_FALSE(m_manager.SaveSystemDataFile(HomePath("no such folder/site.qvd")));
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(m_manager.SaveSystemDataFile(m_path));
    }
    RemoveSetting(setting::CheckDiskSize);
    EXPECT_FALSE(m_manager.SaveSystemDataFile(m_path));

    EXPECT_EQ(m_host.TakeMessages(), "10253 012F1A15; 10252 01021A1E; 13670 01081A18; 10254 01061A10");
    EXPECT_EQ(held, QStringList());
    EXPECT_EQ(ReadWholeFile(m_path), "the old site");
    EXPECT_EQ(FilesInFolder(), QStringList{"site.qvd"});
}

// The parts go to the disk gathered into larger writes, and the code still names the part that the disk refused.
TEST_F(SystemDataFile, ARefusedWriteIsReportedAtThePartThatItStoppedIn)
{
    OpenNewData();
    const std::pair<qint64, QString> cases[] = {{5, "13670 01081A11"},  {40, "13670 01081A12"}, {66, "13670 01081A14"},
                                                {70, "13670 01081A16"}, {74, "13670 01081A17"}, {77, "13670 01081A18"}};
    for (const auto& [room, message] : cases) {
        {
            const FileSizeLimit limit(room);
            EXPECT_FALSE(m_manager.SaveSystemDataFile(m_path));
        }
        EXPECT_EQ(m_host.TakeMessages(), message) << room;
    }
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(SystemDataFile, AWholeReadFillsTheFileAndTheImage)
{
    Connect();
    m_host.context.connectedPbx.SetTextA(" first ");
    m_host.context.connectedPbx.SetTextB("a long second");
    m_pbx.replies = {"000S/2612266,04301/", "008S/03/", "nonsense"};
    EXPECT_EQ(m_manager.GetAllSystemData(m_path), DataResult::Done);
    EXPECT_EQ(m_host.TakeMessages(), "11780");
    EXPECT_EQ(ReadWholeFile(m_path), Header(1, 0) + Header(1, 0, "first", "a long ", 0) + OneItem);
    EXPECT_EQ(m_manager.Image().Items(), WithNumber(item::Operator, 3));

    EXPECT_EQ(m_manager.GetAllSystemData(m_path, true), DataResult::Done);
    EXPECT_EQ(m_host.TakeMessages(), "");
    EXPECT_FALSE(m_pbx.options.canCancel);
}

TEST_F(SystemDataFile, AFailedWholeReadLeavesTheOldFileAndNoNewOne)
{
    const std::tuple<TransferOutcome, DataResult, QString> cases[] = {
        {{End::Cancelled, 1}, DataResult::Cancelled, "11778"},
        {{End::Failed, 92}, DataResult::LinkFailure, ""},
        {{End::Failed, 80}, DataResult::Refused, "10217 00501A4F"},
        {{End::Done, 0}, DataResult::Refused, "10253 012F1A45"},
    };
    QStringList held;
    m_host.whileAMessageShows = [&] { held += OpenFilesIn(HomePath()); };
    Connect();
    Put("the old site");
    for (const auto& [outcome, result, message] : cases) {
        m_pbx.outcome = outcome;
        EXPECT_EQ(m_manager.GetAllSystemData(m_path), result);
        EXPECT_EQ(m_manager.GetAllSystemData(HomePath("site2.qvd"), true), result);
        EXPECT_EQ(m_host.TakeMessages(), message);
    }
    m_pbx.replies = {"008S/03/"};
    {
        const FileSizeLimit limit(40);
        EXPECT_EQ(m_manager.GetAllSystemData(m_path), DataResult::Refused);
    }
    EXPECT_EQ(m_host.TakeMessages(), "13670 01081A43");
    m_pbx.meanwhile = [] { RemoveSetting(setting::CheckDiskSize); };
    EXPECT_EQ(m_manager.GetAllSystemData(m_path), DataResult::Refused);
    EXPECT_EQ(m_host.TakeMessages(), "10254 01051A42");

    EXPECT_EQ(held, QStringList());
    EXPECT_EQ(ReadWholeFile(m_path), "the old site");
    EXPECT_EQ(FilesInFolder(), QStringList{"site.qvd"});
}

TEST_F(SystemDataFile, AWholeWriteAdoptsOnlyWhatWasSent)
{
    Connect();
    ItemSet items{item::DateTime, item::Operator, item::FirmwareDetail, item::CurrentTimeService};
    EXPECT_EQ(m_manager.SetAllSystemData(Put(Headers + Records(items))), DataResult::Done);
    EXPECT_EQ(m_pbx.TakeSent(), "008S/00/\r");
    EXPECT_EQ(m_manager.Image().Items(), ItemSet{item::Operator});

    m_pbx.outcome = {End::Failed, 70};
    EXPECT_EQ(m_manager.SetAllSystemData(m_path), DataResult::Refused);
    EXPECT_EQ(m_manager.Image().GetCount(), 0U);
    m_pbx.TakeSent();

    items.SetBytes(item::AttendantMenu, WithNumber(item::AttendantMenu, 4).Bytes(item::AttendantMenu));
    EXPECT_EQ(m_manager.SetAllSystemData(Put(Headers + Records(items))), DataResult::Refused);
    EXPECT_EQ(m_pbx.sent, "");
    EXPECT_EQ(m_host.TakeMessages(), "11771; 11772 00461A5F; 10217 012F1A5A");
}

} // namespace
} // namespace qvhr::test
