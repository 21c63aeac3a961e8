#include "base/Settings.h"
#include "tests/data/support/DataManagerFixture.h"
#include "tests/support/TemporaryHome.h"

namespace qvhr::test {
namespace {

using End = TransferOutcome::End;
using DataManager = DataManagerFixture;

TEST_F(DataManager, OfflineServesAndChangesTheImageAlone)
{
    OpenNewData();
    ItemSet items{item::Operator, item::ExtensionNames};
    ASSERT_EQ(m_manager.GetData(items), DataResult::Done);
    EXPECT_EQ(m_manager.SetData(items), DataResult::Done);
    EXPECT_EQ(m_manager.SetData(WithNumber(item::SystemDataClear, 1)), DataResult::Done);
    EXPECT_FALSE(m_manager.IsChanged());
    EXPECT_FALSE(m_manager.Image().HasItemData(item::SystemDataClear));

    items.SetText(PlaceOf(item::ExtensionNames, 3), "Workshop");
    EXPECT_EQ(m_manager.SetData(items), DataResult::Done);
    EXPECT_TRUE(m_manager.IsChanged());
    ItemSet again(items.Ids());
    m_manager.GetData(again);
    EXPECT_EQ(again, items);
    EXPECT_EQ(m_pbx.sent, "");
}

TEST_F(DataManager, RefusesBadRequestsWithTheirCodes)
{
    ItemSet wrongSize;
    wrongSize.Add(item::Operator, 8);
    const struct {
        WorkState state;
        ItemSet items;
        QString messages;
    } cases[] = {
        {WorkState::FileOpen, {}, "10217 012F1A21; 10217 012F1A31"},
        {WorkState::FileOpen, {item::Operator, item::PayToneCharge}, "10217 012F1A22; 10217 012F1A32"},
        {WorkState::Connected, wrongSize, "10217 012F1A22; 10217 012F1A32"},
        {WorkState::FileOpen, {item::Operator}, "12822 012F1A20; 10217 012F1A30"},
        {WorkState::NoData, {item::Operator}, "10217 012F1A24; 10217 012F1A34"},
        {WorkState::ConnectedForInstall, {item::Operator}, ""},
    };
    for (auto [state, items, messages] : cases) {
        m_host.context.workState = state;
        EXPECT_EQ(m_manager.GetData(items), DataResult::Refused);
        EXPECT_EQ(m_manager.SetData(items), DataResult::Refused);
        EXPECT_EQ(m_host.TakeMessages(), messages);
    }
}

TEST_F(DataManager, AsksThePbxForWhatItLacksAndAlwaysForTheTime)
{
    Connect();
    m_pbx.replies = {"000S/2612266,04301/", "008S/03/"};
    ItemSet items{item::DateTime, item::Operator};
    ASSERT_EQ(m_manager.GetData(items), DataResult::Done);
    EXPECT_EQ(items.Number(PlaceOf(item::Operator)), 3);
    EXPECT_EQ(m_pbx.TakeSent(), "000S\r008S\r");

    EXPECT_EQ(m_manager.GetData(items, false), DataResult::Done);
    EXPECT_EQ(m_pbx.TakeSent(), "000S\r");
    EXPECT_FALSE(m_pbx.options.showProgress);
}

TEST_F(DataManager, AFailedReadLeavesNoHalfReadItem)
{
    const struct {
        TransferOutcome outcome;
        DataResult result;
        QString message;
        bool keepsError;
    } cases[] = {
        {{End::Cancelled, 1}, DataResult::Cancelled, "", false},
        {{End::Failed, -1}, DataResult::Refused, "10217 012F1A23", false},
        {{End::Failed, 87}, DataResult::LinkFailure, "", true},
        {{End::Failed, 92}, DataResult::LinkFailure, "", true},
        {{End::Failed, 175}, DataResult::LinkFailure, "", true},
        {{End::Failed, 73}, DataResult::Refused, "12822 00491A2F", true},
    };
    Connect();
    m_pbx.replies = {"600E01/5/"};
    for (const auto& [outcome, result, message, keepsError] : cases) {
        m_pbx.outcome = outcome;
        ItemSet items{item::ExtensionGroup};
        EXPECT_EQ(m_manager.GetData(items), result);
        EXPECT_EQ(m_host.TakeMessages(), message);
        EXPECT_EQ(m_manager.Image().GetCount(), 0U);
        EXPECT_EQ(m_manager.GetLastError(),
                  keepsError ? std::optional(ExchangeError{outcome.status, 0x1A2F}) : std::nullopt);
        EXPECT_FALSE(m_manager.GetLastError());
    }
}

TEST_F(DataManager, ReportsAFailedWriteByItsStatus)
{
    const std::tuple<int, DataResult, QString> cases[] = {
        {73, DataResult::LinkFailure, ""},
        {175, DataResult::LinkFailure, ""},
        {87, DataResult::Refused, "12827 00571A3F"},
    };
    Connect();
    for (const auto& [status, result, message] : cases) {
        m_pbx.outcome = {End::Failed, status};
        EXPECT_EQ(m_manager.WriteItem0328(), result);
        EXPECT_EQ(m_host.TakeMessages(), message);
        EXPECT_EQ(m_manager.GetLastError(), (ExchangeError{status, 0x1A3F}));
    }
}

TEST_F(DataManager, ReadsTheItemsOfAFailedWriteAgainBeforeItCompares)
{
    Connect();
    ASSERT_EQ(m_manager.SetData(WithNumber(item::Operator, 1)), DataResult::Done);
    m_pbx.outcome = {End::Failed, 70};
    ASSERT_EQ(m_manager.SetData(WithNumber(item::Operator, 2)), DataResult::Refused);
    m_pbx.TakeSent();

    // The PBX had taken the value all the same, so setting it back has to be sent.
    m_pbx.outcome = {End::Done, 0};
    m_pbx.replies = {"008S/02/"};
    EXPECT_EQ(m_manager.SetData(WithNumber(item::Operator, 1)), DataResult::Done);
    EXPECT_EQ(m_pbx.TakeSent(), "008S\r008S/01/\r");

    m_pbx.outcome = {End::Failed, 70};
    m_manager.SetData(WithNumber(item::SystemDataClear, 1));
    EXPECT_EQ(m_manager.Image().GetCount(), 0U);
}

TEST_F(DataManager, SendsNothingWhenOneValueCannotBeWritten)
{
    Connect();
    ItemSet items{item::Operator, item::SpeedDialNumbers};
    items.SetText(PlaceOf(item::SpeedDialNumbers, 50), "/\r999A//");
    EXPECT_EQ(m_manager.SetData(items), DataResult::Refused);
    EXPECT_EQ(m_host.TakeMessages(), "10217 012F1A33");
    EXPECT_EQ(m_pbx.sent, "");
    EXPECT_EQ(m_manager.Image().GetCount(), 0U);
}

TEST_F(DataManager, AChangeThatNeedsNoCommandSucceeds)
{
    OpenNewData();
    Connect();
    ItemSet items{item::UcdBusyMode};
    items.SetNumber(PlaceOf(item::UcdBusyMode, 0, field::Value), 4);
    EXPECT_EQ(m_manager.SetData(items), DataResult::Done);
    EXPECT_EQ(m_pbx.sent, "");
    EXPECT_EQ(m_host.TakeMessages(), "");
}

TEST_F(DataManager, StartsNoExchangeInsideAnother)
{
    Connect();
    m_pbx.meanwhile = [this] {
        ItemSet items{item::HoldMode};
        EXPECT_EQ(m_manager.GetData(items), DataResult::Refused);
        EXPECT_EQ(m_manager.SetData(items), DataResult::Refused);
        EXPECT_EQ(m_manager.GetAllSystemData(HomePath("site.qvd")), DataResult::Refused);
    };
    EXPECT_EQ(m_manager.WriteItem0257(), DataResult::Done);
    EXPECT_EQ(m_pbx.sent, "599S//\r");
    EXPECT_EQ(m_host.TakeMessages(), "");
}

TEST_F(DataManager, ClearingTheMessagesResetsTheStateOfEveryMenu)
{
    OpenNewData();
    const ItemId lastMenu = item::AttendantSubMenus + 9;
    ItemSet items{item::AttendantMenu, lastMenu};
    for (const ItemId id : items.Ids()) {
        items.SetNumber(PlaceOf(id, 9, field::Mode), MenuMode);
        items.SetNumber(PlaceOf(id, 0, field::MenuState), 1);
    }
    ItemSet recorded = items;
    for (const ItemId id : items.Ids())
        recorded.SetNumber(PlaceOf(id, 9, field::MenuState), 1);
    m_manager.SetData(recorded);

    EXPECT_EQ(m_manager.WriteItem0257(), DataResult::Done);
    m_manager.GetData(recorded);
    EXPECT_EQ(recorded, items);
}

TEST_F(DataManager, PassesOnOnlyAPasswordThatThePbxHasTaken)
{
    ItemSet items{item::SystemPassword};
    items.SetText(PlaceOf(item::SystemPassword), "7654321");
    OpenNewData();
    m_manager.SetData(items);
    EXPECT_EQ(m_host.password, "");

    m_manager.ResetItems();
    Connect();
    m_manager.SetData(items);
    EXPECT_EQ(m_host.password, "7654321");
}

TEST_F(DataManager, StartsTheInteractiveLogsEmptyWhenTheyAreSwitchedOn)
{
    Connect();
    m_manager.WriteItem0328();
    EXPECT_EQ(m_pbx.options.logPath, "");

    const QString log = *ReadSetting(setting::InteractiveLogPathName) + "/TestEdtCommand.txt";
    WriteWholeFile(log, "earlier run");
    WriteSetting(setting::InteractiveLog, 1);
    CPbxDataManager logging(m_host);
    logging.SetTransfer(&m_pbx);
    logging.WriteItem0328();
    EXPECT_EQ(m_pbx.options.logPath, log);
    EXPECT_EQ(ReadWholeFile(log), "");
}

} // namespace
} // namespace qvhr::test
