#include "base/Settings.h"
#include "comm/CClsCommunication.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/ProgrammerCodes.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/Presentable.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"
#include "texts/Tools.h"
#include "tools/CDlgProgrammerCode.h"
#include "tools/CDlgSetModel.h"
#include "tools/CDlgSysDataClear.h"
#include "tools/CDlgSystemReset.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <memory>

namespace qvhr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Ok = 1;

class MaintenanceDialogsTest : public ConnectedFixture
{
protected:
    // The messages that `work` causes follow it in the script.
    template <class Dialog>
    DialogResult Run(Dialog& dialog, std::type_identity_t<std::function<void(Dialog&)>> work,
                     const QStringList& codes = {})
    {
        ExpectDialog<Dialog>(std::move(work));
        for (const QString& code : codes)
            ExpectMessage(code);
        return dialog.DoModal();
    }

    void ConnectToModel(ModelCode console, ModelCode pbx)
    {
        Start({.model = console});
        Pbx().Configure([pbx](PbxSettings& settings) { settings.model = static_cast<std::uint8_t>(pbx); });
        Connect();
    }

    // Lets a PBX that stays silent run into its time-outs.
    void ExpireTimeOutsFromNowOn()
    {
        m_ticker.callOnTimeout([this] { m_clock.ExpireTimeOuts(); });
        m_ticker.start(1);
    }

    QTimer m_ticker;
};

TEST_F(MaintenanceDialogsTest, AResetEndsAsThePbxAnswers)
{
    const struct {
        ResetMode mode;
        std::optional<FaultKind> fault;
        DialogResult result;
        const char* code;
        WorkState state;
    } cases[] = {
        {ResetMode::Normal, {}, DialogResult::Ok, nullptr, WorkState::NoData},
        {ResetMode::Default, {}, DialogResult::Ok, nullptr, WorkState::NoData},
        {ResetMode::Normal, FaultKind::Refusal, DialogResult::Cancel, "001454A03", WorkState::Connected},
        {ResetMode::Default, FaultKind::HangUp, DialogResult::LinkFailed, "001754A04", WorkState::NoData},
        {ResetMode::ForDownload, FaultKind::Refusal, DialogResult::Cancel, nullptr, WorkState::Connected},
        {ResetMode::ForDownload, FaultKind::HangUp, DialogResult::LinkFailed, nullptr, WorkState::NoData},
        {ResetMode::ForDownload, {}, DialogResult::Ok, nullptr, WorkState::NoData},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Console& console = Connect({});
        if (row.fault)
            Pbx().Inject({.kind = *row.fault, .step = Step::Reset});
        if (row.code)
            ExpectMessage(row.code);
        EXPECT_EQ(CDlgSystemReset(console, row.mode).DoModal(), row.result);
        EXPECT_EQ(console.GetWorkState(), row.state);
        EXPECT_THAT(Pbx().Record().frames.at(0).Data(), ElementsAre(static_cast<int>(row.mode)));
        if (row.result == DialogResult::Ok) {
            EXPECT_TRUE(WaitUntil([this] { return !Line().State().isOpen; }));
        }
    }
}

TEST_F(MaintenanceDialogsTest, AResetThatCannotBeSentLeavesTheConsoleDisconnected)
{
    Console& console = Connect();
    console.Comm().DemandDisConnect(true);
    EXPECT_FALSE(CDlgSystemReset(console, ResetMode::ForDownload).RunSystemReset());
    EXPECT_EQ(console.GetWorkState(), WorkState::NoData);

    Console& again = Connect();
    again.Comm().DemandDisConnect(true);
    ExpectMessage("001754A01");
    EXPECT_EQ(CDlgSystemReset(again, ResetMode::Normal).DoModal(), DialogResult::LinkFailed);
    EXPECT_EQ(again.GetWorkState(), WorkState::NoData);
}

constexpr int Send = 1007, ClearAll = 1014, ClearSelected = 1015;

TEST_F(MaintenanceDialogsTest, DataClearSendsWhatTheControlsShow)
{
    const struct {
        std::vector<int> clicks;
        std::vector<std::string> commands;
    } cases[] = {
        {{}, {"999A//"}},
        {{ClearSelected, 1017, 1018, 1019, 1020, 1022}, {"999S//", "999C//", "999E//", "999D//", "999X//"}},
        {{ClearSelected, 1019, ClearAll}, {"999A//"}},
        {{ClearSelected, 1019, ClearAll, ClearSelected}, {"999E//"}},
    };
    Console& console = Connect();
    for (const auto& row : cases) {
        ItemSet held{item::ExtensionGroup};
        ASSERT_EQ(console.Data().GetData(held), DataResult::Done);
        ExpectDialog<CDlgSysDataClear>([&](CDlgSysDataClear& dialog) {
            for (const int control : row.clicks)
                Click(dialog, control);
            Click(dialog, Send);
        });
        ExpectMessage(text::ClearDone);
        EXPECT_EQ(CDlgSysDataClear(console).DoModal(), DialogResult::Ok);
        EXPECT_EQ(SentCommands(), row.commands);
        EXPECT_FALSE(console.Data().Image().HasItemData(item::ExtensionGroup));
    }
}

TEST_F(MaintenanceDialogsTest, DataClearNeedsAnAreaAndReportsItsFailures)
{
    Console& console = Connect();
    CDlgSysDataClear refused(console);
    RefuseNextWrite();
    const auto work = [](CDlgSysDataClear& dialog) {
        EXPECT_FALSE(Control(dialog, 1017).isEnabled());
        Click(dialog, ClearSelected);
        EXPECT_FALSE(Control(dialog, Send).isEnabled());
        Click(dialog, 1017);
        Click(dialog, Send);
    };
    EXPECT_EQ(Run(refused, work, {"00441A3F", "00444902"}), DialogResult::Cancel);

    CDlgSysDataClear cut(console);
    CutLineAtNextRequest();
    EXPECT_EQ(Run(cut, work), DialogResult::LinkFailed);
    EXPECT_EQ(cut.GetResult(), (ErrorPair{175, 0x4903}));
}

constexpr int AreaList = 1004;

TEST_F(MaintenanceDialogsTest, AModelIsSetAfterAQuestion)
{
    Console& console = Connect({.model = 5});
    CDlgSetModel dialog(console, ModelSetting::AnyArea);
    EXPECT_EQ(Run(dialog, [](CDlgSetModel& shown) { Click(shown, Ok); }), DialogResult::Ok);
    EXPECT_THAT(Pbx().Record().frames, IsEmpty());

    ExpectDialog<CDlgSetModel>([this](CDlgSetModel& shown) {
        Pick(shown, AreaList, 12);
        Click(shown, Ok);
        EXPECT_THAT(Pbx().Record().frames, IsEmpty());
        Click(shown, Ok);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    ExpectMessage(text::AskSetModel, DialogResult::No);
    ExpectMessage(text::AskSetModel, DialogResult::Yes);
    EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
    EXPECT_EQ(Pbx().Settings().model, 15);
    EXPECT_EQ(console.GetWorkState(), WorkState::NoData);
}

TEST_F(MaintenanceDialogsTest, AModelThatIsNotSetIsReported)
{
    Console& console = Connect();
    CDlgSetModel dialog(console, ModelSetting::AnyArea);
    const auto run = [&](const char* code) {
        ExpectDialog<CDlgSetModel>([](CDlgSetModel& shown) {
            Pick(shown, AreaList, 1);
            Click(shown, Ok);
        });
        ExpectMessage(text::AskSetModel, DialogResult::Yes);
        if (code)
            ExpectMessage(code);
        return dialog.DoModal();
    };
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::Model});
    EXPECT_EQ(run("00974403"), DialogResult::Cancel);

    Pbx().Inject({.kind = FaultKind::Silence, .step = Step::Model, .times = Always});
    ExpireTimeOutsFromNowOn();
    EXPECT_EQ(run(nullptr), DialogResult::LinkFailed);
    EXPECT_EQ(dialog.GetResult(), (ErrorPair{156, 0x4403}));

    console.Comm().DemandDisConnect(false);
    EXPECT_EQ(run(nullptr), DialogResult::LinkFailed);
    EXPECT_EQ(dialog.GetResult(), (ErrorPair{175, 0x4403}));
}

TEST_F(MaintenanceDialogsTest, ThePbxGetsTheCountryOfTheConsole)
{
    const auto pressOk = [](CDlgSetModel& shown) { Click(shown, Ok); };
    const std::tuple<ModelCode, ModelCode, const char*> cases[] = {
        {9, 8, "995S/1/"}, {8, 9, "995S/2/"}, {11, 9, "995S/3/"}, {16, 11, "995S/4/"}};
    for (const auto& [model, pbxModel, command] : cases) {
        ConnectToModel(model, pbxModel);
        CDlgSetModel dialog(GetConsole(), ModelSetting::ConsoleCountry);
        EXPECT_EQ(Run(dialog, pressOk), DialogResult::Ok);
        EXPECT_THAT(SentCommands(), ElementsAre(command));
        EXPECT_EQ(GetConsole().GetWorkState(), WorkState::NoData);
    }
}

TEST_F(MaintenanceDialogsTest, ACountryThatIsNotSetIsReported)
{
    const auto pressOk = [](CDlgSetModel& shown) { Click(shown, Ok); };
    ConnectToModel(10, 9);
    {
        CDlgSetModel withoutCountryCode(GetConsole(), ModelSetting::ConsoleCountry);
        EXPECT_EQ(Run(withoutCountryCode, pressOk, {"012F4404"}), DialogResult::Cancel);
    }
    ConnectToModel(9, 8);
    CDlgSetModel dialog(GetConsole(), ModelSetting::ConsoleCountry);
    RefuseNextWrite();
    EXPECT_EQ(Run(dialog, pressOk, {"00441A3F", "00444404"}), DialogResult::Cancel);
    CutLineAtNextRequest();
    EXPECT_EQ(Run(dialog, pressOk), DialogResult::LinkFailed);
    EXPECT_EQ(dialog.GetResult(), (ErrorPair{175, 0x4404}));
}

constexpr int NewCode = 1002, NewCodeAgain = 1003;

TEST_F(MaintenanceDialogsTest, AProgrammerCodeIsCheckedAndStored)
{
    const struct {
        Level level;
        QString code, again;
        QStringList messages;
        QByteArray stored;
    } cases[] = {
        {Level::Installer, "", "x", {"01203C01"}, "boss"},
        {Level::Installer, "clerk", "Clerk", {"01213C02"}, "boss"},
        {Level::Installer, "clerk", "clerk", {"01203C03"}, "boss"},
        {Level::User, "boss", "boss", {"01203C04"}, "clerk"},
        {Level::User, "", "", {}, ""},
        {Level::Installer, "A 17th character!", "A 17th character?", {}, "A 17th character"},
        // Kept as "12??", it would let any two characters that the code page lacks in.
        {Level::User, "12→ś", "12→ś", {}, "12"},
    };
    ASSERT_TRUE(GetConsole().Codes().SetProgrammerCode(Level::Installer, "boss"));
    ASSERT_TRUE(GetConsole().Codes().SetProgrammerCode(Level::User, "clerk"));
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        CDlgProgrammerCode dialog(GetConsole(), row.level);
        const auto work = [&](CDlgProgrammerCode& shown) {
            TypeInto(shown, NewCode, row.code);
            TypeInto(shown, NewCodeAgain, row.again);
            for (const int edit : {NewCode, NewCodeAgain})
                EXPECT_EQ(Control<QLineEdit>(shown, edit).echoMode(), QLineEdit::Password);
            Click(shown, Ok);
            shown.EndDialog(DialogResult::Cancel);
        };
        EXPECT_EQ(Run(dialog, work, row.messages), row.messages.isEmpty() ? DialogResult::Ok : DialogResult::Cancel);
        EXPECT_EQ(GetConsole().Codes().GetProgrammerCode(row.level), row.stored);
    }
    EXPECT_EQ(Start().Codes().LevelOf("A 17th character"), Level::Installer);
}

// The user is told that the disk is full where it is below the free space that a write needs, that the file is too
// large past the size of files that the system allows, and otherwise that the file could not be written.
TEST_F(MaintenanceDialogsTest, AProgrammerCodeThatCannotBeStoredLeavesTheOldOneAndSaysWhy)
{
    const QString file = GetConsole().Paths().installPath + "/USER/PrgCode.ini";
    const auto limit = ReadSetting(setting::CheckDiskSize);
    ASSERT_TRUE(limit);
    const std::pair<std::function<std::any()>, TextId> causes[] = {
        {[] { return RemoveSetting(setting::CheckDiskSize); }, text::DiskFull},
        {[] { return std::make_shared<FileSizeLimit>(4); }, text::FileTooLarge},
        {[&] { return QFile::remove(file) && QDir().mkpath(file); }, text::FileNotWritten},
    };
    for (const auto& [cause, told] : causes) {
        SCOPED_TRACE(&cause - &causes[0].first);
        CDlgProgrammerCode dialog(GetConsole(), Level::User);
        ExpectDialog<CDlgProgrammerCode>([](CDlgProgrammerCode& shown) {
            TypeInto(shown, NewCode, "new");
            TypeInto(shown, NewCodeAgain, "new");
            Click(shown, Ok);
        });
        ExpectMessage(told, "01013C05");
        const std::any lasting = cause();
        EXPECT_EQ(dialog.DoModal(), DialogResult::Ok);
        EXPECT_EQ(GetConsole().Codes().LevelOf("new"), Level::None);
        WriteSetting(setting::CheckDiskSize, *limit);
    }
}

TEST_F(MaintenanceDialogsTest, Gallery)
{
    ConnectToModel(9, 8);
    Console& console = GetConsole();
    CDlgProgrammerCode code(console, Level::Installer);
    ExpectPresentable(code, "CDlgProgrammerCode");
    CDlgSetModel model(console, ModelSetting::AnyArea);
    ExpectPresentable(model, "CDlgSetModel");
    CDlgSetModel country(console, ModelSetting::ConsoleCountry);
    ExpectPresentable(country, "CDlgSetModel-country");
    CDlgSysDataClear clear(console);
    ExpectPresentable(clear, "CDlgSysDataClear");
}

} // namespace
} // namespace qvhr::test
