#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "screens/feature/CViewPayTone.h"
#include "tests/screens/support/ScreenFixture.h"
#include "texts/Common.h"

#include <QLineEdit>

namespace qvhr::test {
namespace {

using PayToneTest = ScreenFixture;

enum PayToneGrid { Lines = 102, FirstBudgets, LastBudgets };
enum BudgetColumn { Limited, Amount };

// Supplies the items that the data manager refuses, and keeps what is written.
class SuppliedPayTone : public CViewPayTone
{
public:
    using CViewPayTone::CViewPayTone;

    ItemSet written;

private:
    DataResult LoadScreenData(ItemSet& items, bool) override
    {
        items.SetNumber(PlaceOf(item::PayToneSmdrCharge), 2);
        items.SetNumber(PlaceOf(item::BudgetLimited, 0), 1);
        items.SetText(PlaceOf(item::BudgetAmounts, 0), "500");
        for (int extension = 0; extension < RecordCount(item::ExtensionNames); ++extension)
            items.SetText(PlaceOf(item::ExtensionNumbers, extension), std::to_string(101 + extension));
        return DataResult::Done;
    }

    DataResult SaveScreenData(const ItemSet& items) override
    {
        written = items;
        return DataResult::Done;
    }
};

TEST_F(PayToneTest, TheDataManagerRefusesItsItems)
{
    CViewPayTone screen(Connect());
    ExpectMessage("012F1A22");
    EXPECT_FALSE(screen.Open());
    EXPECT_EQ(AskedCommands(), Commands{});
}

TEST_F(PayToneTest, EachControlProgramsItsOwnItem)
{
    auto& screen = Open<SuppliedPayTone>();
    Apply(screen);
    ItemSet expected = screen.written;
    EXPECT_EQ(expected.Ids().size(), 12U);
    EXPECT_EQ(expected.Number(PlaceOf(item::PayToneSmdrCharge)), 1);

    const std::vector<std::tuple<int, ItemId, int>> clicks{
        {1083, item::PayToneSmdrCharge, 0}, {1085, item::PayToneSmdrZeros, 1}, {1088, item::PayToneSecretPrinting, 1},
        {1089, item::SmdrCallLog, 1},       {1275, item::SmdrHotelMode, 1},    {1096, item::BudgetLimitAction, 1},
    };
    for (const auto& [control, id, value] : clicks) {
        Click(screen, control);
        Apply(screen);
        expected.SetNumber(PlaceOf(id), value);
        EXPECT_EQ(screen.written, expected) << control;
    }

    Toggle(screen, {Lines, 7, 0});
    Toggle(screen, {Lines, 2, 1});
    TypeInto(screen, 1086, "GBPS");
    TypeInto(screen, 1087, "123456789");
    Apply(screen);
    expected.SetNumber(PlaceOf(item::PayToneDetection, 7), 1);
    expected.SetNumber(PlaceOf(item::PayToneFlash, 2), 1);
    expected.SetText(PlaceOf(item::PayToneCurrency), "GBP");
    expected.SetText(PlaceOf(item::PayToneCharge), "1234567");
    EXPECT_EQ(screen.written, expected);

    TypeInto(screen, 1087, "12345.6789");
    Apply(screen);
    EXPECT_EQ(screen.written.Text(PlaceOf(item::PayToneCharge)), "12345.67");
    emit Control<QLineEdit>(screen, 1087).textEdited("12,5");
    Apply(screen);
    EXPECT_EQ(screen.written.Text(PlaceOf(item::PayToneCharge)), "12.5");
}

TEST_F(PayToneTest, AnAmountGoesWithItsSwitch)
{
    auto& screen = Open<SuppliedPayTone>(202);
    CopyAndPaste(screen, {FirstBudgets, 0, Limited}, {LastBudgets, 11, Limited});
    EXPECT_TRUE(IsAvailable(screen, {LastBudgets, 11, Amount}));
    Toggle(screen, {FirstBudgets, 0, Limited});
    EXPECT_FALSE(IsAvailable(screen, {FirstBudgets, 0, Amount}));
    Apply(screen);
    EXPECT_EQ(screen.written.Text(PlaceOf(item::BudgetAmounts, 0)), "500");
    EXPECT_EQ(screen.written.Text(PlaceOf(item::BudgetAmounts, 23)), "500");
}

TEST_F(PayToneTest, EightDigitsAreRefusedForTheFirstEightExtensions)
{
    auto& screen = Open<SuppliedPayTone>(202);
    for (const int row : {8, 7}) {
        EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Changed);
        Toggle(screen, {FirstBudgets, row, Limited});
        TypeInto(screen, Cell{FirstBudgets, row, Amount}, "12345678");
    }
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Invalid);
    screen.OnReactivate(103);
    ExpectMessage(text::TooFewDigits);
    Click(screen, OkButton);
    EXPECT_EQ(ShownMessages().back().code, "");
    EXPECT_EQ(FocusedCell(screen), (Cell{FirstBudgets, 7, Amount}));
    EXPECT_TRUE(screen.written.IsEmpty());
}

TEST_F(PayToneTest, Gallery)
{
    ExpectPresentable(Open<SuppliedPayTone>(), "CViewPayTone");
}

} // namespace
} // namespace qvhr::test
