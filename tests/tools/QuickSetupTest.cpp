#include "base/CFileAccess.h"
#include "base/Settings.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/CScreenRegistry.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/support/Presentable.h"
#include "texts/Wizard.h"
#include "tools/wizard/CDlgQuickSetup1.h"
#include "tools/wizard/CDlgQuickSetup1_CountryCodeSet.h"
#include "tools/wizard/CDlgQuickSetup2.h"
#include "tools/wizard/CDlgQuickSetup3.h"
#include "tools/wizard/CDlgQuickSetup4.h"
#include "tools/wizard/CDlgQuickSetup5.h"
#include "tools/wizard/CQuickSetupDriver.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

using Page1 = CDlgQuickSetup1;
using CountryPage = CDlgQuickSetup1_CountryCodeSet;
using Page2 = CDlgQuickSetup2;
using Page3 = CDlgQuickSetup3;
using Page4 = CDlgQuickSetup4;
using Page5 = CDlgQuickSetup5;
using Work = std::function<void(QWidget&)>;

constexpr int Back = 1083, Next = 1084, Cancel = 1287, Set = 1007, Finish = 1046;
constexpr int Initialise = 1009, ChangePlan = 1013, OperatorList = 1015, DigitList = 1017, PlanList = 1019;
constexpr int ChangeExtensions = 1021, Password = 1042, PasswordAgain = 1044;

Cell NumberOf(int jack)
{
    return {100, jack - 1, 0};
}

Cell NameOf(int jack)
{
    return {100, jack - 1, 1};
}

Work Clicking(int control)
{
    return [control](QWidget& page) { Click(page, control); };
}

void EnterPassword(QWidget& page, const QString& password, const QString& again)
{
    TypeInto(page, Password, password);
    TypeInto(page, PasswordAgain, again);
}

class QuickSetupTest : public ConnectedFixture
{
protected:
    template <class Page>
    void On(const Work& work = {}, int button = Next)
    {
        ExpectDialog<Page>([=](Page& page) {
            if (work)
                work(page);
            Click(page, button);
        });
    }

    void FinishWith(const QString& password = "1234")
    {
        On<Page5>([=](QWidget& page) { EnterPassword(page, password, password); }, Finish);
    }

    void AcceptFromPage2()
    {
        On<Page2>();
        On<Page3>();
        On<Page4>();
        FinishWith();
    }

    QuickSetupResult Run(bool fromMenu = true)
    {
        CQuickSetupDriver driver(GetConsole());
        driver.SetStartedFromMenu(fromMenu);
        const QuickSetupResult result = driver.Run();
        m_error = driver.GetLastError();
        return result;
    }

    std::vector<std::string> RunToSuccess()
    {
        ExpectMessage(text::QuickSetupDone);
        EXPECT_EQ(Run(), QuickSetupResult::Written);
        EXPECT_EQ(GetConsole().GetWorkState(), WorkState::Connected);
        return SentCommands();
    }

    void ConnectToNewPbx(ModelCode console, ModelCode pbx)
    {
        Start({.model = console});
        Pbx().Configure([pbx](PbxSettings& settings) {
            settings.model = static_cast<std::uint8_t>(pbx);
            settings.mode = PbxMode::FirstStart;
        });
        Connect();
    }

    ErrorPair m_error;
};

TEST_F(QuickSetupTest, WritesWhatThePagesHaveCollected)
{
    ConnectToNewPbx(0, 0);
    On<Page1>([](QWidget& page) { EXPECT_FALSE(Control(page, Back).isEnabled()); });
    On<Page2>([](QWidget& page) {
        Pick(page, OperatorList, 3);
        Pick(page, DigitList, 1);
        Pick(page, PlanList, 1);
    });
    On<Page3>([](QWidget& page) {
        QStringList offered = Entries(page, NumberOf(2));
        EXPECT_EQ(offered.size(), 17);
        EXPECT_EQ(offered.first(), "209");
        EXPECT_EQ(offered.last(), "202");
        Pick(page, NumberOf(2), 1);
        offered = Entries(page, NumberOf(1));
        EXPECT_FALSE(offered.contains("210"));
        EXPECT_THAT(offered.last(2), ElementsAre("202", "201"));
        TypeInto(page, NameOf(2), "Front office");
    });
    On<Page4>([](QWidget& page) {
        EXPECT_THAT(Entries(page, 1023).first(3),
                    ElementsAre("All extensions", "Jack 01: Ext. 201", "Jack 02: Front offi (Ext. 210)"));
        Pick(page, 1023, 2);
        Pick(page, 1027, 5);
        Click(page, 1061);
    });
    On<Page5>(
        [](QWidget& page) {
            Control<QDateEdit>(page, 1039).setDate({2031, 8, 3});
            Control<QTimeEdit>(page, 1040).setTime({12, 45});
            Pick(page, 1082, 1);
            EnterPassword(page, "12x345678", "1234567");
        },
        Finish);

    const std::vector<std::string> sent = RunToSuccess();
    EXPECT_EQ(sent.at(0), "999A//");
    // Jack 10 had the number that jack 02 took, and gets the one that it gave up.
    EXPECT_THAT(sent, IsSupersetOf({"008S/03/", "121S/1/", "009S00/2/", "009S01/201/", "009S02/210/", "009S10/202/",
                                    "009S24/224/", "414C1/1,02/", "416C1/1,02/", "414C2/0/", "415C3/0/",
                                    "408C2/1111_1111,0000_0000,0000_0000/", "410C3/1111_1111,1111_1111,1111_1111/",
                                    "000S/3108030,12451/", "002S/1234567/"}));
    EXPECT_THAT(Pbx().Values("604E02"), testing::HasSubstr("Front offi"));
}

TEST_F(QuickSetupTest, WithEveryBoxClearOnlyClockAndPasswordAreWritten)
{
    Connect();
    m_clock.SetLocalTime({{2024, 3, 5}, {0, 7}});
    On<Page1>(Clicking(Initialise));
    On<Page2>(Clicking(ChangePlan));
    On<Page3>(Clicking(ChangeExtensions));
    On<Page4>([](QWidget& page) {
        Pick(page, 1025, 4);
        Click(page, 1060);
    });
    FinishWith();
    EXPECT_THAT(RunToSuccess(), ElementsAre("000S/2403052,12070/", "002S/1234/"));
}

TEST_F(QuickSetupTest, TheClockIsTypedByKey)
{
    Connect();
    m_clock.SetLocalTime({{2024, 3, 5}, {0, 7}});
    On<Page1>(Clicking(Initialise));
    On<Page2>(Clicking(ChangePlan));
    On<Page3>(Clicking(ChangeExtensions));
    On<Page4>([](QWidget& page) { Click(page, 1060); });
    On<Page5>(
        [](QWidget& page) {
            for (const auto& [picker, keys] : {std::pair{1039, "29/02/2024"}, std::pair{1040, "13:05"}}) {
                auto& edit = Control<QDateTimeEdit>(page, picker);
                edit.setFocus(Qt::TabFocusReason);
                QTest::keyClicks(&edit, keys);
            }
            EnterPassword(page, "1234", "1234");
        },
        Finish);
    EXPECT_THAT(RunToSuccess(), ElementsAre("000S/2402294,01051/", "002S/1234/"));
}

TEST_F(QuickSetupTest, WhatWasHeldBeforeAnInitialisationIsWrittenAgain)
{
    Connect();
    ItemSet held{item::Operator};
    ASSERT_EQ(GetConsole().Data().GetData(held), DataResult::Done);
    On<Page1>();
    AcceptFromPage2();
    EXPECT_THAT(RunToSuccess(), Contains("008S/01/"));
}

TEST_F(QuickSetupTest, GoingBackShowsTheChoicesAgainAndAClearedBoxUndoesThem)
{
    Connect();
    On<Page1>();
    On<Page2>([](QWidget& page) { Pick(page, PlanList, 2); });
    On<Page3>([](QWidget& page) {
        Pick(page, NumberOf(1), 0);
        TypeInto(page, NameOf(1), "Ann");
    });
    On<Page4>(
        [](QWidget& page) {
            Pick(page, 1025, 1);
            Click(page, 1059);
        },
        Back);
    On<Page3>([](QWidget& page) {
        EXPECT_EQ(CellText(page, NumberOf(1)), "309");
        EXPECT_EQ(CellText(page, NameOf(1)), "Ann");
        Click(page, ChangeExtensions);
    });
    On<Page4>([](QWidget& page) { EXPECT_EQ(Control<QComboBox>(page, 1025).currentText(), "Jack 01: Ext. 301"); },
              Back);
    On<Page3>(Clicking(ChangeExtensions), Back);
    On<Page2>({}, Back);
    On<Page1>();
    On<Page2>([](QWidget& page) {
        EXPECT_EQ(Control<QComboBox>(page, PlanList).currentIndex(), 2);
        Click(page, ChangePlan);
        EXPECT_FALSE(Control(page, PlanList).isEnabled());
    });
    On<Page3>();
    On<Page4>(Clicking(1059));
    FinishWith();

    const std::vector<std::string> sent = RunToSuccess();
    EXPECT_THAT(sent, IsSupersetOf({"009S00/1/", "009S01/101/", "009S09/109/", "414C2/1,01/",
                                    "408C1/1111_1111,0000_0000,0000_0000/"}));
    EXPECT_THAT(sent, Not(Contains(StartsWith("008"))));
}

TEST_F(QuickSetupTest, Model1HasNoChoiceOfPlanOrAccessDigit)
{
    Connect({.model = 1});
    On<Page1>();
    On<Page2>([](QWidget& page) { EXPECT_FALSE(IsOffered(page, DigitList) || IsOffered(page, PlanList)); });
    On<Page3>();
    On<Page4>();
    FinishWith();
    EXPECT_THAT(RunToSuccess(), IsSupersetOf({"121S/1/", "009S00/1/"}));
}

TEST_F(QuickSetupTest, APasswordNeedsFourDigitsTwice)
{
    Connect();
    On<Page1>();
    On<Page2>();
    On<Page3>();
    On<Page4>();
    const auto tryPasswords = [](QWidget& page) {
        for (const auto& [first, second] : {std::pair("123", "123"), std::pair("1234", "1235")}) {
            EnterPassword(page, first, second);
            Click(page, Finish);
            for (const int edit : {Password, PasswordAgain}) {
                EXPECT_EQ(Control<QLineEdit>(page, edit).text(), "");
                EXPECT_EQ(Control<QLineEdit>(page, edit).echoMode(), QLineEdit::Password);
            }
            EXPECT_EQ(FocusedControl(page), Password);
        }
        EnterPassword(page, "0042", "0042");
    };
    On<Page5>(tryPasswords, Finish);
    ExpectMessage("01204201");
    ExpectMessage("01204201");
    EXPECT_THAT(RunToSuccess(), Contains("002S/0042/"));
}

TEST_F(QuickSetupTest, OnlyAWizardFromTheMenuCanBeCancelledByTheUser)
{
    Connect();
    On<Page1>(Clicking(Cancel));
    ExpectMessage(text::AskCancelQuickSetup, DialogResult::No);
    On<Page2>();
    On<Page3>({}, Cancel);
    ExpectMessage(text::AskCancelQuickSetup, DialogResult::Yes);
    EXPECT_EQ(Run(), QuickSetupResult::NotWritten);

    On<Page1>([](QWidget& page) {
        EXPECT_FALSE(Control(page, Cancel).isVisible());
        QTest::keyClick(&page, Qt::Key_Escape);
        page.close();
    });
    ExpectDialog<Page2>([this](Page2&) { GetConsole().Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs); });
    EXPECT_EQ(Run(false), QuickSetupResult::NotWritten);
    EXPECT_THAT(SentCommands(), IsEmpty());
}

TEST_F(QuickSetupTest, AFailedWriteIsReportedByWhereTheWizardBegan)
{
    const struct {
        ModelCode pbxModel;
        FaultKind fault;
        QStringList codes;
        ErrorPair error;
    } cases[] = {
        {9, FaultKind::Refusal, {"00441A3F"}, {}},
        {9, FaultKind::HangUp, {}, {175, 0x1404}},
        {8, FaultKind::Refusal, {"00441A3F", "00441402"}, {}},
        {8, FaultKind::HangUp, {}, {175, 0x1403}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ConnectToNewPbx(9, row.pbxModel);
        if (row.pbxModel == 9)
            On<Page1>();
        else
            On<CountryPage>({}, Set);
        On<Page2>([&](QWidget&) { Pbx().Inject({.kind = row.fault, .step = Step::Edit}); });
        On<Page3>();
        On<Page4>();
        FinishWith();
        for (const QString& code : row.codes)
            ExpectMessage(code);
        EXPECT_EQ(Run(false), row.codes.isEmpty() ? QuickSetupResult::LinkFailed : QuickSetupResult::NotWritten);
        EXPECT_EQ(m_error, row.error);
        EXPECT_EQ(GetConsole().GetWorkState(), WorkState::ConnectedForSetup);
    }
}

TEST_F(QuickSetupTest, ItDoesNotRunWithoutItsFilesOrForAnotherModel)
{
    ConnectToNewPbx(9, 11);
    EXPECT_EQ(Run(), QuickSetupResult::NotRun);

    const QString plans = Connect({}).Paths().installPath + "/DefPlanExt";
    ASSERT_EQ(SaveFileContent(plans, "x"), FileResult::Ok);
    On<Page1>();
    ExpectMessage("01023F02");
    EXPECT_EQ(Run(), QuickSetupResult::NotWritten);

    RemoveFileNoThrow(plans);
    On<Page1>();
    On<Page2>([&](QWidget&) { EXPECT_EQ(SaveFileContent(plans, QByteArray("\1\0\0\0short", 9)), FileResult::Ok); });
    ExpectMessage("01024003");
    EXPECT_EQ(Run(), QuickSetupResult::NotWritten);

    WriteSetting(setting::DefaultSystemDataPathName, plans + ".missing");
    Connect({});
    ExpectMessage("01021401");
    EXPECT_EQ(Run(), QuickSetupResult::NotWritten);
    EXPECT_THAT(SentCommands(), IsEmpty());
}

TEST_F(QuickSetupTest, APbxOfTheNeighbouringCountryIsSetAndReconnectedAndNotCleared)
{
    ConnectToNewPbx(16, 11);
    m_clock.TakeHistory(WaitKind::Pause);
    On<CountryPage>({}, Set);
    On<Page2>([this](QWidget& page) {
        EXPECT_FALSE(Control(page, Back).isEnabled());
        EXPECT_THAT(m_clock.TakeHistory(WaitKind::Pause), Contains(10000));
        EXPECT_THAT(SentCommands(), ElementsAre("995S/4/"));
    });
    On<Page3>();
    On<Page4>();
    FinishWith();
    EXPECT_THAT(RunToSuccess(), Not(Contains(StartsWith("999"))));
}

TEST_F(QuickSetupTest, ACountryThatIsNotTakenEndsTheWizard)
{
    ConnectToNewPbx(9, 8);
    RefuseNextWrite();
    On<CountryPage>({}, Set);
    ExpectMessage("00441A3F");
    ExpectMessage("00443E01");
    EXPECT_EQ(Run(false), QuickSetupResult::NotWritten);
    EXPECT_TRUE(GetConsole().IsConnected());

    CutLineAtNextRequest();
    On<CountryPage>({}, Set);
    ExpectMessage("00AF3E01");
    EXPECT_EQ(Run(false), QuickSetupResult::NotWritten);
    EXPECT_EQ(GetConsole().GetWorkState(), WorkState::NoData);
}

TEST_F(QuickSetupTest, TheFourthFailedReconnectionEndsTheWizard)
{
    const struct {
        std::function<void()> spoil;
        const char* refusal;
        const char* code;
    } cases[] = {
        // The console turns this one down itself, after a login with status 0.
        {[this] {
             Pbx().Configure([](PbxSettings& settings) {
                 settings.mode = PbxMode::Running;
                 settings.type = 2;
             });
         },
         "01213408", "00003E02"},
        {[this] { Pbx().Program({"002S/7777/"}); }, "00373402", "00553E02"},
    };
    for (const auto& row : cases) {
        ConnectToNewPbx(9, 8);
        On<CountryPage>([&](QWidget&) { row.spoil(); }, Set);
        for (int attempt = 0; attempt < 4; ++attempt)
            ExpectMessage(row.refusal);
        ExpectMessage(row.code);
        EXPECT_EQ(Run(false), QuickSetupResult::NotWritten);
        EXPECT_EQ(GetConsole().GetWorkState(), WorkState::NoData);
    }
}

TEST_F(QuickSetupTest, Gallery)
{
    const auto picture = [](const char* name) { return [name](QWidget& page) { ExpectPresentable(page, name); }; };
    ConnectToNewPbx(9, 8);
    On<CountryPage>(picture("CDlgQuickSetup1_CountryCodeSet"), Set);
    On<Page2>({}, Cancel);
    ExpectMessage(text::AskCancelQuickSetup, DialogResult::Yes);
    Run();

    ConnectToNewPbx(GallerySetup().model, GallerySetup().model);
    On<Page1>(picture("CDlgQuickSetup1"));
    On<Page2>(picture("CDlgQuickSetup2"));
    On<Page3>(picture("CDlgQuickSetup3"));
    On<Page4>(picture("CDlgQuickSetup4"));
    On<Page5>(picture("CDlgQuickSetup5"), Cancel);
    ExpectMessage(text::AskCancelQuickSetup, DialogResult::Yes);
    Run();
}

} // namespace
} // namespace qvhr::test
