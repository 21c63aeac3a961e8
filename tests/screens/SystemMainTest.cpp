#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "screens/system/CViewSysMain.h"
#include "tests/screens/support/NoticeListener.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QLineEdit>
#include <QRadioButton>

namespace qvhr::test {
namespace {

using SystemMainTest = ScreenFixture;

enum {
    ClockFormat = 1025,
    Music = 1026,
    Password = 1028,
    Disabled = 1029,
    Dtmf = 1030,
    Apt = 1031,
    Jack07 = 1032,
    Jack08 = 1033,
    AptPort = 1036,
    Operator = 1040,
    TimeAdjustment = 1048,
};

auto ChoosingAptPort(int port)
{
    return [port](QWidget& screen) {
        Click(screen, Apt);
        Pick(screen, AptPort, port);
    };
}

TEST_F(SystemMainTest, EachControlProgramsItsOwnItem)
{
    ExpectEdits<CViewSysMain>({
        {[](QWidget& screen) { Pick(screen, Operator, 8); }, {"008S/08/"}},
        {[](QWidget& screen) { Pick(screen, ClockFormat, 1); }, {"010S/1/"}},
        {[](QWidget& screen) { Pick(screen, Music, 2); }, {"111S/2/"}},
        {[](QWidget& screen) { Click(screen, TimeAdjustment); }, {"152S/1/"}},
        {[](QWidget& screen) { TypeInto(screen, Password, "123"); }, {}, "01209801"},
        {[](QWidget& screen) { TypeInto(screen, Password, "12x345678"); }, {"002S/1234567/"}},
    });
}

TEST_F(SystemMainTest, TheVoiceMailModeDecidesThePortsAndTheirGroup)
{
    ExpectEdits<CViewSysMain>({
        {ChoosingAptPort(0), {}},
        {[](QWidget& screen) {
             Click(screen, Dtmf);
             Click(screen, Jack08);
         },
         {"103S/1/", "102E04/1/"}},
        {ChoosingAptPort(1), {"103S/0/", "130S/0/", "130S/1/", "102E03/1/", "102E04/0/"}},
        {ChoosingAptPort(2),
         {"130S/0/", "130S/2/", "102E04/1/", "600E03/8/", "600E04/8/", "100S/0000_0001/", "101S/0000_0001/"}},
        {[](QWidget& screen) { Click(screen, Disabled); },
         {"130S/0/", "102E03/0/", "102E04/0/", "600E03/1/", "600E04/1/", "100S/0000_0000/", "101S/0000_0000/"}},
    });
}

TEST_F(SystemMainTest, OnlyAClickChangesTheModeAndAptWithoutAPortFallsBack)
{
    auto& screen = Open<CViewSysMain>();
    Control(screen, Dtmf).setFocus();
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
    EXPECT_FALSE(Control(screen, Jack07).isEnabled());

    Click(screen, Apt);
    EXPECT_TRUE(Control(screen, AptPort).isEnabled());
    Apply(screen);
    EXPECT_TRUE(Control<QRadioButton>(screen, Disabled).isChecked());
    EXPECT_FALSE(Control(screen, AptPort).isEnabled());
}

TEST_F(SystemMainTest, OtherScreensKeepTheirWritesAndHearOfItsOwn)
{
    auto& screen = Open<CViewSysMain>();
    NoticeListener other(GetConsole(), {item::VoiceMailAptPort, item::Operator}, {item::ExtensionGroup});
    ItemSet elsewhere{item::DataLineSecurity};
    elsewhere.SetNumber(PlaceOf(item::DataLineSecurity, 4), 1);
    ASSERT_EQ(GetConsole().Data().SetData(elsewhere), DataResult::Done);
    SentCommands();

    ChoosingAptPort(1)(screen);
    EXPECT_EQ(Apply(screen), (Commands{"130S/0/", "130S/1/", "102E03/1/"}));
    EXPECT_TRUE(other.TakeHeard().empty());

    Pick(screen, AptPort, 2);
    Pick(screen, Operator, 0);
    Apply(screen);
    EXPECT_EQ(other.TakeHeard(), (std::vector{item::VoiceMailAptPort, item::Operator}));
    EXPECT_EQ(other.Record().Number(PlaceOf(item::ExtensionGroup, 3)), 8);
}

TEST_F(SystemMainTest, AMusicSourceOfAnotherModelBecomesTheCommonOne)
{
    for (const auto& [model, stored, sent] : {std::tuple{1, "111S/0/", Commands{"111S/1/"}},
                                              {1, "111S/2/", Commands{}},
                                              {5, "111S/2/", Commands{"111S/1/"}}}) {
        Connect({.model = model});
        Pbx().Program({stored});
        auto& screen = Open<CViewSysMain>();
        EXPECT_EQ(Entries(screen, Music).size(), 2);
        EXPECT_EQ(Apply(screen), sent) << model << ' ' << stored;
    }
}

TEST_F(SystemMainTest, AVoiceMailItemLeadsToItsControlOrToTheMode)
{
    auto& screen = Open<CViewSysMain>(AptPort);
    EXPECT_EQ(FocusedControl(screen), Disabled);
    EXPECT_TRUE(Hint(screen).startsWith("[103]") && Hint(screen).contains(" / [130]"));

    for (const auto& [mode, key, focused, hint] : {std::tuple{Dtmf, Disabled, Dtmf, "[103]"},
                                                   {Dtmf, Jack07, Jack07, "[102]"},
                                                   {Apt, Jack07, Apt, "[130]"},
                                                   {Apt, AptPort, AptPort, "[130]"}}) {
        Click(screen, mode);
        screen.OnReactivate(key);
        EXPECT_EQ(FocusedControl(screen), focused);
        EXPECT_EQ(Hint(screen).left(5), hint);
    }
}

TEST_F(SystemMainTest, ThePasswordShowsOnlyWhileItIsEditedAndAShortOneKeepsTheScreen)
{
    auto& screen = Open<CViewSysMain>();
    auto& password = Control<QLineEdit>(screen, Password);
    EXPECT_EQ(FocusedControl(screen), Password);
    EXPECT_FALSE(password.displayText().contains("5907"));
    TypeInto(screen, Password, "47");
    EXPECT_EQ(password.displayText(), "47");

    Control(screen, Operator).setFocus();
    ExpectMessage("01209803");
    Click(screen, OkButton);
    EXPECT_EQ(FocusedControl(screen), Password);
    AnswerMessage(DialogResult::Yes);
    ExpectMessage("01209802");
    Click(screen, CancelButton);
    EXPECT_FALSE(screen.IsClosing());
}

TEST_F(SystemMainTest, ARefusedWriteKeepsTheScreenAndLeavesNoSideEffects)
{
    auto& screen = Open<CViewSysMain>();
    ChoosingAptPort(2)(screen);
    RefuseNextWrite();
    AnswerMessage();
    Click(screen, OkButton);
    EXPECT_FALSE(screen.IsClosing());
    Click(screen, Disabled);
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(SystemMainTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysMain>(0x9804, 0x9805, [](QWidget& screen) { Pick(screen, Operator, 2); });
}

TEST_F(SystemMainTest, NothingIsWrittenWhenTheSharedItemsCannotBeReadAgain)
{
    auto& screen = Open<CViewSysMain>();
    Pick(screen, Operator, 2);
    GetConsole().Data().ResetItems();
    CutLineAtNextRequest();
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(ReportedErrors(), (std::vector<ErrorPair>{{175, 0x9806}}));
}

TEST_F(SystemMainTest, AnUnchangedApplyReadsTheSharedItemsAgainToo)
{
    auto& screen = Open<CViewSysMain>();
    GetConsole().Data().ResetItems();
    CutLineAtNextRequest();
    EXPECT_EQ(Apply(screen), Commands{});
    EXPECT_EQ(ReportedErrors(), (std::vector<ErrorPair>{{175, 0x9806}}));
}

TEST_F(SystemMainTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysMain>();
}

TEST_F(SystemMainTest, Gallery)
{
    ExpectPicture<CViewSysMain>("CViewSysMain");
    ExpectPicture<CViewSysMain>("CViewSysMain-model14", {.model = 14});
}

} // namespace
} // namespace qvhr::test
