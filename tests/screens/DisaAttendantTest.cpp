#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "screens/feature/AttendantTreeView.h"
#include "screens/feature/CDlgDISAAutoAttendant.h"
#include "screens/feature/CViewDISAAutoAttendant.h"
#include "tests/screens/support/ScreenFixture.h"
#include "texts/Disa.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

enum ScreenControl { WaitTime = 1082, Edit = 1083, Clear = 1084, WithoutAa = 1085, WithAa = 1160, Table = 1163 };
enum DialogControl { Jacks = 1082, Groups = 1083, ToExtension = 1085, ToGroup = 1164, ToMenu = 1165, ToNothing = 1166 };

AttendantTreeView& Tree(const QWidget& screen)
{
    return dynamic_cast<AttendantTreeView&>(Control(screen, Table));
}

QString TextAt(const QWidget& screen, const AAPath& path)
{
    Tree(screen).Select(path);
    return Tree(screen).currentItem()->text(0);
}

class DisaAttendantTest : public ScreenFixture
{
protected:
    // Digit 2 opens a menu, whose digit 5 opens another. CO line 1 is in DISA mode.
    void ConnectWithMenus()
    {
        Connect();
        Pbx().Program({"500S/1/", "414C1/2,1/", "604E03/Desk/", "501S0/1,03/", "501S1/2,04/", "501S2/3,07,1/",
                       "542S1/1,02/", "542S5/3,00,0/", "542S59/2,08/"});
    }

    void Choose(QWidget& screen, const AAPath& path, int kind, std::optional<int> listIndex = {})
    {
        ExpectChoice(kind, listIndex);
        Tree(screen).Select(path);
        Click(screen, Edit);
    }

    void ExpectChoice(int kind, std::optional<int> listIndex = {})
    {
        ExpectDialog<CDlgDISAAutoAttendant>([=](QWidget& dialog) {
            Click(dialog, kind);
            if (listIndex)
                Pick(dialog, kind == ToExtension ? Jacks : Groups, *listIndex);
            Click(dialog, 1);
        });
    }
};

TEST(AttendantTree, AMenuTakesItsEntriesAlongAndGetsItsOwnStateBack)
{
    const ItemSet empty = AttendantMenuItems();
    ItemSet saved = empty;
    AssignEntry(saved, empty, {2}, AAKind::Menu, 7);
    saved.SetNumber(PlaceOf(item::AttendantMenu, 2, field::MenuState), 1);
    AssignEntry(saved, empty, {2, 5}, AAKind::Menu, 0);
    AssignEntry(saved, empty, {2, 5, 9}, AAKind::Group, 8);

    ItemSet items = saved;
    AssignEntry(items, saved, {2}, AAKind::Menu, 0);
    EXPECT_EQ(items, saved);

    AssignEntry(items, saved, {2}, AAKind::Extension, 3);
    EXPECT_EQ(EntryAt(items, {2}), (AAEntry{AAKind::Extension, 3, 0}));
    EXPECT_EQ(items.Bytes(item::AttendantSubMenus + 2), empty.Bytes(item::AttendantSubMenus + 2));

    AssignEntry(items, saved, {2}, AAKind::Menu, 3);
    EXPECT_EQ(EntryAt(items, {2}), (AAEntry{AAKind::Menu, 7, 1}));
    EXPECT_EQ(EntryAt(items, {2, 5}), AAEntry{});
}

// Digit 4 opens a menu, whose digit 1 opens one in which 2 dials group 5.
ItemSet MenusUnderFour()
{
    const ItemSet empty = AttendantMenuItems();
    ItemSet items = empty;
    AssignEntry(items, empty, {4}, AAKind::Menu, 0);
    AssignEntry(items, empty, {4, 1}, AAKind::Menu, 0);
    AssignEntry(items, empty, {4, 1, 2}, AAKind::Group, 5);
    return items;
}

TEST(AttendantTree, ANewMenuEmptiesOnlyItsOwnTenEntries)
{
    const ItemSet empty = AttendantMenuItems();
    ItemSet items = MenusUnderFour();
    // The menu at 4 goes, but the PBX left its deeper entries in place.
    items.SetNumber(PlaceOf(item::AttendantMenu, 4, field::Mode), 0);
    items.SetNumber(PlaceOf(item::AttendantSubMenus + 4, 1, field::Mode), 1);

    AssignEntry(items, empty, {4}, AAKind::Menu, 0);
    EXPECT_EQ(EntryAt(items, {4, 1}), AAEntry{});
    EXPECT_EQ(EntryAt(items, {4, 1, 2}), (AAEntry{AAKind::Group, 5, 0}));
}

TEST(AttendantTree, AMenuThatGoesClearsOnlyWhatCanBeDialledThroughIt)
{
    const ItemSet empty = AttendantMenuItems();
    ItemSet items = MenusUnderFour();
    // Left by the PBX below an entry that opens no menu.
    items.SetNumber(PlaceOf(item::AttendantSubMenus + 4, SubMenuRecord(3, 6), field::Mode), 1);

    AssignEntry(items, empty, {4}, AAKind::Extension, 2);
    EXPECT_EQ(EntryAt(items, {4, 1}), AAEntry{});
    EXPECT_EQ(EntryAt(items, {4, 1, 2}), AAEntry{});
    EXPECT_EQ(EntryAt(items, {4, 3, 6}), (AAEntry{AAKind::Extension, 0, 0}));
}

TEST_F(DisaAttendantTest, EditsOnEveryLevelSendTheirCommands)
{
    ConnectWithMenus();
    ExpectEdits<CViewDISAAutoAttendant>({
        {Picking(WaitTime, 4), {"517S/4/"}},
        {[this](QWidget& screen) { Choose(screen, {9}, ToExtension, 7); }, {"501S9/1,08/"}},
        {[this](QWidget& screen) {
             Choose(screen, {2, 0}, ToGroup, 1);
         },
         {"542S0/2,02/"}},
        {[this](QWidget& screen) {
             Choose(screen, {2, 5, 9}, ToNothing);
         },
         {"542S59/0/"}},
        {[this](QWidget& screen) {
             Choose(screen, {0}, ToMenu);
             Choose(screen, {0, 4}, ToMenu);
             Choose(screen, {0, 4, 6}, ToExtension, 0);
         },
         {"501S0/3,03,0/", "540S4/3,00,0/", "540S46/1,01/"}},
        {[this](QWidget& screen) { Choose(screen, {2}, ToMenu); }, {}},
        {[](QWidget& screen) {
             Tree(screen).Select({1});
             Click(screen, Clear);
         },
         {"501S1/0/"}},
        {Clicking(WithoutAa), {"500S/0/"}},
    });
}

TEST_F(DisaAttendantTest, AMenuGoesOnlyAfterYes)
{
    ConnectWithMenus();
    auto& screen = Open<CViewDISAAutoAttendant>();
    Tree(screen).Select({2});
    ExpectChoice(ToExtension);
    ExpectMessage(text::AttendantDropMenuFirst, DialogResult::No);
    Tree(screen).setFocus();
    QTest::keyClick(&Tree(screen), Qt::Key_Return);
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);

    ExpectMessage(text::AttendantDropMenuFirst, DialogResult::Yes);
    Click(screen, Clear);
    EXPECT_EQ(Tree(screen).currentItem()->childCount(), 0);
    EXPECT_THAT(Apply(screen), ElementsAre("501S2/0/", "542S1/0/", "542S5/0/"));
}

TEST_F(DisaAttendantTest, ValuesThatTheListsLackAreShownAndKept)
{
    ConnectWithMenus();
    Pbx().Program({"517S/7/", "501S7/1,12/", "501S8/1,99/", "501S9/2,11/"});
    auto& screen = Open<CViewDISAAutoAttendant>();
    EXPECT_EQ(TextAt(screen, {8}), "8[Jack 99]");
    EXPECT_EQ(TextAt(screen, {9}), "9[Group 11]");
    Choose(screen, {7}, ToExtension);
    Choose(screen, {8}, ToExtension);
    Choose(screen, {9}, ToGroup);
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
    Pick(screen, WaitTime, 0);
    EXPECT_EQ(Apply(screen), Commands{"517S/0/"});
}

TEST_F(DisaAttendantTest, WithoutADisaLineItWarnsWritesAndOpensTheLineModes)
{
    Console& console = Connect();
    Pbx().Program({"414C4/2,1/"});
    auto& screen = Open<CViewDISAAutoAttendant>();
    const QSignalSpy requested(&console.Screens(), &CScreenManager::ScreenRequested);
    EXPECT_FALSE(Control(screen, Table).isEnabled());
    Click(screen, WithAa);
    ExpectMessage(text::AttendantNoLineFirst);
    EXPECT_FALSE(screen.OnExternalOkApply(Commit::Apply));
    EXPECT_EQ(SentCommands(), Commands{"500S/1/"});
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].value<ScreenNumber>(), ScreenNumber::CoLineMode);

    ItemSet modes{item::CoModeLunch};
    ASSERT_EQ(console.Data().GetData(modes), DataResult::Done);
    modes.SetNumber(PlaceOf(item::CoModeLunch, 2, field::Mode), 2);
    ASSERT_EQ(console.Data().SetData(modes), DataResult::Done);
    screen.OnDataItemChanged(item::CoModeDay);
    Pick(screen, WaitTime, 2);
    EXPECT_TRUE(screen.OnExternalOkApply(Commit::Apply));
}

TEST_F(DisaAttendantTest, TheWarningDoesNotOpenAScreenThatIsHiddenFromTheUser)
{
    Console& console = StartOffline({.level = Level::User});
    console.Customization().SetItemShown(ScreenNumber::CoLineMode, false);
    auto& screen = Open<CViewDISAAutoAttendant>();
    const QSignalSpy requested(&console.Screens(), &CScreenManager::ScreenRequested);
    Click(screen, WithAa);
    ExpectMessage(text::AttendantNoLineFirst);
    Click(screen, OkButton);
    EXPECT_TRUE(screen.IsClosing());
    EXPECT_TRUE(requested.isEmpty());
}

TEST_F(DisaAttendantTest, AJumpGoesToTheDeepestMenuOfItsDigit)
{
    ConnectWithMenus();
    Pbx().Program({"501S4/3,00,0/"});
    auto& screen = Open<CViewDISAAutoAttendant>();
    EXPECT_EQ(FocusedControl(screen), WithAa);
    const std::vector<std::tuple<int, AAPath, std::string>> jumps{
        {3, {2, 5, 0}, "[542]"}, {5, {4, 0}, "[544]"}, {10, {9}, "[501]"}, {Table, {0}, "[501]"}};
    for (const auto& [key, path, program] : jumps) {
        screen.OnReactivate(key);
        EXPECT_EQ(FocusedControl(screen), Table);
        EXPECT_EQ(Tree(screen).SelectedPath(), path);
        EXPECT_THAT(Hint(screen).toStdString(), StartsWith(program));
    }
    Click(screen, WithoutAa);
    screen.OnReactivate(3);
    EXPECT_EQ(FocusedControl(screen), WithoutAa);
    EXPECT_THAT(Hint(screen).toStdString(), StartsWith("[500]"));
}

// The menus under a first digit are a program of their own, whichever way the tree or its entry is reached.
TEST_F(DisaAttendantTest, TheTreeShowsTheHintOfTheProgramOfItsEntry)
{
    ConnectWithMenus();
    auto& screen = Open<CViewDISAAutoAttendant>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.window()));
    AttendantTreeView& tree = Tree(screen);
    tree.Select({2, 9});
    Control(screen, WaitTime).setFocus();
    ASSERT_THAT(Hint(screen).toStdString(), StartsWith("[517]"));

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.currentItem()).center());
    EXPECT_EQ(FocusedControl(screen), Table);
    EXPECT_THAT(Hint(screen).toStdString(), StartsWith("[542]"));
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(tree.SelectedPath(), AAPath{3});
    EXPECT_THAT(Hint(screen).toStdString(), StartsWith("[501]"));
}

TEST_F(DisaAttendantTest, OpensUnchangedEverywhereAndReportsALostLine)
{
    ExpectOpensUnchangedEverywhere<CViewDISAAutoAttendant>();
    ExpectStepCodes<CViewDISAAutoAttendant>(0x8501, 0x8502, [](QWidget& screen) {
        Click(screen, WithAa);
        Pick(screen, WaitTime, 3);
        Click(screen, WithoutAa);
    });
}

TEST_F(DisaAttendantTest, Gallery)
{
    ConnectWithMenus();
    auto& screen = Open<CViewDISAAutoAttendant>();
    EXPECT_THAT(TextAt(screen, {0}).toStdString(), StartsWith("0[Desk (Ext. "));
    EXPECT_EQ(TextAt(screen, {2, 5, 9}), "9[Group 8]");
    ExpectPresentable(screen, "CViewDISAAutoAttendant");

    for (const AAPath& path : {AAPath{2, 5}, AAPath{2, 5, 9}}) {
        const bool lastLevel = path.size() == AttendantLevels;
        ExpectDialog<CDlgDISAAutoAttendant>([&](QWidget& dialog) {
            EXPECT_NE(Control(dialog, ToMenu).isEnabled(), lastLevel);
            EXPECT_EQ(Control<QLabel>(dialog, 1169).text(), lastLevel ? "" : "[PROGRAM] 9 5 2 5 *");
            ExpectPresentable(dialog, lastLevel ? "CDlgDISAAutoAttendant-level3" : "CDlgDISAAutoAttendant");
            Click(dialog, ToNothing);
            Click(dialog, 2);
        });
        Tree(screen).Select(path);
        Click(screen, Edit);
    }
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

} // namespace
} // namespace qvhr::test
