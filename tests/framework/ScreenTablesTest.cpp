#include "framework/CScreenCustomizeTable.h"
#include "framework/FormUtilities.h"
#include "framework/ScreenCatalog.h"
#include "framework/ScreenLayoutFile.h"
#include "framework/ScreenTable.h"
#include "framework/ScreenTitles.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using enum ScreenNumber;
using testing::HasSubstr;

class ScreenTablesTest : public ConsoleFixture
{
protected:
    QString CustomizeFile() { return GetConsole().Paths().installPath + "/USER/ScreenCustomize.ini"; }
    QString LayoutFile() { return GetConsole().Paths().installPath + "/ScreenInfo.ini"; }
};

TEST_F(ScreenTablesTest, EveryScreenHasItsTitlesItsIconAndAnEntryInTheShippedFile)
{
    const QByteArray shipped = ReadWholeFile(CustomizeFile());
    const auto expectComplete = [&](auto node, const QIcon& icon) {
        const int number = CustomizeItem(node).number;
        SCOPED_TRACE(number);
        const QString caption = GetConsole().GetText(TitleOf(node, TitleUse::Caption));
        for (const TitleUse use : {TitleUse::Menu, TitleUse::Customize, TitleUse::Print}) {
            if (TitleOf(node, use) != TextId::None) {
                EXPECT_EQ(GetConsole().GetText(TitleOf(node, use)), caption);
            }
        }
        EXPECT_TRUE(GetConsole().Texts().HasText(TitleOf(node, TitleUse::Navigation)));
        EXPECT_TRUE(GetConsole().Texts().HasText(TitleOf(node, TitleUse::Document)));
        EXPECT_FALSE(icon.pixmap(16).isNull());
        EXPECT_TRUE(shipped.contains("0,1," + QByteArray::number(number) + '\n'));
    };
    for (const ScreenGroup group : AllScreenGroups())
        expectComplete(group, GroupIcon(group));
    for (const ScreenNumber screen : AllScreens())
        expectComplete(screen, ScreenIcon(screen));
}

TEST_F(ScreenTablesTest, TitlesCloseTheGapsOfTheGroupsThatAPbxLacks)
{
    const struct {
        ConsoleSetup setup;
        ScreenNumber screen;
        const char* caption;
        const char* tab;
    } cases[] = {
        {{}, SysDetail, "1.System - 11.Detail", "1.11 System Detail"},
        {{}, CIDMain, "11.Caller ID - 1.Main", "11.1 Caller ID Main"},
        {{.pbxType = PbxType::Larger}, CIDMain, "10.Caller ID - 1.Main", "10.1 Caller ID Main"},
        {{.model = 1}, CIDMain, "9.Caller ID - 1.Main", "9.1 Caller ID Main"},
        {{.model = 1}, COLocalCarrier, "3.CO Line - 4.Local Carrier", "3.4 Local Carrier"},
        {{.model = 1}, DISASettings, "6.DISA - 2.Settings", "6.2 DISA Settings"},
        {{.model = 1}, BVOthers, "8.Voice Message - 2.Others", "8.2 Voice Message Others"},
    };
    for (const auto& row : cases) {
        const Console& console = Start(row.setup);
        EXPECT_EQ(FormatProgramTitle(console, row.screen), row.caption);
        EXPECT_EQ(FormatProgramNumber(console, row.screen), row.tab);
    }
}

TEST(ScreenCatalogTest, HoldsTheItemsOfTheModelAndType)
{
    const std::pair<ModelCode, std::size_t> sizes[] = {{0, 265},  {1, 219},  {2, 267}, {3, 268},
                                                       {13, 274}, {14, 237}, {21, 267}};
    for (const auto& [model, size] : sizes) {
        EXPECT_EQ(ExportCatalog({model, PbxType::Base}).size(), size) << model;
        EXPECT_EQ(ExportCatalog({model, PbxType::Larger}).size(), size - 9) << model;
    }
    EXPECT_FALSE(FindCatalogEntry({.model = 14}, ExtDSS, 1016));
    EXPECT_EQ(FindCatalogEntry({}, SysDateTime, 1025).value().title, TextId{12902});
    // This item stands twice, and behind the gap in the titles.
    EXPECT_EQ(FindCatalogEntry({}, ExtFlexible, 102).value().label, TextId{13483});
    EXPECT_EQ(FindCatalogEntry({}, ExtFlexible, 102).value().title, TextId{13181});
}

TEST_F(ScreenTablesTest, EveryCatalogueEntryHasAPairOfTextsOfItsOwn)
{
    const TextTable& texts = GetConsole().Texts();
    QSet<QString> pairs;
    for (ModelCode model = 0; model < ModelCount; ++model) {
        for (const ScreenCatalogEntry& entry : ExportCatalog({model})) {
            ASSERT_TRUE(texts.HasText(entry.label) && texts.HasText(entry.title)) << static_cast<int>(entry.label);
            pairs << texts.GetText(entry.label) + texts.GetText(entry.title);
        }
    }
    EXPECT_EQ(pairs.size(), 284);
}

TEST_F(ScreenTablesTest, TheFileRestrictsTheUserButNeverLiftsWhatThePbxLacks)
{
    WriteWholeFile(CustomizeFile(), "0,0,1102\r\n\r\n0,1,1102\r\n0,0,1500\r\n1,0,4102\r\n0,1,2000\r\n");
    const CScreenCustomizeTable& user = Start({.pbxType = PbxType::Larger, .level = Level::User}).Customization();
    EXPECT_FALSE(user.IsScreenShown(SysMain)) << "the first entry decides";
    EXPECT_FALSE(user.IsScreenListed(TRSClass)) << "its group is hidden";
    EXPECT_FALSE(user.IsScreenShown(ToolItem::QuickSetup));
    EXPECT_FALSE(user.IsScreenShown(ScreenGroup::VoiceMessage));
    EXPECT_TRUE(user.IsScreenShown(SysTimers)) << "it has no entry";

    const CScreenCustomizeTable& installer = Start().Customization();
    EXPECT_TRUE(installer.IsScreenShown(SysMain));
    EXPECT_FALSE(installer.IsScreenShown(SysMain, true));
}

TEST_F(ScreenTablesTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    const QByteArray before = ReadWholeFile(CustomizeFile());
    CScreenCustomizeTable& table = GetConsole().Customization();
    table.SetItemShown(SysMain, false);
    {
        const FileSizeLimit limit(100);
        EXPECT_EQ(table.SaveCustomizeTable(), FileResult::TooLarge);
    }
    EXPECT_EQ(ReadWholeFile(CustomizeFile()), before);
    EXPECT_EQ(table.SaveCustomizeTable(), FileResult::Ok);
    EXPECT_EQ(ReadWholeFile(CustomizeFile()), QByteArray(before).replace("0,1,1102", "0,0,1102"));
}

TEST_F(ScreenTablesTest, LayoutsAreKeptInTheirFileFormat)
{
    ScreenLayoutFile& layout = GetConsole().Layout();
    const WindowPlacement placement{ShowState::Normal, {10, 20, 800, 600}};
    const GridColumns columns{{80, 120, 60}, std::pair(2, 0)};
    layout.SaveWindowPlacement(FrameWindow::MainFrame, placement);
    layout.SaveGridColumnWidths(SysNumberingPlan, 100, columns);
    layout.SaveGridColumnWidths(SysNumberingPlan, 7, {{50}});

    const std::string file = ReadWholeFile(LayoutFile()).toStdString();
    EXPECT_THAT(file, HasSubstr("[ID_MAIN_FRAME]\nScreenInfo=1,-1,-1,-1,-1,10,20,810,620\n"));
    EXPECT_THAT(file, HasSubstr("[ID_VIEW_SYS_NUMBERING]\nGridInfo100=3,80,120,60,2,0\nGridInfo07=1,50\n"));
    EXPECT_EQ(layout.LoadWindowPlacement(FrameWindow::MainFrame), placement);
    EXPECT_EQ(layout.LoadGridColumnWidths(SysNumberingPlan, 100), columns);
    EXPECT_EQ(layout.LoadGridColumnWidths(SysNumberingPlan, 7), GridColumns{{50}});
}

TEST_F(ScreenTablesTest, ADamagedLayoutReadsAsNone)
{
    WriteWholeFile(LayoutFile(), "[ID_VIEW_UCD]\nScreenInfo=1,x,,-1\nGridInfo01=2000000000,5\nGridInfo02=-3,5\n");
    const ScreenLayoutFile& layout = GetConsole().Layout();
    EXPECT_FALSE(layout.LoadWindowPlacement(UCD).normal.isValid());
    for (const int grid : {1, 2, 3})
        EXPECT_EQ(layout.LoadGridColumnWidths(UCD, grid), GridColumns{});
}

// The frame is the desktop's, around the window's own rectangle: a title bar above, thin edges on the other sides.
TEST_F(ScreenTablesTest, AWindowComesBackWithItsTitleBarAndFrameInTheRoom)
{
    const QRect room(0, 0, 1280, 900);
    const QMargins frame(1, 20, 1, 5);
    for (const auto& [left, kept] : {
             std::pair{QRect(100, 0, 1024, 740), QRect(100, 20, 1024, 740)},   // title bar above the top
             std::pair{QRect(100, 20, 1024, 740), QRect(100, 20, 1024, 740)},  // just inside
             std::pair{QRect(-300, 500, 1024, 740), QRect(1, 155, 1024, 740)}, // past the left and the bottom
             std::pair{QRect(900, -50, 1024, 740), QRect(255, 20, 1024, 740)}, // past the right and the top
             std::pair{QRect(50, 50, 2000, 1000), QRect(1, 20, 1278, 875)},    // larger than the room
         }) {
        EXPECT_EQ(KeptInside(left, room, frame), kept) << left.x() << ',' << left.y();
        EXPECT_TRUE(room.contains(KeptInside(left, room, frame) + frame));
    }
    // A window whose frame is drawn inside it, as a screen's in the main window, needs no margins.
    EXPECT_EQ(KeptInside({-10, 880, 300, 200}, room), QRect(0, 700, 300, 200));
}

} // namespace
} // namespace qvhr::test
