// The logon and the connect dialog, against the simulated PBX.
#include "base/Settings.h"
#include "connection/CDlgLoginPBX.h"
#include "connection/CDlgLogon.h"
#include "connection/CDlgPBXInf.h"
#include "connection/LastLogonChoices.h"
#include "connection/LineSettings.h"
#include "connection/LinkSettings.h"
#include "data/CPbxDataManager.h"
#include "data/CProfileStore.h"
#include "data/Items.h"
#include "data/PbxIdentity.h"
#include "framework/CDlgMessageDialog.h"
#include "framework/CScreenRegistry.h"
#include "framework/ProgrammerCodes.h"
#include "framework/UserSettings.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Connection.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace qvhr::test {
namespace {

using testing::Contains;
using testing::StartsWith;

class ConnectTest : public ConnectedFixture
{
protected:
    DialogResult RunLogon(const std::function<void(CDlgLogon&)>& drive, LogonMode mode = LogonMode::Normal)
    {
        CDlgLogon dialog(GetConsole());
        dialog.SetLogonMode(mode);
        ExpectDialog<CDlgLogon>(drive);
        return dialog.DoModal();
    }

    DialogResult RunConnect(const std::function<void(CDlgLoginPBX&)>& drive)
    {
        ExpectDialog<CDlgLoginPBX>(drive);
        return CDlgLoginPBX(GetConsole()).DoModal();
    }

    DialogResult RunHidden(ConnectPhase phase)
    {
        CDlgLoginPBX dialog(GetConsole());
        dialog.SetConnectPhase(phase);
        const DialogResult result = dialog.DoModal();
        m_status = dialog.GetStatus();
        return result;
    }

    static void ConnectWith(QWidget& dialog, const char* password = "5907")
    {
        TypeInto(dialog, logon::Password, password);
        Click(dialog, OkButton);
    }

    void SaveProfile(const char* name, ProfileLink link, const char* phoneNumber = "")
    {
        ConnectionProfileRecord profile{.linkKind = {static_cast<std::uint8_t>(link)}, .serial = DirectLine("COM1")};
        profile.name = name;
        profile.password = "5907";
        profile.modem.line = DirectLine("COM1");
        profile.modem.telephoneNumber = phoneNumber;
        ASSERT_EQ(CProfileStore(GetConsole().Paths().profilePath).SaveProfile(profile), FileResult::Ok);
    }

    Status m_status{};
};

TEST_F(ConnectTest, TheProgrammerCodeDecidesTheLevel)
{
    for (const auto& each : {std::pair{"setup516", Level::Installer}, {"user516", Level::User}}) {
        Console& console = Start({.level = Level::None});
        const auto result = RunLogon([&](CDlgLogon& dialog) {
            ExpectMessage("01213501");
            TypeInto(dialog, logon::Code, "SETUP516");
            Click(dialog, OkButton);
            EXPECT_EQ(console.GetLevel(), Level::None);
            const auto& code = Control<QLineEdit>(dialog, logon::Code);
            EXPECT_EQ(code.selectedText(), "SETUP516");
            EXPECT_NE(code.displayText(), code.text());

            TypeInto(dialog, logon::Code, each.first);
            Click(dialog, OkButton);
        });
        EXPECT_EQ(result, DialogResult::Ok);
        EXPECT_EQ(console.GetLevel(), each.second);
        EXPECT_EQ(console.GetWorkState(), WorkState::NoData);
    }
}

// A code kept before such characters were refused must not open to any that the code page lacks.
TEST_F(ConnectTest, ACharacterThatTheCodePageLacksOpensNoCode)
{
    Console& console = Start({.level = Level::None});
    ASSERT_TRUE(console.Codes().SetProgrammerCode(Level::User, "user?"));
    const auto result = RunLogon([&](CDlgLogon& dialog) {
        ExpectMessage("01213501");
        TypeInto(dialog, logon::Code, "userś");
        Click(dialog, OkButton);
        EXPECT_EQ(Control<QLineEdit>(dialog, logon::Code).text(), "user");
        TypeInto(dialog, logon::Code, "user?");
        Click(dialog, OkButton);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(console.GetLevel(), Level::User);
}

TEST_F(ConnectTest, LogsOnOverTheDirectLineAndRemembersTheChoices)
{
    Console& console = Start({.level = Level::None});
    RunLogon([&](CDlgLogon& dialog) {
        TypeInto(dialog, logon::Code, "user516");
        EXPECT_FALSE(Control(dialog, logon::Password).isVisible());
        Click(dialog, logon::Connect);
        TypeInto(dialog, logon::Password, "5a9-0");
        EXPECT_FALSE(Control(dialog, OkButton).isEnabled());
        TypeInto(dialog, logon::Password, "12345678");
        const auto& password = Control<QLineEdit>(dialog, logon::Password);
        EXPECT_EQ(password.text(), "1234567");
        EXPECT_NE(password.displayText(), password.text());

        ConnectWith(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
    });

    EXPECT_EQ(console.GetWorkState(), WorkState::Connected);
    EXPECT_EQ(console.GetConnectionMode(), ConnectionMode::Rs232c);
    EXPECT_EQ(console.Identity().GetTextA(), "SIM516-00001");
    EXPECT_EQ(console.Identity().GetKind(), 1);
    EXPECT_EQ(Line().State().settings, SerialSettings{.bitsPerSecond = 9600});
    EXPECT_EQ(ReadWholeFile(console.Paths().lastCommPathName), '\1' + QByteArray(35, '\0'));
}

TEST_F(ConnectTest, ANamedFileIsOpenedInPlaceOfConnecting)
{
    Console& console = Start({.level = Level::None});
    SaveLastLogonChoices(console.Paths().lastCommPathName, {.connect = true});
    const auto logOn = [](CDlgLogon& dialog) {
        EXPECT_FALSE(Control(dialog, logon::Connect).isEnabled());
        TypeInto(dialog, logon::Code, "setup516");
        Click(dialog, OkButton);
    };

    console.User().SetSystemDataPathName(HomePath("missing.qvd"));
    const auto result = RunLogon(
        [&](CDlgLogon& dialog) {
            AnswerMessage();
            logOn(dialog);
            EXPECT_TRUE(Control(dialog, logon::Connect).isEnabled());
            Click(dialog, CancelButton);
        },
        LogonMode::OpenFile);
    EXPECT_EQ(result, DialogResult::Cancel);

    console.User().SetSystemDataPathName(console.Paths().defaultSystemDataPathName);
    EXPECT_EQ(RunLogon(logOn, LogonMode::OpenFile), DialogResult::Ok);
    EXPECT_EQ(console.GetWorkState(), WorkState::FileOpen);
}

TEST_F(ConnectTest, EveryFailureShowsItsCodeAndASecondAttemptWorks)
{
    struct Failure {
        const char* atLogon;
        const char* atConnect;
        std::function<void()> cause;
    };
    const auto refuse = [this](Step step, std::uint8_t result) {
        return [=, this] { Pbx().Inject({.kind = FaultKind::Refusal, .step = step, .result = result}); };
    };
    const std::vector<Failure> failures{
        {"00CB3502", "00CB3401", [this] { Line().Change([](auto& line) { line.opens = false; }); }},
        {"00CC3502", "00CC3401", [this] { Line().Change([](auto& line) { line.dataSetReady = false; }); }},
        {"00373503", "00373402", [this] { Pbx().Program({"002S/1234/"}); }},
        {"00323504", "00323403", refuse(Step::Greeting, 0xF0)},
        {"00333505", "00333404", refuse(Step::Greeting, 0xF1)},
        {"00363506", "00363405", [this] { Pbx().Inject({.kind = FaultKind::Silence, .times = Always}); }},
        {"01213507", "01213407", [this] { Pbx().Configure([](auto& pbx) { pbx.model = 1; }); }},
        {"01213508", "01213408", [this] { Pbx().Configure([](auto& pbx) { pbx.type = 2; }); }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.atLogon);
        const auto failThenConnect = [&](DialogBase& dialog, const char* code) {
            failure.cause();
            ExpectMessage(code);
            ConnectWith(dialog);
            ASSERT_TRUE(WaitUntil([&] {
                m_clock.ExpireTimeOuts();
                return AllDialogsCame() && !Line().State().isOpen;
            }));
            EXPECT_FALSE(GetConsole().IsConnected());

            Line().Change([](auto& line) { line.opens = line.dataSetReady = true; });
            Pbx().ClearFaults();
            Pbx().Program({"002S/5907/"});
            Pbx().Configure([](auto& pbx) { pbx.model = 0, pbx.type = 1; });
            ConnectWith(dialog);
        };

        SaveLastLogonChoices(Start({.level = Level::None}).Paths().lastCommPathName, {.connect = true});
        RunLogon([&](CDlgLogon& dialog) {
            TypeInto(dialog, logon::Code, "setup516");
            failThenConnect(dialog, failure.atLogon);
        });
        EXPECT_TRUE(GetConsole().IsConnected());

        Start();
        RunConnect([&](CDlgLoginPBX& dialog) { failThenConnect(dialog, failure.atConnect); });
        EXPECT_TRUE(GetConsole().IsConnected());
    }
}

TEST_F(ConnectTest, ARelatedModelIsConnectedOnlyAfterYes)
{
    Pbx().Configure([](auto& pbx) { pbx.model = 4; });
    RunConnect([&](CDlgLoginPBX& dialog) {
        ExpectMessage(text::ConnectOtherModel, DialogResult::No);
        ConnectWith(dialog);
        ASSERT_TRUE(WaitUntil([&] { return AllDialogsCame() && !Line().State().isOpen; }));
        ExpectMessage(text::ConnectOtherModel, DialogResult::Yes);
        ConnectWith(dialog);
    });
    EXPECT_EQ(GetConsole().Identity().GetModelIndex(), 4);
    EXPECT_EQ(ShownCodes(), QStringList());
}

TEST_F(ConnectTest, ALineLostUnderTheModelQuestionIsNoConnection)
{
    Pbx().Configure([](auto& pbx) { pbx.model = 4; });
    const auto result = RunConnect([&](CDlgLoginPBX& dialog) {
        ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog& question) {
            CutLine();
            ASSERT_TRUE(WaitUntil([&] { return !Line().State().isOpen; }));
            QCoreApplication::processEvents();
            question.EndDialog(DialogResult::Yes);
        });
        ExpectMessage("00AF3405");
        ConnectWith(dialog);
        ASSERT_TRUE(WaitUntil([&] { return AllDialogsCame(); }));
        Click(dialog, CancelButton);
    });
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_FALSE(GetConsole().IsConnected());
}

TEST_F(ConnectTest, TheWorkStateFollowsThePbxOnceTheDialogHasGone)
{
    for (const auto& each : {std::pair{PbxMode::FirstStart, WorkState::ConnectedForSetup},
                             {PbxMode::Download, WorkState::ConnectedForInstall}}) {
        Console& console = Start();
        Pbx().Configure([&](auto& pbx) { pbx.mode = each.first; });
        QObject::connect(&console, &Console::WorkStateChanged,
                         [&] { EXPECT_FALSE(console.Registry().HasOpenDialogs()); });
        RunConnect([](CDlgLoginPBX& dialog) { ConnectWith(dialog); });
        EXPECT_EQ(console.GetWorkState(), each.second);
    }
}

TEST_F(ConnectTest, DialsWithTheLinkSettingsOrWithAProfile)
{
    Pbx().Configure([](auto& pbx) { pbx.modem.emplace(); });
    LinkSettings settings{.modem = {.dialMode = {1}, .line = DirectLine("COM1")}};
    settings.modem.telephoneNumber = "0123";
    ASSERT_EQ(SaveLinkSettings(GetConsole().Paths().commPathName, settings), FileResult::Ok);
    SaveProfile("Direct", ProfileLink::Rs232c);
    SaveProfile("Far away", ProfileLink::Modem, "456");

    RunConnect([](CDlgLoginPBX& dialog) {
        Click(dialog, logon::Modem);
        ConnectWith(dialog);
    });
    EXPECT_EQ(GetConsole().GetConnectionMode(), ConnectionMode::Modem);
    EXPECT_THAT(Pbx().ModemCommands(), Contains(StartsWith("ATDP0123")));

    Start();
    RunConnect([](CDlgLoginPBX& dialog) {
        Click(dialog, logon::UseProfile);
        Control<QComboBox>(dialog, logon::Profiles).setCurrentText("Far away");
        EXPECT_FALSE(Control(dialog, logon::Setup).isEnabled());
        Click(dialog, OkButton);
    });
    EXPECT_EQ(GetConsole().GetConnectInfo().modemInit.Text(), "AT&FS10=150");
    EXPECT_THAT(Pbx().ModemCommands(), Contains(StartsWith("ATDT456")));
    EXPECT_EQ(ReadWholeFile(GetConsole().Paths().lastCommPathName),
              (QByteArray::fromHex("00000000 02000000 01000000") + "Far away").leftJustified(36, '\0'));

    const CDlgLogon next(GetConsole());
    EXPECT_EQ(Control<QComboBox>(next, logon::Profiles).currentText(), "Far away");
    EXPECT_EQ(Control<QLineEdit>(next, logon::Password).text(), "5907");
    Click(next, logon::UseProfile);
    EXPECT_EQ(Control<QLineEdit>(next, logon::Password).text(), "");
}

TEST_F(ConnectTest, TheLinkChosenByItsKeyIsTheLinkUsedHoweverFastTheNextKeysCome)
{
    const auto modemSetup = [](QDialog& setup) { QTest::keyClick(&setup, Qt::Key_Escape); };
    const std::function<void(QDialog&)> logons[] = {
        [](QDialog&) {},
        [&](QDialog& dialog) {
            ExpectAnyDialog(modemSetup);
            Click(dialog, logon::Setup);
        },
    };
    for (const auto& before : logons) {
        Start();
        RunConnect([&](CDlgLoginPBX& dialog) {
            Click(dialog, logon::Modem);
            before(dialog);
            TypeInto(dialog, logon::Password, "5907");
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
            QTest::keyClick(&Control(dialog, logon::Rs232c), Qt::Key_Return);
        });
        EXPECT_EQ(GetConsole().GetConnectionMode(), ConnectionMode::Rs232c);
    }
}

// Space acts on the button with the focus frame, so the button that an Alt key chose takes the focus, also from
// another button of its group.
TEST_F(ConnectTest, TheLinkChosenByItsKeyTakesTheFocusSoThatSpaceKeepsIt)
{
    struct Case {
        std::vector<Qt::Key> keys;
        int chosen;
    };
    for (const Case& each :
         {Case{{Qt::Key_C, Qt::Key_M, Qt::Key_B}, logon::Usb}, Case{{Qt::Key_C, Qt::Key_B, Qt::Key_R}, logon::Rs232c},
          Case{{Qt::Key_C, Qt::Key_B, Qt::Key_M, Qt::Key_R, Qt::Key_M}, logon::Modem}}) {
        Start({.level = Level::None});
        RunLogon([&](CDlgLogon& dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            for (const Qt::Key key : each.keys)
                Press(dialog, key, Qt::AltModifier);
            Press(dialog, Qt::Key_Space);
            const auto& chosen = Control<QAbstractButton>(dialog, each.chosen);
            EXPECT_TRUE(chosen.hasFocus()) << each.chosen;
            EXPECT_TRUE(chosen.isChecked()) << each.chosen;
            dialog.close();
        });
    }
}

// The Alt key of a greyed or a hidden control does nothing: it is no letter of the programmer code.
TEST_F(ConnectTest, TheAltKeyOfAControlThatCannotActTypesNoLetterOfTheCode)
{
    for (const auto& [mode, letters] : {std::pair{LogonMode::OpenFile, "C"}, std::pair{LogonMode::Normal, "RW"}}) {
        Console& console = Start({.level = Level::None});
        console.User().SetSystemDataPathName(console.Paths().defaultSystemDataPathName);
        const auto result = RunLogon(
            [&](CDlgLogon& dialog) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                TypeInto(dialog, logon::Code, "setup516");
                auto& code = Control<QLineEdit>(dialog, logon::Code);
                for (const char letter : std::string_view(letters)) {
                    const auto key = static_cast<Qt::Key>(letter);
                    QTest::keyClick(&code, key, Qt::AltModifier);
                    QTest::keyClick(&code, key, Qt::AltModifier | Qt::ShiftModifier);
                }
                EXPECT_EQ(code.text(), "setup516") << letters;
                Click(dialog, OkButton);
            },
            mode);
        EXPECT_EQ(result, DialogResult::Ok) << letters;
        EXPECT_EQ(console.GetLevel(), Level::Installer);
    }
}

TEST_F(ConnectTest, ConnectsOverUsbDirectlyAndWithAProfile)
{
    SaveProfile("Cable", ProfileLink::Usb);
    for (const int choice : {logon::Usb, logon::UseProfile}) {
        Start({.pbxType = PbxType::Other, .usbFolder = QCoreApplication::applicationDirPath() + "/../usb/whole"});
        RunConnect([&](CDlgLoginPBX& dialog) {
            Click(dialog, choice);
            EXPECT_FALSE(Control(dialog, logon::Setup).isEnabled());
            ConnectWith(dialog);
        });
        EXPECT_EQ(GetConsole().GetConnectionMode(), ConnectionMode::Usb);
    }
}

TEST_F(ConnectTest, ReconnectsSilentlyWithThePasswordThatThePbxNowHas)
{
    Console& console = Connect();
    ItemSet items{item::SystemPassword};
    items.SetText(PlaceOf(item::SystemPassword), "24680");
    ASSERT_EQ(console.Data().SetData(items), DataResult::Done);

    EXPECT_EQ(RunHidden(ConnectPhase::Disconnect), DialogResult::Ok);
    EXPECT_EQ(console.GetWorkState(), WorkState::NoData);
    EXPECT_EQ(console.GetConnectionMode(), ConnectionMode::None);
    EXPECT_EQ(RunHidden(ConnectPhase::Reconnect), DialogResult::Ok);
    EXPECT_EQ(console.GetWorkState(), WorkState::Connected);

    // New software comes with the default password, which is a setting.
    RunHidden(ConnectPhase::Disconnect);
    Pbx().Program({"002S/1111/"});
    WriteSetting(setting::DefaultSystemPassword, "1111");
    console.User().SetInstallMode(InstallMode::Restore);
    EXPECT_EQ(RunHidden(ConnectPhase::Reconnect), DialogResult::Ok);
    EXPECT_EQ(console.GetConnectInfo().password.Text(), "24680");
}

// A port refused for its lock file keeps its code, and the message names the cause: another program's lock and its
// process, or the console's own lock that could not be written.
TEST_F(ConnectTest, APortRefusedForItsLockSaysWhy)
{
    const std::pair<PortLockFailure, const char*> cases[] = {
        {{"/var/lock/LCK..pts_5", "No space left on device"},
         "/var/lock/LCK..pts_5 could not be written: No space left on"},
        {{"/var/lock/LCK..ttyUSB0", {}, true, 4321}, "lock file /var/lock/LCK..ttyUSB0 belongs to process 4321."},
        {{"/var/lock/LCK..ttyUSB0", {}, true, 0}, "lock file /var/lock/LCK..ttyUSB0 does not say which process"},
    };
    SaveLastLogonChoices(Start({.level = Level::None}).Paths().lastCommPathName, {.connect = true});
    RunLogon([&](CDlgLogon& dialog) {
        TypeInto(dialog, logon::Code, "setup516");
        for (const auto& [failure, words] : cases) {
            Line().Change([&](auto& line) {
                line.opens = false;
                line.lockFailure = failure;
            });
            ExpectMessage("00CB3502");
            ConnectWith(dialog);
            ASSERT_TRUE(WaitUntil([&] { return AllDialogsCame(); }));
            EXPECT_THAT(ShownMessages().back().text.toStdString(), testing::HasSubstr(words));
        }
        Line().Change([](auto& line) { line.opens = true; });
        ConnectWith(dialog);
    });
    EXPECT_TRUE(GetConsole().IsConnected());
}

TEST_F(ConnectTest, AFailedReconnectKeepsItsStatus)
{
    GetConsole().SetConnectInfo(SerialConnectInfo());
    Line().Change([](auto& line) { line.opens = false; });
    EXPECT_EQ(RunHidden(ConnectPhase::Reconnect), DialogResult::Cancel);
    EXPECT_EQ(m_status, Status::PortNotOpened);

    Line().Change([](auto& line) { line.opens = true; });
    Pbx().Program({"002S/1234/"});
    ExpectMessage("00373402");
    EXPECT_EQ(RunHidden(ConnectPhase::Reconnect), DialogResult::Cancel);
    EXPECT_EQ(m_status, Status::PasswordRefused);
}

// Ended from outside, as by a signal, the console does not sit out a PBX that keeps it waiting.
TEST_F(ConnectTest, AConnectThatIsWaitedForEndsAtOnceWhenTheDialogIsClosed)
{
    GetConsole().SetConnectInfo(SerialConnectInfo());
    Pbx().Inject({.kind = FaultKind::Silence, .step = Step::Greeting, .times = Always});
    CDlgLoginPBX dialog(GetConsole());
    dialog.SetConnectPhase(ConnectPhase::Reconnect);
    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(WaitUntil([this] { return m_clock.Pending(WaitKind::TimeOut) > 0; }));
        GetConsole().Registry().CancelOpenDialogs();
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    EXPECT_TRUE(WaitUntil([this] { return !Line().State().isOpen; })) << "no time-out has run out";
    EXPECT_EQ(GetConsole().GetConnectionMode(), ConnectionMode::None);
}

TEST_F(ConnectTest, PbxInformationHandsBackALostLine)
{
    CDlgPBXInf dialog(Connect());
    CutLineAtNextRequest();
    EXPECT_EQ(dialog.DoModal(), DialogResult::LinkFailed);
    EXPECT_EQ(dialog.GetResult(), (ErrorPair{175, 0xA501}));
}

TEST_F(ConnectTest, GalleryOfPbxInformation)
{
    Connect({.model = 13});
    Pbx().Program({"996S/0123456789ABCDEF/"});
    ExpectDialog<CDlgPBXInf>([](CDlgPBXInf& dialog) {
        ExpectPresentable(dialog, "CDlgPBXInf");
        EXPECT_EQ(Control<QLabel>(dialog, 1017).text(), "QV-HRA516 area 13");
        EXPECT_EQ(Control<QLabel>(dialog, 1019).text(), "Version 1.0.0");
        EXPECT_EQ(Control<QLabel>(dialog, 1021).text(), "0123456789ABCDEF");
        Click(dialog, 1007);
    });
    EXPECT_EQ(CDlgPBXInf(GetConsole()).DoModal(), DialogResult::Ok);
}

TEST_F(ConnectTest, GalleryOfLogonAndConnect)
{
    SaveProfile("Head office", ProfileLink::Rs232c);
    CDlgLogon start(GetConsole());
    ExpectPresentable(start, "CDlgLogon-compact");
    Click(start, logon::Connect);
    Click(start, logon::UseProfile);
    ExpectPresentable(start, "CDlgLogon");
    RunConnect([](CDlgLoginPBX& dialog) {
        ExpectPresentable(dialog, "CDlgLoginPBX");
        Click(dialog, CancelButton);
    });
}

} // namespace
} // namespace qvhr::test
