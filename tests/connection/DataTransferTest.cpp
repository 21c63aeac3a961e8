// Reads and writes from the data manager, through the two dialogs and the link, to the simulated PBX.
#include "base/Settings.h"
#include "comm/CClsCommunication.h"
#include "connection/CDlgDataGetting.h"
#include "connection/CDlgDataSetting.h"
#include "connection/InteractiveLog.h"
#include "data/CPbxDataManager.h"
#include "data/DefaultData.h"
#include "data/Items.h"
#include "data/ReadJob.h"
#include "data/WriteJob.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/data/support/RandomImage.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

#include <QProgressBar>
#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int CancelButton = 2;
constexpr int ReadBar = 1152;
constexpr int Percentage = 1154;
constexpr int Caution = 1155;
constexpr int WriteBar = 1157;

class DataTransferTest : public ConnectedFixture
{
protected:
    CPbxDataManager& Data() { return GetConsole().Data(); }

    ItemSet Read(ItemSet items)
    {
        EXPECT_EQ(Data().GetData(items), DataResult::Done);
        return items;
    }

    // Their get commands take two blocks.
    static ItemSet ManyItems()
    {
        ItemSet items;
        for (int step = 0; step < 23; ++step)
            items.Add(ProgramItem(600 + step));
        return items;
    }

    // Thirteen of these commands do not fit one block.
    ItemSet ChangedGroups()
    {
        ItemSet items = Read({item::ExtensionGroup});
        for (int extension = 0; extension < 24; ++extension)
            items.SetNumber(PlaceOf(item::ExtensionGroup, extension), 7);
        return items;
    }

    // Lets the PBX fall silent after so many frames of a step, and works the dialog while it waits.
    template <class Dialog>
    void WhileStalled(Step step, int frames, std::function<void(Dialog&)> work)
    {
        Pbx().Inject({.kind = FaultKind::Silence, .step = step, .skip = frames});
        ExpectDialog<Dialog>([this, work](Dialog& dialog) {
            ASSERT_TRUE(WaitUntil([this] { return Pbx().AllFaultsSpent(); }));
            Settle();
            work(dialog);
            Line().Send(Pbx().Repeat());
        });
    }
};

TEST_F(DataTransferTest, AReadAsksInBlocksOneSecondApartAndOnlyForWhatIsNotHeld)
{
    Pbx().Program({"600E07/3/", "622E24/1/"});
    Connect();
    m_clock.TakeHistory(WaitKind::Pause);

    const ItemSet items = Read(ManyItems());
    EXPECT_EQ(items.Number(PlaceOf(ProgramItem(600), 6)), 3);
    EXPECT_EQ(items.Number(PlaceOf(ProgramItem(622), 23)), 1);
    EXPECT_EQ(Pbx().TakeRecord().Blocks(Step::Show).size(), 2U);
    std::vector<int> pauses = m_clock.TakeHistory(WaitKind::Pause);
    std::erase_if(pauses, [](int length) { return length < 100; });
    EXPECT_THAT(pauses, ElementsAre(100, 1000, 500));

    Read({item::ExtensionGroup, item::DssConsolePort});
    EXPECT_THAT(AskedCommands(), ElementsAre("003D1", "003D2"));
}

TEST_F(DataTransferTest, OneChangedEntrySendsOnlyItsCommand)
{
    Connect();
    ItemSet items = Read({item::ExtensionGroup, item::ExtensionNames});
    items.SetText(PlaceOf(item::ExtensionNames, 6), "Front desk");
    EXPECT_EQ(Data().SetData(items), DataResult::Done);
    EXPECT_THAT(SentCommands(), ElementsAre("604E07/Front desk/"));
}

TEST_F(DataTransferTest, EachBlockOfAWriteCarriesItsPlaceInItsList)
{
    Connect();
    ItemSet items = Read({item::HoldMode, item::ExtensionNumbers});
    items.SetNumber(PlaceOf(item::HoldMode), 2);
    for (int extension = 0; extension < 24; ++extension)
        items.SetText(PlaceOf(item::ExtensionNumbers, extension), std::to_string(300 + extension));
    ASSERT_EQ(Data().SetData(items, false), DataResult::Done);

    std::vector<int> positions;
    for (const CommandBlock& block : Pbx().TakeRecord().Blocks(Step::Edit))
        positions.push_back(block.option);
    EXPECT_THAT(positions, ElementsAre(1, 2, 3, 0));
}

TEST_F(DataTransferTest, AWholeSystemGoesToThePbxAndIntoAFileAndBack)
{
    Connect({.model = 2});
    const CDataItemMap image = MakeRandomImage(2, 1);
    ASSERT_EQ(Data().SetData(image.Items()), DataResult::Done);
    const std::vector<std::string> programmed = Pbx().Dump();

    const QString file = HomePath("site.qvd");
    ASSERT_EQ(Data().GetAllSystemData(file, true), DataResult::Done);
    Pbx().Program({"999A//"});
    ASSERT_EQ(Data().SetAllSystemData(file, true), DataResult::Done);
    EXPECT_TRUE(Pbx().Dump() == programmed);

    Data().ResetItems();
    EXPECT_TRUE(Read(ItemSet(image.Items().Ids())) == image.Items());
}

TEST_F(DataTransferTest, WhatAWholeWriteLeavesInThePbxIsShownAndCanBeCleared)
{
    Pbx().Program({"540S2/3,00,0/"});
    Connect();
    const QString file = HomePath("site.qvd");
    ASSERT_EQ(Data().GetAllSystemData(file, true), DataResult::Done);
    Pbx().Program({"540S27/1,05/"});
    ASSERT_EQ(Data().SetAllSystemData(file, true), DataResult::Done);

    const Place entry = PlaceOf(item::AttendantSubMenus, SubMenuRecord(2, 7), field::Mode);
    ItemSet items = Read({item::AttendantSubMenus});
    EXPECT_EQ(items.Number(entry), 1);
    items.SetNumber(entry, 0);
    EXPECT_EQ(Data().SetData(items), DataResult::Done);
    EXPECT_EQ(Pbx().Values("540S27"), "0");
}

TEST_F(DataTransferTest, CancelStopsThePbxAndKeepsNoHalfReadItem)
{
    Connect();
    WhileStalled<CDlgDataGetting>(Step::ShowBlock, 2, [](CDlgDataGetting& dialog) {
        // Two blocks of thirteen lines, out of 100.
        EXPECT_TRUE(WaitUntil([&] { return Control<QProgressBar>(dialog, ReadBar).value() == 260; }));
        EXPECT_EQ(Control<QLabel>(dialog, Percentage).text(), "26 %");
        Click(dialog, CancelButton);
        EXPECT_TRUE(dialog.isVisible());
    });
    ItemSet items{item::SpeedDialNumbers};
    EXPECT_EQ(Data().GetData(items), DataResult::Cancelled);
    EXPECT_EQ(Pbx().TakeRecord().frames.back().Data()[0], 0x10);

    Pbx().Program({"001S00/123/"});
    EXPECT_EQ(Read(items).Text(PlaceOf(item::SpeedDialNumbers)), "123");
}

TEST_F(DataTransferTest, CancelDuringAPauseSendsNothingMore)
{
    Connect();
    ItemSet items = ManyItems();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        m_clock.HoldPauses(true);
        ExpectDialog<CDlgDataGetting>([this, key](CDlgDataGetting& dialog) {
            QTest::keyClick(&Control(dialog, CancelButton), key);
            m_clock.HoldPauses(false);
        });
        EXPECT_EQ(Data().GetData(items), DataResult::Cancelled);
    }
    EXPECT_THAT(AskedCommands(), IsEmpty());
    Read(items);
}

TEST_F(DataTransferTest, AWriteAHiddenReadAndABackupCannotBeCancelled)
{
    const auto tryToCancel = [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        dialog.close();
    };
    Connect();
    const ItemSet groups = ChangedGroups();
    WhileStalled<CDlgDataSetting>(Step::Edit, 1, [&](CDlgDataSetting& dialog) {
        EXPECT_EQ(Control<QProgressBar>(dialog, WriteBar).value(), 500);
        tryToCancel(dialog);
    });
    EXPECT_EQ(Data().SetData(groups), DataResult::Done);

    WhileStalled<CDlgDataGetting>(Step::ShowBlock, 1, [&](CDlgDataGetting& dialog) {
        EXPECT_TRUE(dialog.RunsHidden());
        tryToCancel(dialog);
    });
    ItemSet items{item::SpeedDialNumbers};
    EXPECT_EQ(Data().GetData(items, false), DataResult::Done);

    WhileStalled<CDlgDataGetting>(Step::ShowBlock, 1, [&](CDlgDataGetting& dialog) {
        EXPECT_TRUE(Control(dialog, Caution).isVisible());
        EXPECT_EQ(dialog.findChild<QPushButton*>(), nullptr);
        tryToCancel(dialog);
    });
    EXPECT_EQ(Data().GetAllSystemData(HomePath("backup.qvd"), true), DataResult::Done);
}

TEST_F(DataTransferTest, ARefusalIsShownAndWhatThePbxTookBeforeItIsReadAgain)
{
    Connect();
    ItemSet items{item::ExtensionGroup};
    RefuseNextRead();
    ExpectMessage("00521A2F");
    EXPECT_EQ(Data().GetData(items), DataResult::Refused);

    items = ChangedGroups();
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::Edit, .skip = 1});
    ExpectMessage("00441A3F");
    EXPECT_EQ(Data().SetData(items), DataResult::Refused);
    items = Read(items);
    EXPECT_EQ(items.Number(PlaceOf(item::ExtensionGroup, 0)), 7);
    EXPECT_NE(items.Number(PlaceOf(item::ExtensionGroup, 23)), 7);
}

TEST_F(DataTransferTest, ALineCutAtAnyFrameEndsTheDialogWithALinkFailure)
{
    for (int frame = 0; frame < 3; ++frame) {
        Connect();
        Pbx().Inject({.kind = FaultKind::HangUp, .skip = frame});
        ItemSet items{item::SpeedDialNumbers};
        EXPECT_EQ(Data().GetData(items), DataResult::LinkFailure);
        EXPECT_EQ(Data().GetLastError(), (ExchangeError{175, 0x1A2F}));
    }
    for (int frame = 0; frame < 2; ++frame) {
        Connect();
        const ItemSet groups = ChangedGroups();
        Pbx().Inject({.kind = FaultKind::HangUp, .skip = frame});
        EXPECT_EQ(Data().SetData(groups), DataResult::LinkFailure);
        EXPECT_EQ(Data().GetLastError(), (ExchangeError{175, 0x1A3F}));
    }
    // The link is down, so the request is not even taken.
    ItemSet items{item::HoldMode};
    EXPECT_EQ(Data().GetData(items), DataResult::LinkFailure);
}

TEST_F(DataTransferTest, ADisconnectFromOutsideDoesNotLeaveTheDialogWaiting)
{
    Console& console = Connect();
    WhileStalled<CDlgDataGetting>(Step::Show, 0, [&](CDlgDataGetting&) {
        console.Comm().DemandDisConnect(false);
        console.SetWorkState(WorkState::NoData);
    });
    ItemSet items{item::HoldMode};
    EXPECT_EQ(Data().GetData(items), DataResult::LinkFailure);
}

TEST_F(DataTransferTest, TheInteractiveLogsNoteEveryExchangeWithoutItsSecrets)
{
    WriteSetting(setting::InteractiveLog, 1U);
    WriteSetting(setting::InteractiveLogPathName, HomePath());
    const auto log = [](const char* name) {
        return ReadWholeFile(HomePath(name)).replace("2024/03/05 Tue  09:07:02.040", "@").toStdString();
    };
    Connect();
    ItemSet items = Read({item::SystemPassword, item::VoiceMailPorts});
    items.SetText(PlaceOf(item::SystemPassword), "246810");
    Data().SetData(items);
    CutLineAtNextRequest();
    items = {item::HoldMode};
    Data().GetData(items);

    EXPECT_EQ(log("TestShwCommand.txt"),
              "@ \n002S\r102E*\r\n"
              "@ \n002S/****/\n102E01/0/ ERROR!!\n102E02/0/ ERROR!!\n102E03/0/\n102E04/0/\n\n"
              "@ \n104S\r\n"
              "@ \nCommnication Error = 000000af\n\n");
    EXPECT_EQ(log("TestEdtCommand.txt"), "@\n002S/******/\r\n@ 0\n002S/******/\r\n");
}

// A write on a full disk can take long, and the link would wait for each one.
TEST_F(DataTransferTest, AnInteractiveLogThatCouldNotBeWrittenStaysOffForTheTransfer)
{
    const QString path = HomePath("TestShwCommand.txt");
    WriteWholeFile(path, "earlier\n");
    InteractiveLog log(path, GetConsole().GetClock());
    {
        const FileSizeLimit full(8);
        log.Note(" ", {"001S"});
    }
    log.Note(" ", {"002S"});
    EXPECT_EQ(ReadWholeFile(path), "earlier\n");
}

TEST_F(DataTransferTest, Gallery)
{
    Console& console = GetConsole();
    ReadJob items = ReadJob::ForItems({item::HoldMode}, 0);
    CDlgDataGetting getting(console, items, {});
    ExpectPresentable(getting, "CDlgDataGetting");

    ReadJob backup = ReadJob::ForWholeSystem(0);
    CDlgDataGetting backingUp(console, backup, {.canCancel = false});
    ExpectPresentable(backingUp, "CDlgDataGetting-backup");

    const WriteJob system = WriteJob::ForWholeSystem(MakeDefaultImage(0), 0).value();
    CDlgDataSetting setting(console, system, {});
    ExpectPresentable(setting, "CDlgDataSetting");
}

} // namespace
} // namespace qvhr::test
