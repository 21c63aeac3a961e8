#include "base/Settings.h"
#include "data/Items.h"
#include "screens/system/CDlgSysTimeService.h"
#include "screens/system/CViewSysTimeService.h"
#include "screens/system/WeekChart.h"
#include "tests/controls/support/GridInput.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>

namespace qvhr::test {
namespace {

enum { Grid = 100, Chart = 101, Manual = 1063, Automatic = 1064, CurrentService = 1066, TimeSetting = 1067 };
enum { EditorOk = 1, EditorCancel = 2, NightColour = 1084 };
enum { Sunday, Monday, Tuesday, Saturday = 6 };
enum { SetCell, HalfDayCell, TimeCell };

constexpr int Midnight = 24 * 60;

Cell CellOf(int day, int switchField, int cell = SetCell)
{
    return {Grid, day, 3 * switchField + cell};
}

void TypeTime(QWidget& editor, Cell cell, const QString& digits)
{
    auto& grid = Control<CGridControl>(editor, cell.grid);
    grid.SelectCellAndFocus(grid.GetFixedRowCount() + cell.row, grid.GetFixedColumnCount() + cell.column);
    TypeText(grid, digits);
    grid.EndEditing();
}

void PasteAt(QWidget& editor, Cell cell)
{
    auto& grid = Control<CGridControl>(editor, cell.grid);
    grid.SelectCellAndFocus(grid.GetFixedRowCount() + cell.row, grid.GetFixedColumnCount() + cell.column);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
}

class TimeServiceTest : public ScreenFixture
{
protected:
    void Edit(QWidget& screen, std::function<void(QWidget&)> edit, int button = EditorOk)
    {
        ExpectDialog<CDlgSysTimeService>([=](CDlgSysTimeService& editor) {
            edit(editor);
            Click(editor, button);
        });
        Click(screen, TimeSetting);
    }

    CViewFormBase& OpenWithOfficeHours()
    {
        Connect();
        Pbx().Program(
            {"006S/1/", "007S1/08300,06001,12001,01001/", "007S2/08300,06001,12301,01301/", "007S5/09000,03001,^,^/"});
        return Open<CViewSysTimeService>();
    }
};

TEST(WeekSchedule, AServiceLastsUntilTheNextSwitchAcrossTheEndOfTheWeek)
{
    WeekSchedule week;
    EXPECT_TRUE(PeriodsOf(week).empty());
    week[Monday][field::LunchEnd] = QTime(13, 0);
    EXPECT_TRUE(PeriodsOf(week).empty());

    week[Monday][field::NightStart] = QTime(6, 0);
    std::vector<ServicePeriod> expected;
    for (int day = Sunday; day <= Saturday; ++day)
        expected.push_back({Service::Night, day, 0, Midnight});
    EXPECT_EQ(PeriodsOf(week), expected);

    week[Monday][field::DayStart] = QTime(8, 0);
    week[Sunday][field::LunchStart] = QTime(23, 30);
    expected = {{Service::Day, Sunday, 0, Midnight},
                {Service::Day, Monday, 0, 360},
                {Service::Night, Monday, 360, 480},
                {Service::Day, Monday, 480, Midnight}};
    for (int day = Tuesday; day <= Saturday; ++day)
        expected.push_back({Service::Day, day, 0, Midnight});
    expected.insert(expected.end(), {{Service::Lunch, Sunday, 1410, Midnight}, {Service::Lunch, Monday, 0, 780}});
    EXPECT_EQ(PeriodsOf(week), expected);
}

TEST_F(TimeServiceTest, TheCurrentServiceCountsOnlyUnderManualSwitching)
{
    ExpectEdits<CViewSysTimeService>({
        {[](QWidget& screen) {
             Pick(screen, CurrentService, 2);
             Click(screen, Automatic);
             EXPECT_EQ(Control<QComboBox>(screen, CurrentService).currentIndex(), -1);
             Click(screen, Manual);
         },
         {"SN78S/3/"}},
        {[](QWidget& screen) { Click(screen, Automatic); }, {"006S/1/", "SN78S/0/"}},
        {[](QWidget& screen) { Click(screen, Manual); }, {"006S/0/", "SN78S/1/"}},
    });
}

TEST_F(TimeServiceTest, TheEditorSetsTimesInTheChosenHalfOfTheDay)
{
    auto& screen = OpenWithOfficeHours();
    Edit(
        screen, [](QWidget& editor) { Toggle(editor, CellOf(Monday, field::DayStart)); }, EditorCancel);
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);

    Edit(screen, [](QWidget& editor) {
        Pick(editor, CellOf(Monday, field::DayStart, HalfDayCell), 1);
        Pick(editor, CellOf(Monday, field::LunchStart, HalfDayCell), 0);
        Toggle(editor, CellOf(Monday, field::LunchEnd));
        EXPECT_FALSE(IsAvailable(editor, CellOf(Monday, field::LunchEnd, TimeCell)));
        Toggle(editor, CellOf(Sunday, field::NightStart));
        TypeTime(editor, CellOf(Tuesday, field::NightStart, TimeCell), "1145");
        CopyAndPaste(editor, CellOf(Tuesday, field::DayStart), CellOf(Saturday, field::DayStart));
        EXPECT_TRUE(IsAvailable(editor, CellOf(Saturday, field::DayStart, TimeCell)));
    });
    EXPECT_EQ(Apply(screen), (Commands{"007S0/^,05001,^,^/", "007S1/08301,06001,12000,^/",
                                       "007S2/08300,11451,12301,01301/", "007S6/08300,^,^,^/"}));
}

// What is sent is what was typed; an Escape leaves the cell as it was.
TEST_F(TimeServiceTest, AnHourTypedInTheOtherHalfOfTheDayChoosesThatHalf)
{
    auto& screen = OpenWithOfficeHours();
    Edit(screen, [](QWidget& editor) {
        TypeTime(editor, CellOf(Monday, field::DayStart, TimeCell), "1430");
        EXPECT_EQ(CellText(editor, CellOf(Monday, field::DayStart, HalfDayCell)), "PM");
        TypeTime(editor, CellOf(Monday, field::NightStart, TimeCell), "0015");
        EXPECT_EQ(CellText(editor, CellOf(Monday, field::NightStart, HalfDayCell)), "AM");

        // A choice of the half is kept through a later edit of the time.
        Pick(editor, CellOf(Tuesday, field::DayStart, HalfDayCell), 1);
        TypeTime(editor, CellOf(Tuesday, field::DayStart, TimeCell), "0945");

        auto& grid = Control<CGridControl>(editor, Grid);
        const Cell lunch = CellOf(Tuesday, field::LunchStart, TimeCell);
        grid.SelectCellAndFocus(grid.GetFixedRowCount() + lunch.row, grid.GetFixedColumnCount() + lunch.column);
        TypeText(grid, "1");
        PressKey(grid, Qt::Key_Escape);
        EXPECT_EQ(CellText(editor, lunch), "12:30");
    });
    EXPECT_EQ(Apply(screen), (Commands{"007S1/02301,12150,12001,01001/", "007S2/09451,06001,12301,01301/"}));
}

// In an open time cell the keys and the grid's own paste both type what is pasted, so an evening hour chooses PM.
TEST_F(TimeServiceTest, ATimePastedIntoAnOpenCellIsTakenAsTyped)
{
    auto& screen = OpenWithOfficeHours();
    Edit(screen, [](QWidget& editor) {
        auto& grid = Control<CGridControl>(editor, Grid);
        QGuiApplication::clipboard()->setText("20:15");
        const std::function<void()> pastes[] = {[&] { PressKey(grid, Qt::Key_V, Qt::ControlModifier); },
                                                [&] { grid.OnEditPaste(); }};
        const Cell cells[] = {CellOf(Monday, field::DayStart, TimeCell), CellOf(Monday, field::LunchEnd, TimeCell)};
        for (int way = 0; way < 2; ++way) {
            grid.SelectCellAndFocus(grid.GetFixedRowCount() + cells[way].row,
                                    grid.GetFixedColumnCount() + cells[way].column);
            PressKey(grid, Qt::Key_F2);
            pastes[way]();
            grid.EndEditing();
            EXPECT_EQ(CellText(editor, cells[way]), "08:15") << way;
        }
    });
    EXPECT_EQ(Apply(screen), (Commands{"007S1/08151,06001,12001,08151/"}));
}

// After a half-typed hour a whole pasted time takes its place, keeping the half of the day, and a refused one leaves
// the digit for the next key.
TEST_F(TimeServiceTest, APasteAfterAHalfTypedHourIsTakenAsTheSameKeysTyped)
{
    auto& screen = OpenWithOfficeHours();
    Edit(screen, [](QWidget& editor) {
        auto& grid = Control<CGridControl>(editor, Grid);
        struct Case {
            Cell cell;
            const char* before;
            const char* pasted;
            const char* after;
            const char* shown;
        };
        for (const Case& each : {Case{CellOf(Monday, field::NightStart, TimeCell), "0", "8:15", "", "08:15"},
                                 Case{CellOf(Monday, field::LunchEnd, TimeCell), "1", "99:99", "1", "11:00"}}) {
            grid.SelectCellAndFocus(grid.GetFixedRowCount() + each.cell.row,
                                    grid.GetFixedColumnCount() + each.cell.column);
            PressKey(grid, Qt::Key_F2);
            TypeText(grid, each.before);
            QGuiApplication::clipboard()->setText(each.pasted);
            PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            TypeText(grid, each.after);
            PressKey(grid, Qt::Key_Return);
            EXPECT_EQ(CellText(editor, each.cell), each.shown) << each.pasted;
        }
    });
    EXPECT_EQ(Apply(screen), (Commands{"007S1/08300,08151,12001,11001/"}));
}

TEST_F(TimeServiceTest, TheEditorProposesTheModelsTimesAndRefusesAMisplacedPaste)
{
    CDlgSysTimeService editor(StartOffline({.model = 12}), {});
    ExpectDialog<CDlgSysTimeService>([](CDlgSysTimeService& shown) {
        EXPECT_EQ(CellText(shown, CellOf(Monday, field::NightStart, TimeCell)), "05:30");
        Toggle(shown, CellOf(Monday, field::DayStart));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        CopyAndPaste(shown, CellOf(Monday, field::DayStart), CellOf(Tuesday, field::LunchEnd));
        EXPECT_FALSE(IsChecked(shown, CellOf(Tuesday, field::LunchEnd)));
        // The refusal says to paste again, so the copy is still there for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        PasteAt(shown, CellOf(Tuesday, field::DayStart));
        EXPECT_TRUE(IsChecked(shown, CellOf(Tuesday, field::DayStart)));
        Click(shown, EditorCancel);
    });
    ExpectMessage("01204B01");
    editor.DoModal();
}

TEST_F(TimeServiceTest, AChosenColourPaintsTheChartAndIsKeptWithoutAWrite)
{
    auto& screen = OpenWithOfficeHours();
    const QColor chosen(0x11, 0x22, 0x33);
    ExpectDialog<QColorDialog>([&](QColorDialog& dialog) {
        dialog.setCurrentColor(chosen);
        dialog.accept();
    });
    Click(screen, NightColour);
    EXPECT_FALSE(ReadSetting(setting::NightColor));
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(ReadSetting(setting::NightColor), 0x332211U);

    auto& chart = static_cast<WeekChart&>(Control(Open<CViewSysTimeService>(), Chart));
    const auto colourAt = [&](int day, int hour) {
        return chart.grab().toImage().pixelColor(chart.AreaOf(day, hour * 60, hour * 60 + 60).center());
    };
    EXPECT_EQ(colourAt(Monday, 7), chosen);
    EXPECT_EQ(colourAt(Monday, 9), QColor(252, 253, 219));
    EXPECT_EQ(colourAt(Monday, 12), QColor(249, 202, 215));
}

TEST_F(TimeServiceTest, EnterMeansOkWhichStaysAfterARefusedWrite)
{
    auto& screen = Open<CViewSysTimeService>(CurrentService);
    Pick(screen, CurrentService, 1);
    RefuseNextWrite();
    AnswerMessage();
    QTest::keyClick(screen.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(AllDialogsCame());
    EXPECT_FALSE(screen.IsClosing());

    screen.OnReactivate(0);
    QTest::keyClick(screen.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(screen.IsClosing());
}

TEST_F(TimeServiceTest, AnItemOfTheOtherModeLeadsToTheMode)
{
    auto& screen = Open<CViewSysTimeService>(TimeSetting);
    EXPECT_EQ(FocusedControl(screen), Manual);
    EXPECT_EQ(Hint(screen).left(5), "[006]");

    Click(screen, Automatic);
    screen.OnReactivate(TimeSetting);
    EXPECT_EQ(FocusedControl(screen), TimeSetting);
    screen.OnReactivate(CurrentService);
    EXPECT_EQ(FocusedControl(screen), Automatic);
}

TEST_F(TimeServiceTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysTimeService>(0x9D01, 0x9D02, [](QWidget& screen) { Click(screen, Automatic); });
}

TEST_F(TimeServiceTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysTimeService>();
}

TEST_F(TimeServiceTest, Gallery)
{
    auto& screen = OpenWithOfficeHours();
    ExpectPresentable(screen, "CViewSysTimeService");
    Edit(screen, [](QWidget& editor) { ExpectPresentable(editor, "CDlgSysTimeService"); });
    ExpectPicture<CViewSysTimeService>("CViewSysTimeService-manual");
}

} // namespace
} // namespace qvhr::test
