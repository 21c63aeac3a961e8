#include "base/Settings.h"
#include "data/CPbxDataManager.h"
#include "framework/UserSettings.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QFileDialog>
#include <QStatusBar>

namespace qvhr::test {
namespace {

using enum Command;
using enum DialogResult;

class FileCommandsTest : public FrameFixture
{
protected:
    QString SaveNewFile(const QString& name)
    {
        AnswerFileDialog(HomePath(name));
        Choose(SaveAs);
        return HomePath(name);
    }

    WorkState State() { return GetConsole().GetWorkState(); }
    QString CurrentFile() { return GetConsole().User().GetSystemDataPathName(); }
};

TEST_F(FileCommandsTest, AnEditThatWasNeverAppliedIsSavedAndFoundAgain)
{
    StartWithNewData();
    const int entry = EditHoldRecall();
    AnswerFileDialog(HomePath("R&D"));
    Choose(Save);
    const QString path = HomePath("R&D.qvd");
    EXPECT_EQ(State(), WorkState::FileOpen);
    EXPECT_EQ(Control<QLabel>(*m_frame->statusBar(), 1).text(), "Editing offline  R&D.qvd");
    EXPECT_EQ(ReadSetting(setting::SysOpenPathName), QFileInfo(path).path() + '/');
    Choose(Close);
    EXPECT_FALSE(IsOpen(ScreenNumber::SysTimers));

    StartFrame();
    const auto actions = m_frame->findChildren<QAction*>();
    const auto recent = std::ranges::find(actions, QVariant(path), &QAction::data);
    ASSERT_NE(recent, actions.end());
    EXPECT_TRUE((*recent)->text().endsWith("R&&D.qvd"));
    (*recent)->trigger();
    EXPECT_EQ(HoldRecall().currentIndex(), entry);

    Choose(Close);
    Connect();
    EXPECT_FALSE((*recent)->isVisible());
}

TEST_F(FileCommandsTest, TheSaveQuestionGuardsEveryCommandThatDropsData)
{
    StartWithNewData();
    const QByteArray saved = ReadWholeFile(SaveNewFile("site.qvd"));
    const int entry = EditHoldRecall();
    // Told of a refused save, the user may have to make room: the failed save takes none while the message shows.
    QStringList held;
    WhileAMessageShows([&] { held += OpenFilesIn(HomePath()); });

    for (const Command command : {New, Open, Close, Exit}) {
        for (const DialogResult answer : {Cancel, Yes}) {
            if (command == Exit)
                ExpectMessage(text::AskExit, Yes);
            ExpectMessage(text::AskSaveToFile, answer);
            if (answer == Yes)
                ExpectMessage(text::FileTooLarge);
            const FileSizeLimit limit(4096);
            Choose(command);
            ASSERT_TRUE(IsOpen(ScreenNumber::SysTimers) && m_frame->isVisible());
        }
    }
    EXPECT_EQ(ReadWholeFile(CurrentFile()), saved);
    EXPECT_EQ(held, QStringList());

    ExpectMessage(text::AskSaveToFile, Yes);
    Choose(Close);
    AnswerFileDialog(HomePath("site.qvd"));
    Choose(Open);
    EXPECT_EQ(HoldRecall().currentIndex(), entry);
}

TEST_F(FileCommandsTest, NoAndACancelledFileDialogBothGoOnWithoutSaving)
{
    StartWithNewData();
    const int entry = EditHoldRecall();
    ExpectMessage(text::AskSaveToFile, No);
    Choose(New);
    EXPECT_EQ(EditHoldRecall(), entry);

    ExpectMessage(text::AskSaveToFile, Yes);
    AnswerFileDialog({});
    Choose(Close);
    EXPECT_EQ(State(), WorkState::NoData);
}

TEST_F(FileCommandsTest, AHandOverChangesTheCurrentFileOnlyWhenItLoads)
{
    StartWithNewData();
    const QString other = SaveNewFile("other.qvd");
    const QString current = SaveNewFile("current.qvd");
    EditHoldRecall();
    ExpectMessage(text::AskSaveToFile, Cancel);
    m_frame->OnOpenFromOtherInstance(other);
    EXPECT_EQ(CurrentFile(), current);

    ExpectDialog<DialogBase>([&](DialogBase& about) {
        m_frame->OnOpenFromOtherInstance(other);
        about.EndDialog(Ok);
    });
    Choose(About);
    EXPECT_EQ(CurrentFile(), current);

    ExpectMessage(text::AskSaveToFile, No);
    ExpectMessage(text::FileOpenFailed);
    m_frame->OnOpenFromOtherInstance(HomePath("gone.qvd"));
    EXPECT_EQ(State(), WorkState::NoData);
    EXPECT_EQ(CurrentFile(), "");

    ExpectDialog<QFileDialog>([&](QFileDialog&) { m_frame->OnOpenFromOtherInstance(other); });
    Choose(Open);
    EXPECT_TRUE(WaitUntil([&] { return CurrentFile() == other; }));

    Choose(Close);
    Connect();
    m_frame->OnOpenFromOtherInstance(other);
    EXPECT_EQ(State(), WorkState::Connected);
}

TEST_F(FileCommandsTest, AHandOverThatClosesTheSaveDialogDoesNotDropTheData)
{
    StartWithNewData();
    const QString other = SaveNewFile("other.qvd");
    Choose(New);
    EditHoldRecall();
    ExpectMessage(text::AskSaveToFile, Yes);
    ExpectDialog<QFileDialog>([&](QFileDialog&) { m_frame->OnOpenFromOtherInstance(other); });
    ExpectMessage(text::AskSaveToFile, Cancel);
    Choose(Close);
    ASSERT_TRUE(WaitUntil([&] { return AllDialogsCame(); }));
    EXPECT_TRUE(GetConsole().Data().IsChanged());
}

TEST_F(FileCommandsTest, TheSessionEndsOnlyOfflineAndWithTheUsersConsent)
{
    EXPECT_FALSE(StartConnected().OnQueryEndSession());

    StartWithNewData();
    EditHoldRecall();
    ExpectMessage(text::AskExit, Cancel);
    EXPECT_FALSE(m_frame->OnQueryEndSession());
    ExpectMessage(text::AskExit, Yes);
    ExpectMessage(text::AskSaveToFile, No);
    EXPECT_TRUE(m_frame->OnQueryEndSession());
    EXPECT_TRUE(WaitUntil([&] { return m_frame->isHidden(); }));
}

} // namespace
} // namespace qvhr::test
