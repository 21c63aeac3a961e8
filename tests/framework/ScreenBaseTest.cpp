#include "controls/grid/CGridControl.h"
#include "data/DataResult.h"
#include "data/Items.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/ScreenLayoutFile.h"
#include "framework/screen/CViewFormBase.h"
#include "framework/screen/ExtensionRows.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"
#include "texts/System.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace qvhr::test {
namespace {

enum { List = 10, Limit, HiddenLimit, Name, Off, On, Table = 100, Codes, Apply = 1006, Ok, Cancel };

constexpr TextId NamedExtensionId{13549};

// One field of each kind, over a store that the test holds.
class SampleScreen : public CViewFormBase
{
public:
    SampleScreen(Console& console, ItemSet& store)
        : CViewFormBase(
              console, ScreenNumber::SysTimers,
              {.items = {item::CallHoldRecall, item::CoDurationLimit, item::CoToCoDurationLimit, item::SystemPassword,
                         item::ClockFormat, item::CallPickupDeny, item::IntercomAlert, item::AccountCodes},
               .readOnly = ExtensionNameItems(),
               .follows = {FollowExtensionNames(), {item::Operator}},
               .pasteRefused = MessageCode{0x01200009}}),
          m_store(store)
    {}

    DataResult result = DataResult::Done;
    int writes = 0;

private:
    void Build(FormSection& form) override
    {
        form.Combo({List, 201, text::CallHold}, Choice(item::CallHoldRecall, text::CallHoldEntries));
        form.Spin({Limit, 502, text::CoDurationLimit}, Number(item::CoDurationLimit, 1, 32).Normalised());
        form.Spin({HiddenLimit}, Number(item::CoToCoDurationLimit, 1, 32).Normalised()).HiddenFor({0});
        form.Edit({Name}, Text(PlaceOf(item::SystemPassword), CharMask::Digits));
        auto& radios = form.Row(text::DtmfTime);
        radios.Radio({Off}, Choice(item::ClockFormat, text::DtmfTimeEntries), 0);
        radios.Radio({On}, Choice(item::ClockFormat, text::DtmfTimeEntries), 1);

        auto& tabs = form.Tabs(1062);
        auto& table = tabs.Page(text::RecallTime).Grid({.control = Table, .rows = 3, .layoutKey = 1});
        AddExtensionColumns(table, GetForm(), {text::StartTime, text::CallDuration, {NamedExtensionId}})
            .Column({.heading = text::AutomaticRedial, .hint = 101},
                    [](int row) { return row < 2 ? Flag(PlaceOf(item::CallPickupDeny, row)) : Field(); })
            .Column({.heading = text::CoDialing, .hint = 102},
                    [](int row) { return Choice(PlaceOf(item::IntercomAlert, row), text::DtmfTimeEntries); })
            .Over(2, text::HookswitchFlash);
        tabs.Page(text::StartTime).Grid({.control = Codes, .rows = 2, .hint = 301}).Column({}, [](int row) {
            return Text(PlaceOf(item::AccountCodes, row), CharMask::Digits);
        });
    }

    std::optional<Objection> Check(const ItemSet& outgoing) const override
    {
        const Place second = PlaceOf(item::AccountCodes, 1);
        if (outgoing.Text(second).size() == 1)
            return Objection{text::TooFewDigits, {0x01200001, 0x01200002, 0x01200003}, second};
        return std::nullopt;
    }

    bool BeforeWrite(ItemSet& outgoing, Commit) override
    {
        outgoing.SetText(PlaceOf(item::AccountCodes, 0), "9999");
        return true;
    }

    DataResult LoadScreenData(ItemSet& items, bool) override
    {
        for (const ItemId id : items.Ids()) {
            m_store.Add(id);
            items.SetBytes(id, m_store.Bytes(id));
        }
        return result;
    }

    DataResult SaveScreenData(const ItemSet& items) override
    {
        ++writes;
        EXPECT_FALSE(items.Contains(item::ExtensionNames));
        for (const ItemId id : result == DataResult::Done ? items.Ids() : std::vector<ItemId>())
            m_store.SetBytes(id, items.Bytes(id));
        return result;
    }

    ItemSet& m_store;
};

class ScreenBaseTest : public ConsoleFixture
{
protected:
    ScreenBaseTest()
    {
        Store(PlaceOf(item::CoDurationLimit), 10);
        const_cast<TextTable&>(GetConsole().Texts()).SetText(NamedExtensionId, "%s (%d)");
    }

    void Store(const Place& place, int value)
    {
        m_store.Add(place.item);
        m_store.SetNumber(place, value);
    }

    SampleScreen& Open(int key = 0)
    {
        m_screen.reset();
        m_screen = std::make_unique<SampleScreen>(GetConsole(), m_store);
        EXPECT_TRUE(m_screen->Open(key));
        m_screen->show();
        m_screen->activateWindow();
        Settle();
        return *m_screen;
    }

    bool IsRegistered() { return GetConsole().Registry().FindScreen(ScreenNumber::SysTimers) != nullptr; }

    ItemSet m_store;
    std::unique_ptr<SampleScreen> m_screen;
};

TEST_F(ScreenBaseTest, EveryKindOfFieldReachesItsPlaceAndIsWrittenOnce)
{
    SampleScreen& screen = Open();
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
    Pick(screen, List, 4);
    TypeInto(screen, Limit, "17");
    TypeInto(screen, Name, "12a3456789");
    Click(screen, On);
    Toggle(screen, {Table, 1, 0});
    Pick(screen, {Table, 2, 1}, 1);
    TypeInto(screen, {Codes, 1}, "4x3210");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Changed);

    Click(screen, Apply);
    EXPECT_EQ(m_store.Number(PlaceOf(item::CallHoldRecall)), 4);
    EXPECT_EQ(m_store.Number(PlaceOf(item::CoDurationLimit)), 17);
    EXPECT_EQ(m_store.Text(PlaceOf(item::SystemPassword)), "1234567");
    EXPECT_EQ(m_store.Number(PlaceOf(item::ClockFormat)), 1);
    EXPECT_EQ(m_store.Number(PlaceOf(item::CallPickupDeny, 1)), 1);
    EXPECT_EQ(m_store.Number(PlaceOf(item::IntercomAlert, 2)), 1);
    EXPECT_EQ(m_store.Text(PlaceOf(item::AccountCodes, 1)), "4321");
    EXPECT_EQ(CellText(screen, {Codes, 0}), "9999");

    Click(screen, Ok);
    EXPECT_EQ(screen.writes, 1);
    EXPECT_FALSE(IsRegistered());
}

TEST_F(ScreenBaseTest, WhatIsHiddenOrCannotBeShownGoesBackAsItCame)
{
    const std::map<Place, int> odd{{PlaceOf(item::CallHoldRecall), 77},   {PlaceOf(item::CoToCoDurationLimit), 99},
                                   {PlaceOf(item::ClockFormat), 5},       {PlaceOf(item::CallPickupDeny, 0), 2},
                                   {PlaceOf(item::CallPickupDeny, 2), 1}, {PlaceOf(item::IntercomAlert, 1), -3}};
    for (const auto& [place, value] : odd)
        Store(place, value);
    SampleScreen& screen = Open();
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
    EXPECT_EQ(Control<QComboBox>(screen, List).currentIndex(), -1);
    EXPECT_FALSE(IsOffered(screen, HiddenLimit));
    EXPECT_FALSE(IsAvailable(screen, {Table, 2, 0}));

    TypeInto(screen, Limit, "12");
    Click(screen, Apply);
    for (const auto& [place, value] : odd)
        EXPECT_EQ(m_store.Number(place), value);
}

TEST_F(ScreenBaseTest, ANumberIsBroughtIntoItsRange)
{
    Store(PlaceOf(item::CoDurationLimit), 0);
    SampleScreen& screen = Open();
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Changed);
    for (const auto& [typed, stored] : {std::pair{"", 1}, {"45", 32}, {"0", 1}, {"5", 5}}) {
        TypeInto(screen, Limit, typed);
        Click(screen, Apply);
        EXPECT_EQ(m_store.Number(PlaceOf(item::CoDurationLimit)), stored) << typed;
    }
}

TEST_F(ScreenBaseTest, ABrokenRuleShowsTheCodeOfItsButtonAndFocusesTheField)
{
    SampleScreen& screen = Open();
    TypeInto(screen, {Codes, 1}, "7");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Invalid);
    screen.OnReactivate(101);

    ExpectMessage("01200001");
    EXPECT_FALSE(screen.OnExternalOkApply(Commit::Ok));
    EXPECT_EQ(FocusedCell(screen), (Cell{Codes, 1}));
    ExpectMessage("01200002");
    Click(screen, Apply);
    ExpectMessage(text::SaveChanges, DialogResult::Yes);
    ExpectMessage("01200003");
    Click(screen, Cancel);
    EXPECT_EQ(screen.writes, 0);
    EXPECT_TRUE(IsRegistered());
}

TEST_F(ScreenBaseTest, ARefusedWriteKeepsTheEditsAndNoneOfItsSideEffects)
{
    SampleScreen& screen = Open();
    Pick(screen, List, 2);
    screen.result = DataResult::Refused;
    EXPECT_FALSE(screen.OnExternalOkApply(Commit::Ok));
    ExpectMessage(text::SaveChanges, DialogResult::Yes);
    Click(screen, Cancel);
    EXPECT_TRUE(IsRegistered());
    EXPECT_EQ(Control<QComboBox>(screen, List).currentIndex(), 2);

    Pick(screen, List, 0);
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(ScreenBaseTest, CancelAsksOnlyWhenChanged)
{
    Open().OnCancelRequest();
    EXPECT_FALSE(IsRegistered());

    using enum DialogResult;
    for (const auto& [answer, staysOpen, writes] : {std::tuple{Cancel, true, 0}, {No, false, 0}, {Yes, false, 1}}) {
        SampleScreen& screen = Open();
        Pick(screen, List, 3);
        ExpectMessage(text::SaveChanges, answer);
        screen.OnCancelRequest();
        EXPECT_EQ(IsRegistered(), staysOpen);
        EXPECT_EQ(screen.writes, writes);
    }
}

TEST_F(ScreenBaseTest, AnOpenCellEditorCountsAsAnEdit)
{
    SampleScreen& screen = Open(301);
    auto& grid = Control<CGridControl>(screen, Codes);
    grid.EditCell(1, 0);
    QTest::keyClicks(grid.GetEditWnd(), "2468");
    EXPECT_TRUE(screen.OnExternalOkApply(Commit::Apply));
    EXPECT_EQ(m_store.Text(PlaceOf(item::AccountCodes, 1)), "2468");
}

TEST_F(ScreenBaseTest, AScreenClosedUnderItsOwnDialogOutlivesItAndWritesNothing)
{
    SampleScreen& screen = Open();
    QSignalSpy closed(&screen, &CViewFormBase::Closed);
    Pick(screen, List, 3);
    ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog& question) {
        GetConsole().Screens().CloseAllScreens();
        Settle();
        EXPECT_EQ(closed.count(), 0);
        question.EndDialog(DialogResult::Yes);
    });
    Click(screen, Cancel);
    Settle();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(screen.writes, 0);
}

TEST_F(ScreenBaseTest, AFailedReadLeavesNoScreen)
{
    SampleScreen screen(GetConsole(), m_store);
    screen.result = DataResult::Cancelled;
    EXPECT_FALSE(screen.Open());
    EXPECT_FALSE(IsRegistered());
}

TEST_F(ScreenBaseTest, NoticesAndANewLanguageKeepTheEdits)
{
    SampleScreen& screen = Open();
    Toggle(screen, {Table, 0, 0});
    m_store.SetText(PlaceOf(item::ExtensionNames, 1), "Reception");
    m_store.SetText(PlaceOf(item::ExtensionNumbers, 1), "102");
    GetConsole().Screens().BroadcastToScreens(item::ExtensionNumbers);
    GetConsole().Screens().BroadcastToScreens({item::Operator, {{PlaceOf(item::CallPickupDeny, 1), 1}}});
    GetConsole().Screens().BroadcastToScreens({item::ClockFormat, {{PlaceOf(item::IntercomAlert, 0), 1}}});
    Settle();
    EXPECT_EQ(CellText(screen, {Table, 1, -1}), "Reception (102)");
    EXPECT_TRUE(IsChecked(screen, {Table, 1, 0}));
    EXPECT_EQ(CellText(screen, {Table, 0, 1}), "Setting 0");

    ASSERT_TRUE(GetConsole().LoadLanguage(Language::American));
    Settle();
    EXPECT_EQ(CellText(screen, {Table, -1, 1}), "CO dialing");
    EXPECT_TRUE(IsChecked(screen, {Table, 0, 0}));
    Toggle(screen, {Table, 0, 0});
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(ScreenBaseTest, APasteReachesTheRecordAndAMisfitIsReported)
{
    Store(PlaceOf(item::IntercomAlert, 0), 1);
    SampleScreen& screen = Open();
    CopyAndPaste(screen, {Table, 0, 1}, {Table, 2, 1});
    ExpectMessage("01200009");
    CopyAndPaste(screen, {Table, 0, 1}, {Table, 1, 0});
    Click(screen, Apply);
    EXPECT_EQ(m_store.Number(PlaceOf(item::IntercomAlert, 2)), 1);
    EXPECT_EQ(m_store.Number(PlaceOf(item::CallPickupDeny, 1)), 0);
}

TEST_F(ScreenBaseTest, AnItemKeyFindsItsFieldOnAnyPage)
{
    EXPECT_EQ(FocusedControl(Open()), List);
    EXPECT_EQ(FocusedControl(Open(502)), Limit);
    EXPECT_EQ(FocusedControl(Open(4711)), List);
    SampleScreen& screen = Open(301);
    EXPECT_EQ(FocusedCell(screen), (Cell{Codes, 0}));
    screen.OnReactivate(102);
    EXPECT_EQ(FocusedCell(screen), (Cell{Table, 0, 1}));
    EXPECT_TRUE(Control(screen, Table).isVisible());
}

TEST_F(ScreenBaseTest, ColumnWidthsAreTheUsersAndScrollInsideTheGrid)
{
    Control<CGridControl>(Open(), Table).SetColumnWidth(3, 25);
    ASSERT_TRUE(GetConsole().LoadLanguage(Language::American));
    Settle();
    EXPECT_EQ(CellText(*m_screen, {Table, -1, 1}), "CO dialing");
    EXPECT_EQ(Control<CGridControl>(*m_screen, Table).GetColumnWidth(3), 25);
    m_screen->Close();
    auto& grid = Control<CGridControl>(Open(), Table);
    EXPECT_EQ(grid.GetColumnWidth(3), 25);

    const QSize fitted = grid.size();
    grid.SetColumnWidth(3, 2000);
    Settle();
    EXPECT_EQ(grid.size(), fitted) << "a wider column moves nothing around the grid";
    m_screen->Close();
    const auto& wide = Control<CGridControl>(Open(), Table);
    EXPECT_EQ(wide.GetColumnWidth(3), 2000);
    EXPECT_EQ(wide.size(), fitted);
    EXPECT_GT(wide.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(wide.verticalScrollBar()->maximum(), 0) << "the rows behind the horizontal bar scroll into view";
}

TEST_F(ScreenBaseTest, FixedColumnsKeptTooWideComeBackLeavingTheOthersInView)
{
    GetConsole().Layout().SaveGridColumnWidths(ScreenNumber::SysTimers, 1, {{3000, 3000, 60, 60}});
    const auto& grid = Control<CGridControl>(Open(), Table);
    const int fixed = grid.GetColumnWidth(0) + grid.GetColumnWidth(1);
    EXPECT_LT(fixed, grid.viewport()->width());
    EXPECT_TRUE(grid.IsCellVisible(1, 2));
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);

    m_screen->Close();
    const std::vector<int> kept = GetConsole().Layout().LoadGridColumnWidths(ScreenNumber::SysTimers, 1).widths;
    EXPECT_EQ(kept.at(0) + kept.at(1), fixed);
}

TEST_F(ScreenBaseTest, ANewLanguageFitsTheColumnsThatTheUserLeftAlone)
{
    auto& grid = Control<CGridControl>(Open(), Table);
    grid.SetColumnWidth(2, 400);
    const QString longer = "A setting whose name is far longer than before";
    const_cast<TextTable&>(GetConsole().Texts()).SetText(text::DtmfTimeEntries[0], longer);
    emit GetConsole().LanguageChanged();
    Settle();
    EXPECT_EQ(grid.GetColumnWidth(2), 400);
    EXPECT_EQ(grid.GetItemText(1, 2), "Automatic redial") << "its heading breaks where the kept width does";
    EXPECT_GT(grid.GetColumnWidth(3), grid.fontMetrics().horizontalAdvance(longer));
}

} // namespace
} // namespace qvhr::test
