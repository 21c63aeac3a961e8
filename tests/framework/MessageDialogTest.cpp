#include "base/Settings.h"
#include "framework/Messages.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"

#include <QTest>

namespace qvhr::test {
namespace {

using MessageDialogTest = ConsoleFixture;

TEST_F(MessageDialogTest, ButtonsAndKeysGiveTheirResults)
{
    struct Case {
        MessageButtons buttons;
        int defaultButton;
        Qt::Key key;
        DialogResult result;
    };
    for (const Case& each : {
             Case{MessageButtons::Ok, 0, Qt::Key_Return, DialogResult::Ok},
             Case{MessageButtons::Ok, 0, Qt::Key_Escape, DialogResult::Cancel},
             Case{MessageButtons::OkCancel, 1, Qt::Key_Return, DialogResult::Cancel},
             Case{MessageButtons::YesNo, 0, Qt::Key_Return, DialogResult::Yes},
             Case{MessageButtons::YesNo, 1, Qt::Key_Return, DialogResult::No},
             Case{MessageButtons::YesNo, 0, Qt::Key_Escape, DialogResult::Cancel},
             Case{MessageButtons::YesNoCancel, 2, Qt::Key_Return, DialogResult::Cancel},
             Case{MessageButtons::YesNoCancel, 7, Qt::Key_Return, DialogResult::Yes},
             Case{MessageButtons::Special, 0, Qt::Key_Return, DialogResult::Special},
         }) {
        ExpectDialog<CDlgMessageDialog>([&](auto& dialog) { QTest::keyClick(&dialog, each.key); });
        const Message message{.text = "?", .buttons = each.buttons, .defaultButton = each.defaultButton};
        EXPECT_EQ(ShowMessage(GetConsole(), message), each.result);
    }
}

TEST_F(MessageDialogTest, CodesAreShownAndLoggedForOneRun)
{
    const QString log = GetConsole().Paths().commLogPath + "/MsgDlgCode.log";
    m_clock.SetLocalTime({QDate(2003, 5, 19), QTime(14, 3, 7, 50)});
    ExpectMessage("00AF6303");
    ShowError(GetConsole(), "100 %1", MessageCode::FromStatus(175, 0x6303));
    AnswerMessage();
    ShowInformation(GetConsole(), "No code, no line");

    EXPECT_EQ(ShownMessages().at(0).text, "100 %1\n\n(00AF6303H)");
    EXPECT_EQ(ReadWholeFile(log), "2003/05/19 Mon  14:03:07.050  Code = 00AF6303\n");

    Start();
    EXPECT_FALSE(QFile::exists(log));

    RemoveSetting(setting::CheckDiskSize);
    ExpectMessage("00AF6303");
    ShowError(GetConsole(), "100 %1", MessageCode::FromStatus(175, 0x6303));
    EXPECT_FALSE(QFile::exists(log)) << "without room on the disk";
}

TEST_F(MessageDialogTest, AnEmptyLogFolderIsNotTheRootFolder)
{
    WriteSetting(setting::CommLogPath, "");
    ExpectMessage("012F6304");
    ShowError(GetConsole(), "Not logged", MessageCode{0x012F6304});
    EXPECT_FALSE(QFile::exists("/MsgDlgCode.log"));
    EXPECT_FALSE(QFile::exists("MsgDlgCode.log"));
}

TEST_F(MessageDialogTest, Gallery)
{
    CDlgMessageDialog dialog(GetConsole());
    dialog.SetMessageStyle(MessageIcon::Stop, MessageButtons::YesNoCancel);
    dialog.SetMessageText(GetConsole().GetText(text::GeneralError));
    dialog.ShowMessageByCode(MessageCode{0x012F6304});
    ExpectPresentable(dialog, "CDlgMessageDialog");
}

} // namespace
} // namespace qvhr::test
