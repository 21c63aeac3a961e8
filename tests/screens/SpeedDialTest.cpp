#include "base/CFileAccess.h"
#include "base/Settings.h"
#include "screens/feature/CDlgSpeedError.h"
#include "screens/feature/CViewSpeedDial.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/screens/support/ScreenFixture.h"
#include "texts/Common.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace qvhr::test {
namespace {

enum Button { ImportButton = 1009, ExportButton = 1010 };

class SpeedDialTest : public ScreenFixture
{
protected:
    QString FileWith(const QByteArray& content)
    {
        EXPECT_EQ(SaveFileContent(m_path, content), FileResult::Ok);
        return m_path;
    }

    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath("entries.csv");
};

TEST_F(SpeedDialTest, AnEntryIsTidiedAndSentUnderItsNumber)
{
    ExpectEdits<CViewSpeedDial>({
        {Typing({104, 19, 1}, "1]2[p3x"), {"001S99/1[2]P3/"}},
        {Typing({101, 0, 0}, "Taxi  "), {"011S20/Taxi/"}},
        {Pasting({104, 19, 1}, {100, 0, 1}), {"001S00/1[2]P3/"}},
        {Typing({102, 3, 1}, "1[2"), {}, "01209222"},
    });
}

// What the PBX cannot hold would otherwise reach it as '?', or not at all.
TEST_F(SpeedDialTest, ANameTakesOnlyWhatThePbxCanHold)
{
    ExpectEdits<CViewSpeedDial>({
        {Typing({101, 0, 0}, "A→Bś⅝"), {"011S20/AB/"}},
        {Typing({101, 1, 0}, "Café~"), {"011S21/Caf`/"}},
        {Pasting("Zoë→Ann", {101, 2, 0}), {"011S22/ZoAnn/"}},
    });
    // The PBX's codes would drop them on the way, so only the cell shows that a name is refused more than the rest.
    auto& screen = Open<CViewSpeedDial>();
    TypeInto(screen, {101, 3, 0}, "Zoë~");
    EXPECT_EQ(CellText(screen, {101, 3, 0}), "Zo");
}

TEST_F(SpeedDialTest, ABadNumberIsRefusedWithTheButtonsCodeEvenWhenNothingWasEdited)
{
    const struct {
        std::string number;
        QString ok, apply, cancel;
    } cases[] = {
        {"12A", "0120920F", "0120922F", "0120921F"},
        {"S12S", "01209201", "01209221", "01209211"},
        {"1S2s", "01209202", "01209222", "01209212"},
    };
    for (const auto& one : cases) {
        Connect({});
        Pbx().Program({"001S45/" + one.number + "/"});
        auto& screen = Open<CViewSpeedDial>();
        EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Invalid);
        ExpectMessage(one.ok);
        Click(screen, OkButton);
        EXPECT_EQ(FocusedCell(screen), (Cell{102, 5, 1}));
        ExpectMessage(text::SaveChanges, DialogResult::Yes);
        ExpectMessage(one.cancel);
        Click(screen, CancelButton);
        ExpectMessage(one.apply);
        EXPECT_EQ(Apply(screen), Commands{});
        EXPECT_FALSE(screen.IsClosing());
    }
}

TEST_F(SpeedDialTest, AnImportIsAnEditAndListsWhatItRejected)
{
    auto& screen = Open<CViewSpeedDial>();
    AnswerFileDialog(FileWith("\"No.\",\"Name\"\r\n21,\"Smith, J\",\"Dial=0312\"\r\n"));
    ExpectDialog<CDlgSpeedError>([&](CDlgSpeedError& dialog) {
        EXPECT_EQ(CellText(screen, {101, 1, 0}), "Smith, J");
        const auto& list = Control<QListWidget>(dialog, 1156);
        EXPECT_EQ(list.count(), 1);
        EXPECT_TRUE(list.item(0)->text().startsWith("Line 1: skipped"));
        Click(dialog, OkButton);
    });
    Click(screen, ImportButton);
    EXPECT_EQ(SentCommands(), Commands{});
    EXPECT_EQ(ReadSetting(setting::SpeedDialPathName), m_folder.path() + '/');
    EXPECT_EQ(Apply(screen).size(), 2u);
}

TEST_F(SpeedDialTest, AnExportHoldsTheUnsavedEditsAndImportsWithoutAWord)
{
    StartOffline();
    auto& screen = Open<CViewSpeedDial>();
    TypeInto(screen, {100, 7, 0}, "Main office");
    AnswerFileDialog(m_path);
    Click(screen, ExportButton);

    TypeInto(screen, {100, 7, 0}, "Other");
    AnswerFileDialog(m_path);
    Click(screen, ImportButton);
    EXPECT_EQ(CellText(screen, {100, 7, 0}), "Main office");
}

TEST_F(SpeedDialTest, AFailedExportSaysWhyAndSparesTheOldFile)
{
    StartOffline();
    auto& screen = Open<CViewSpeedDial>();
    const auto expectFailure = [&](TextId text, const QString& code) {
        AnswerFileDialog(m_path);
        ExpectMessage(text, code);
        Click(screen, ExportButton);
        EXPECT_EQ(GetFileSizeByPath(m_path), 3u);
    };
    FileWith("old");
    {
        const FileSizeLimit limit(600);
        expectFailure(text::FileTooLarge, "01089242");
    }
    RemoveSetting(setting::CheckDiskSize);
    expectFailure(text::DiskFull, "01069243");
}

TEST_F(SpeedDialTest, ReportsUnderItsOwnCodes)
{
    ExpectMessage("01209251");
    CopyAndPaste(Open<CViewSpeedDial>(), {100, 0, 0}, {103, 1, 1});
    ExpectStepCodes<CViewSpeedDial>(0x9251, 0x9252, Typing({100, 0, 1}, "1"));
}

TEST_F(SpeedDialTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSpeedDial>();
}

TEST_F(SpeedDialTest, GalleryWithTheErrorListFoldedAndUnfolded)
{
    StartOffline();
    auto& screen = Open<CViewSpeedDial>();
    AnswerFileDialog(FileWith("00,Main office,0312\nx\n01,A name that is far too long,-1x[\n"));
    ExpectDialog<CDlgSpeedError>([](CDlgSpeedError& dialog) {
        const auto pressEnter = [&] {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            Settle();
        };
        const QSize folded = dialog.size();
        ExpectPresentable(dialog, "CDlgSpeedError");
        pressEnter();
        EXPECT_EQ(dialog.width(), folded.width());
        EXPECT_GT(dialog.height(), folded.height());
        ExpectPresentable(dialog, "CDlgSpeedError-Details");
        pressEnter();
        EXPECT_EQ(dialog.size(), folded);
        Click(dialog, OkButton);
    });
    Click(screen, ImportButton);
    ExpectPresentable(screen, "CViewSpeedDial");
}

} // namespace
} // namespace qvhr::test
