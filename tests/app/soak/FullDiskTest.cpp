// On a full disk every command that writes says so, no file changes, and the work can be saved once there is room.
#include "app/dialogs/CDlgChagneLanguage.h"
#include "app/dialogs/CDlgScreenCustomize.h"
#include "base/FirstStart.h"
#include "base/Settings.h"
#include "connection/CDlgEditProfile.h"
#include "connection/CDlgProfileList.h"
#include "data/CPbxDataManager.h"
#include "framework/CheckTree.h"
#include "framework/ProgrammerCodes.h"
#include "print/CDlgPrintDone.h"
#include "print/CDlgPrinter.h"
#include "tests/app/soak/HomeFiles.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tools/CDlgProgrammerCode.h"

#include <QTemporaryFile>

namespace qvhr::test {
namespace {

// scripts/soak.sh puts the home on a small disk where it may mount one, which is then really filled. Elsewhere a limit
// on the size of files stands in, which the console tells as a file too large.
class FullDisk
{
public:
    static bool IsReal() { return qEnvironmentVariableIsSet("QVHR_SOAK_SMALL_DISK"); }

    FullDisk()
    {
        if (!IsReal()) {
            m_limit.emplace(0);
            return;
        }
        const QByteArray page(4096, 'x');
        for (m_ballast.open(); m_ballast.write(page) > 0 && m_ballast.flush();) {
        }
    }

private:
    QTemporaryFile m_ballast;
    std::optional<FileSizeLimit> m_limit;
};

// The parameter is the room that the console wants to see before it writes. Without any, the write itself fails.
class OnAFullDisk : public FrameFixture, public testing::WithParamInterface<std::uint32_t>
{
protected:
    void SetUp() override { WriteSetting(setting::CheckDiskSize, GetParam()); }

    static auto FilesButLogs()
    {
        auto files = FilesIn(HomePath());
        std::erase_if(files, [](const auto& file) { return file.first.startsWith("Logs/"); });
        return files;
    }

    // The dialogs of the command have been listed, with its message.
    void ExpectRefused(Command command)
    {
        SCOPED_TRACE(qPrintable(ActionOf(command).text()));
        const auto before = FilesButLogs();
        const QStringList codes = ShownCodes();
        {
            const FullDisk full;
            Choose(command);
        }
        ASSERT_TRUE(AllDialogsCame());
        EXPECT_EQ(ShownCodes().size(), codes.size() + 1);
        EXPECT_TRUE(FilesButLogs() == before);
    }

    void ExpectFileRefused(Command command, const QString& path)
    {
        AnswerFileDialog(path);
        AnswerMessage();
        ExpectRefused(command);
    }
};

TEST_P(OnAFullDisk, NoDataIsLost)
{
    const QString path = HomePath("site.qvd");
    StartWithNewData();
    AnswerFileDialog(path);
    Choose(Command::Save);
    const int entry = EditHoldRecall();

    AnswerMessage();
    ExpectRefused(Command::Save);
    ExpectFileRefused(Command::SaveAs, path);
    ExpectFileRefused(Command::SaveAs, HomePath("other.qvd"));
    ExpectDialog<CDlgPrinter>([](CDlgPrinter& dialog) {
        auto& printers = *dialog.findChild<QComboBox*>();
        printers.setCurrentIndex(printers.count() - 1);
        Click(dialog, OkButton);
    });
    LetRun<CDlgPrintDone>();
    ExpectFileRefused(Command::Print, path);

    EXPECT_TRUE(GetConsole().Data().IsChanged());
    Choose(Command::Save);
    {
        const FullDisk full;
        StartFrame();
        AnswerFileDialog(path);
        Choose(Command::Open);
    }
    EXPECT_EQ(HoldRecall().currentIndex(), entry);
}

TEST_P(OnAFullDisk, ATransferSparesTheLastBackupAndTheLink)
{
    WriteSetting(setting::CommLogFlg, 1);
    WriteSetting(setting::CommLogDiskLen, 0);
    WriteSetting(setting::InteractiveLog, 1);
    WriteWholeFile(HomePath("site.qvd"), "the last backup");
    StartConnected();

    ExpectFileRefused(Command::TransferFromPbx, HomePath("site.qvd"));
    EXPECT_TRUE(GetConsole().IsConnected());
}

TEST_P(OnAFullDisk, CodesProfilesAndChoicesStayAsTheyWere)
{
    enum { Code = 1002, CodeAgain = 1003, NewProfile = 1083, ProfileName = 1082, ScreenTree = 101 };
    StartFrame();

    ExpectDialog<CDlgProgrammerCode>([](QDialog& dialog) {
        TypeInto(dialog, Code, "another");
        TypeInto(dialog, CodeAgain, "another");
        Click(dialog, OkButton);
    });
    AnswerMessage();
    ExpectRefused(Command::InstallerLevel);
    EXPECT_EQ(GetConsole().Codes().LevelOf("setup516"), Level::Installer);

    ExpectDialog<CDlgProfileList>([](QDialog& list) {
        Click(list, NewProfile);
        list.reject();
    });
    ExpectDialog<CDlgEditProfile>([](QDialog& editor) {
        TypeInto(editor, ProfileName, "Site");
        editor.accept();
        editor.reject();
    });
    AnswerMessage();
    ExpectRefused(Command::ProfileSetup);

    ExpectDialog<CDlgScreenCustomize>([](QDialog& dialog) {
        auto& tree = Control<CheckTree>(dialog, ScreenTree);
        tree.setCurrentItem(tree.Find(ScreenNumber::SysTimers));
        QTest::keyClick(&tree, Qt::Key_Space);
        dialog.accept();
        dialog.reject();
    });
    AnswerMessage();
    ExpectRefused(Command::ScreenCustomize);
}

// The texts of the language are there: only the choice cannot be kept, and the message must say why.
TEST_P(OnAFullDisk, ALanguageChangeSaysThatTheDiskIsFull)
{
    StartFrame();
    ExpectDialog<CDlgChagneLanguage>([](QDialog& dialog) {
        Control<QComboBox>(dialog, 1024).setCurrentText("English (American)");
        Click(dialog, OkButton);
        dialog.reject();
    });
    AnswerMessage();
    ExpectRefused(Command::Language);
    EXPECT_EQ(ShownCodes().back(), FullDisk::IsReal() ? "01062101" : "01082101");
    EXPECT_EQ(GetConsole().GetLanguage(), Language::British);
}

INSTANTIATE_TEST_SUITE_P(Soak, OnAFullDisk, testing::Values(0U, 1024U * 1024U));

TEST(Soak, AFirstStartOnAFullDiskIsMadeGoodByTheNext)
{
    {
        const FullDisk full;
        EXPECT_FALSE(SetUpFirstStart());
    }
    EXPECT_EQ(TestConsole().Start().Codes().LevelOf("setup516"), Level::Installer);
}

} // namespace
} // namespace qvhr::test
