#include "base/CFileAccess.h"
#include "data/Items.h"
#include "screens/system/CViewSysNumberingPlan.h"
#include "tests/screens/support/NoticeListener.h"
#include "tests/screens/support/ScreenFixture.h"
#include "texts/System.h"

#include <QComboBox>
#include <QDir>

namespace qvhr::test {
namespace {

enum { Jacks = 100, SecondPlan = 101, Plan = 1063, AccessDigit = 1078 };
enum { NumberColumn, NameColumn, SecondNameColumn };

class NumberingPlanTest : public ScreenFixture
{
protected:
    void ChoosePlan(QWidget& screen, int plan, DialogResult answer = DialogResult::Yes)
    {
        ExpectMessage(text::PlanChangeWarning, answer);
        Pick(screen, Plan, plan - 1);
    }
};

void GiveNumber(QWidget& screen, int jack, const QString& number)
{
    const Cell cell{Jacks, jack - 1, NumberColumn};
    ASSERT_TRUE(Entries(screen, cell).contains(number)) << number.toStdString();
    Pick(screen, cell, Entries(screen, cell).indexOf(number));
}

// The commands that give the jacks from `firstJack` on the numbers `first` to `last`.
Commands Numbering(int firstJack, int first, int last)
{
    Commands commands;
    for (int number = first; number <= last; ++number)
        commands.push_back(QString::asprintf("009S%02d/%d/", firstJack + number - first, number).toStdString());
    return commands;
}

Commands Joined(std::initializer_list<Commands> parts)
{
    Commands all;
    for (const Commands& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(NumberingPlanTest, NoListOffersANumberThatAnotherRowHolds)
{
    auto& screen = Open<CViewSysNumberingPlan>();
    GiveNumber(screen, 3, "150");
    GiveNumber(screen, 3, "151");
    GiveNumber(screen, 1, "150");
    const QStringList offered = Entries(screen, Cell{Jacks, 2, NumberColumn});
    EXPECT_EQ(offered.first(4), (QStringList{"100", "101", "103", "109"}));
    EXPECT_FALSE(offered.contains("150"));
    EXPECT_EQ(offered.size(), 100 - 7);

    CopyAndPaste(screen, {Jacks, 0, NumberColumn}, {Jacks, 1, NumberColumn});
    EXPECT_EQ(CellText(screen, {Jacks, 1, NumberColumn}), "102");
}

TEST_F(NumberingPlanTest, OneNewNumberRenumbersTheOtherJacksUnlessItIsUndone)
{
    auto& screen = Open<CViewSysNumberingPlan>();
    GiveNumber(screen, 3, "109");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Changed);
    GiveNumber(screen, 3, "103");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);

    GiveNumber(screen, 3, "109");
    EXPECT_EQ(Apply(screen), Joined({{"009S03/109/", "009S09/100/", "009S10/103/"}, Numbering(11, 110, 123)}));
    EXPECT_EQ(Apply(screen), Commands{});
}

TEST_F(NumberingPlanTest, ANewPlanIsConfirmedAndBringsItsNumbers)
{
    auto& screen = Open<CViewSysNumberingPlan>();
    ChoosePlan(screen, 2, DialogResult::No);
    EXPECT_EQ(Control<QComboBox>(screen, Plan).currentIndex(), 0);
    EXPECT_FALSE(Control(screen, SecondPlan).isEnabled());
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);

    ChoosePlan(screen, 2);
    EXPECT_TRUE(Control(screen, SecondPlan).isEnabled());
    EXPECT_EQ(Entries(screen, Cell{Jacks, 1, NumberColumn}).first(3), (QStringList{"200", "202", "225"}));
    EXPECT_EQ(Apply(screen), Joined({{"009S00/2/"}, Numbering(1, 201, 208), {"009S09/200/"}, Numbering(10, 209, 223)}));
}

TEST_F(NumberingPlanTest, NamesAndSecondPlanEntriesAreCheckedAndSent)
{
    Connect({.model = 2});
    Pbx().Program({"009S00/2/"});
    const auto typing = [](Cell cell, QString text) { return [=](QWidget& screen) { TypeInto(screen, cell, text); }; };
    ExpectEdits<CViewSysNumberingPlan>({
        {typing({Jacks, 7, NameColumn}, "RECEPTION12"), {"604E08/RECEPTION1/"}},
        {typing({Jacks, 0, SecondNameColumn}, "DESK"), {"616E01/DESK/"}},
        {typing({SecondPlan, 9}, "9pa]1]"), {"012S9/9P[1]/"}},
        {typing({SecondPlan, 4}, "12[34"), {}, "01209903"},
        {typing({SecondPlan, 4}, "-12"), {}, "01209902"},
    });
}

TEST_F(NumberingPlanTest, AStoredEntryThatCannotBeReachedBlocksNothing)
{
    Connect();
    Pbx().Program({"012S3/1[2/"});
    auto& screen = Open<CViewSysNumberingPlan>();
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);

    ChoosePlan(screen, 3);
    ExpectMessage("01209907");
    Click(screen, OkButton);
    EXPECT_EQ(FocusedCell(screen), (Cell{SecondPlan, 3}));

    AnswerMessage(DialogResult::Yes);
    ExpectMessage("01209905");
    Click(screen, CancelButton);
    EXPECT_FALSE(screen.IsClosing());
}

TEST_F(NumberingPlanTest, EveryChangeThatOtherScreensShowIsAnnounced)
{
    auto& screen = Open<CViewSysNumberingPlan>();
    NoticeListener other(GetConsole(), {item::ExtensionNumbers, item::CoAccessDigit});
    Pick(screen, AccessDigit, 1);
    EXPECT_EQ(Apply(screen), Commands{"121S/1/"});
    EXPECT_EQ(other.TakeHeard(), std::vector{item::CoAccessDigit});

    Pick(screen, AccessDigit, 0);
    TypeInto(screen, {Jacks, 0, NameColumn}, "ANN");
    Apply(screen);
    EXPECT_EQ(other.TakeHeard(), (std::vector{item::ExtensionNumbers, item::CoAccessDigit}));
}

TEST_F(NumberingPlanTest, AnItemKeyLeadsToItsCell)
{
    auto& screen = Open<CViewSysNumberingPlan>();
    EXPECT_EQ(FocusedControl(screen), Plan);
    screen.OnReactivate(103);
    EXPECT_EQ(FocusedCell(screen), (Cell{Jacks, 0, NameColumn}));
    screen.OnReactivate(102);
    EXPECT_EQ(FocusedCell(screen), (Cell{Jacks, 0, NumberColumn}));
    screen.OnReactivate(105);
    EXPECT_EQ(FocusedControl(screen), Plan);
    EXPECT_EQ(Hint(screen).left(5), "[009]");
}

TEST_F(NumberingPlanTest, ADamagedOrUnreadablePlanFileKeepsTheScreenShut)
{
    Console& console = StartOffline();
    const QString file = console.Paths().installPath + "/DefPlanExt";
    ASSERT_EQ(SaveFileContent(file, "short"), FileResult::Ok);
    ExpectMessage("01009901");
    EXPECT_FALSE(CViewSysNumberingPlan(console).Open());

    // The shipped file stands in for a missing one, so a folder takes its place.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    ExpectMessage("01029901");
    EXPECT_FALSE(CViewSysNumberingPlan(console).Open());
}

TEST_F(NumberingPlanTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysNumberingPlan>(0x9909, 0x9910, [](QWidget& screen) { Pick(screen, AccessDigit, 1); });
}

TEST_F(NumberingPlanTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysNumberingPlan>();
}

TEST_F(NumberingPlanTest, Gallery)
{
    ExpectPicture<CViewSysNumberingPlan>("CViewSysNumberingPlan");
    ExpectPicture<CViewSysNumberingPlan>("CViewSysNumberingPlan-model1", {.model = 1});
    ExpectPicture<CViewSysNumberingPlan>("CViewSysNumberingPlan-model2", {.model = 2});
}

} // namespace
} // namespace qvhr::test
