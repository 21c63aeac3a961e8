// The two set-up dialogs and the files that they and the logon keep.
#include "base/Settings.h"
#include "connection/CDlgSetupModemInfo.h"
#include "connection/CDlgSetupRs232cInfo.h"
#include "connection/LastLogonChoices.h"
#include "connection/LineSettings.h"
#include "framework/CDlgMessageDialog.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Connection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

QByteArray Padded(const QByteArray& text, int width)
{
    return text.leftJustified(width, '\0');
}

class LinkSetupTest : public ConnectedFixture
{
protected:
    QString File() { return GetConsole().Paths().commPathName; }
    void OfferPorts(const QStringList& names)
    {
        Line().Change([&](auto& line) { line.names = names; });
    }

    LinkSettings m_settings = LoadLinkSettings(HomePath("none"));
};

TEST_F(LinkSetupTest, BothDialogsWriteTheExactFile)
{
    OfferPorts({"COM1", "ttyUSB0", "COM3"});
    const CDlgSetupRs232cInfo direct(GetConsole(), m_settings);
    Control<QComboBox>(direct, link_form::Port).setCurrentText("ttyUSB0");
    Click(direct, OkButton);

    const CDlgSetupModemInfo modem(GetConsole(), m_settings);
    Control<QLineEdit>(modem, link_form::PhoneNumber).insert("(020) 12a3,-4");
    // The caret stays where the last refused character was.
    EXPECT_EQ(Control<QLineEdit>(modem, link_form::PhoneNumber).cursorPosition(), 6);
    Control<QPlainTextEdit>(modem, link_form::Comment).insertPlainText("Site\n" + QString(300, 'x'));
    Control<QComboBox>(modem, link_form::DialType).setCurrentIndex(2);
    Control<QComboBox>(modem, link_form::Speed).setCurrentText("19200");
    Click(modem, link_form::Custom);
    TypeInto(modem, link_form::InitString, "ATZ");
    Click(modem, OkButton);
    EXPECT_EQ(Control<QPlainTextEdit>(modem, link_form::Comment).toPlainText().size(), 200);

    const QByteArray expected =
        Padded("ttyUSB0", 14) + QByteArray::fromHex("0B000000 01000000 01000000 00000000 00000000 00000000") +
        Padded("ATZ", 131) + Padded("020 123,-4", 33) + Padded("Site\n" + QByteArray(195, 'x'), 203) +
        QByteArray::fromHex("02000000") + Padded("COM3", 14) +
        QByteArray::fromHex("0D000000 01000000 01000000 00000000 00000000 01000000 0000000000");
    ASSERT_EQ(expected.size(), 452);
    EXPECT_EQ(ReadWholeFile(File()), expected);
    EXPECT_EQ(LoadLinkSettings(File()).modem, m_settings.modem);
}

TEST_F(LinkSetupTest, StoredChoicesAreFoundExactly)
{
    OfferPorts({"COM10", "COM11", "COM1", "a-name-too-long"});
    m_settings.modem.line.speed.value = SpeedCodeOf(128000);
    const CDlgSetupRs232cInfo direct(GetConsole(), m_settings);
    EXPECT_EQ(Control<QComboBox>(direct, link_form::Port).currentText(), "COM1");
    EXPECT_EQ(Control<QComboBox>(direct, link_form::Port).count(), 3);

    const CDlgSetupModemInfo modem(GetConsole(), m_settings);
    EXPECT_EQ(Control<QComboBox>(modem, link_form::Port).currentText(), "COM10");
    EXPECT_EQ(Control<QComboBox>(modem, link_form::Speed).currentIndex(), -1);
    Click(modem, OkButton);
    EXPECT_EQ(m_settings.modem.line.speed.value, SpeedCodeOf(115200));
}

TEST_F(LinkSetupTest, AFailedSaveIsShownAndChangesNothing)
{
    WriteWholeFile(File(), "the old file");
    RemoveSetting(setting::CheckDiskSize);
    const LinkSettings before = m_settings;
    ExpectDialog<CDlgSetupRs232cInfo>([](auto& dialog) {
        Click(dialog, OkButton);
        Click(dialog, CancelButton);
    });
    ExpectMessage(text::LinkSettingsNotSaved);
    EXPECT_EQ(CDlgSetupRs232cInfo(GetConsole(), m_settings).DoModal(), DialogResult::Cancel);
    EXPECT_EQ(ReadWholeFile(File()), "the old file");
    EXPECT_EQ(m_settings.rs232c, before.rs232c);
}

TEST_F(LinkSetupTest, DamagedFilesAreReadSafely)
{
    WriteWholeFile(File(), QByteArray(451, 'x'));
    EXPECT_EQ(BuildRs232cConnectInfo(LoadLinkSettings(File()).rs232c).speedIndex, SpeedCodeOf(9600));
    WriteWholeFile(File(), QByteArray(452, 'x'));
    m_settings = LoadLinkSettings(File());
    const CDlgSetupModemInfo modem(GetConsole(), m_settings);
    EXPECT_EQ(Control<QLineEdit>(modem, link_form::InitString).text().size(), 129);

    WriteWholeFile(File(), QByteArray(35, 'x'));
    EXPECT_FALSE(LoadLastLogonChoices(File()).connect);
    WriteWholeFile(File(), QByteArray(36, 'x'));
    EXPECT_EQ(LoadLastLogonChoices(File()).profileName.size(), 21);
    EXPECT_EQ(LoadLastLogonChoices(File()).link, ProfileLink::Rs232c);
}

TEST_F(LinkSetupTest, TheModemTestInitialisesWithoutDialling)
{
    CDlgSetupModemInfo dialog(GetConsole(), m_settings);
    const auto test = [&] {
        Click(dialog, link_form::Test);
        ASSERT_TRUE(WaitUntil([&] {
            m_clock.ExpireTimeOuts();
            return AllDialogsCame();
        }));
        EXPECT_FALSE(dialog.IsBusy());
    };
    Pbx().Configure([](auto& pbx) { pbx.modem.emplace().answers["AT&F"] = {}; });
    ExpectMessage("00D04502");
    test();

    Pbx().Configure([](auto& pbx) { pbx.modem.emplace(); });
    ExpectMessage(text::ModemTestPassed);
    test();
    EXPECT_EQ(Pbx().ModemCommands().back(), "AT&FS10=150");

    Click(dialog, link_form::Custom);
    ExpectMessage("00D74501");
    test();

    Click(dialog, link_form::Default);
    const std::pair<PortLockFailure, const char*> locks[] = {
        {{"/tmp/LCK..pts_5", "File too large"}, "/tmp/LCK..pts_5 could not be written: File too large"},
        {{"/var/lock/LCK..ttyS0", {}, true, 4321}, "lock file /var/lock/LCK..ttyS0 belongs to process 4321."},
    };
    for (const auto& [failure, words] : locks) {
        Line().Change([&](auto& line) {
            line.opens = false;
            line.lockFailure = failure;
        });
        ExpectMessage("00CB4501");
        test();
        EXPECT_THAT(ShownMessages().back().text.toStdString(), testing::HasSubstr(words));
    }
}

TEST_F(LinkSetupTest, Gallery)
{
    CDlgSetupRs232cInfo direct(GetConsole(), m_settings);
    ExpectPresentable(direct, "CDlgSetupRs232cInfo");
    CDlgSetupModemInfo modem(GetConsole(), m_settings);
    ExpectPresentable(modem, "CDlgSetupModemInfo");

    OfferPorts({});
    CDlgSetupRs232cInfo withoutPorts(GetConsole(), m_settings);
    ExpectPresentable(withoutPorts, "CDlgSetupRs232cInfo-no-ports");
    EXPECT_FALSE(Control(withoutPorts, OkButton).isEnabled());
}

} // namespace
} // namespace qvhr::test
