#include "base/CFileAccess.h"
#include "base/Settings.h"
#include "framework/UserSettings.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/Presentable.h"
#include "tests/tools/support/RomFiles.h"
#include "texts/Common.h"
#include "texts/Install.h"
#include "tools/install/CDlgInstallError.h"
#include "tools/install/CDlgInstallReport.h"
#include "tools/install/CDlgInstallSelect.h"
#include "tools/install/InstallBackup.h"

#include <QLabel>

namespace qvhr::test {
namespace {

enum ControlId { Cancel = 2, CurrentVersion = 1083, NewVersion = 1084, Abandon = 1083 };

QString TextOf(const QWidget& dialog, int id)
{
    return Control<QLabel>(dialog, id).text();
}

class InstallDialogsTest : public ConnectedFixture
{
protected:
    // The messages that the file causes are queued by `expectMessages`. Gives whether the install can start.
    bool ChooseFile(
        QDialog& dialog, const QString& path, const std::function<void()>& expectMessages = [] {})
    {
        AnswerFileDialog(path);
        expectMessages();
        Click(dialog, SelectButton);
        return Control(dialog, StartButton).isEnabled();
    }

    void InterruptAt(InstallMode state)
    {
        GetConsole().User().SetInstallMode(state);
        ASSERT_EQ(SaveFileContent(Backup(), "the site"), FileResult::Ok);
    }

    DialogResult RunError(const std::function<void(CDlgInstallError&)>& drive)
    {
        ExpectDialog<CDlgInstallError>(drive);
        return CDlgInstallError(GetConsole(), Status::Failed).DoModal();
    }

    void AbandonInto(QDialog& dialog, const QString& path, std::optional<TextId> failure = std::nullopt)
    {
        ExpectMessage(text::AskAbandonInstall, DialogResult::Yes);
        AnswerFileDialog(path);
        if (failure)
            ExpectMessage(*failure);
        Click(dialog, Abandon);
    }

    QString Backup() { return BackupPath(GetConsole()); }
    InstallMode State() { return GetConsole().User().GetInstallMode(); }

    const QString m_home = qEnvironmentVariable("QVHR_HOME");
};

TEST_F(InstallDialogsTest, OnlyAFileThatPassesEveryCheckCanBeInstalled)
{
    CDlgInstallSelect selection(Connect({.model = 9}), SelectionMode::Install);
    const auto message = [this](auto what, DialogResult answer = DialogResult::Ok) {
        return [=, this] { ExpectMessage(what, answer); };
    };
    ExpectSelection(*this, [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, CurrentVersion), "QV-HRA516 1.0.0(SIM516-00001) Area 9");
        EXPECT_FALSE(Control(dialog, StartButton).isEnabled());

        EXPECT_TRUE(ChooseFile(dialog, RomSpec{}.Write()));
        EXPECT_EQ(TextOf(dialog, NewVersion), "QV-HRA516 1.1.0");
        EXPECT_TRUE(ChooseFile(dialog, m_home + "/missing.s", message("01013303")));
        ASSERT_EQ(SaveFileContent(m_home + "/short.s", "short"), FileResult::Ok);
        EXPECT_TRUE(ChooseFile(dialog, m_home + "/short.s", message("01023304")));

        EXPECT_FALSE(ChooseFile(dialog, RomSpec{.imageSize = 999}.Write(), message("01023304")));
        EXPECT_EQ(TextOf(dialog, NewVersion), "");
        EXPECT_FALSE(ChooseFile(dialog, RomSpec{.area = 8}.Write(), message("012F3305")));
        EXPECT_TRUE(ShownMessages().back().text.contains("HRA516"));
        EXPECT_FALSE(ChooseFile(dialog, RomSpec{.version = "2.0.0"}.Write(), message(text::RomTooNew)));

        const QString older = RomSpec{.version = "0.9.9"}.Write();
        EXPECT_FALSE(ChooseFile(dialog, older, message(text::AskOlderRom, DialogResult::No)));
        EXPECT_TRUE(ChooseFile(dialog, older, message(text::AskOlderRom, DialogResult::Yes)));
        EXPECT_EQ(GetConsole().User().GetROMPathName(), older);

        for (const DialogResult answer : {DialogResult::No, DialogResult::Yes}) {
            ExpectMessage(text::AskStartInstall, answer);
            Click(dialog, StartButton);
        }
    });
    EXPECT_EQ(selection.DoModal(), DialogResult::Ok);
    EXPECT_EQ(selection.GetRom().version, "0.9.9");
}

TEST_F(InstallDialogsTest, TheSelectionNeedsAnAnswerToTheBootVersionRequest)
{
    LetRun<CDlgInstallSelect>();
    const auto run = [this](const char* code) {
        ExpectMessage(code);
        return CDlgInstallSelect(GetConsole(), SelectionMode::Install).DoModal();
    };
    EXPECT_EQ(run("00AF3302"), DialogResult::LinkFailed);
    Connect();
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::BootVersion});
    EXPECT_EQ(run("009D3301"), DialogResult::Cancel);
    CutLineAtNextRequest();
    EXPECT_EQ(run("00AF3302"), DialogResult::LinkFailed);
}

TEST_F(InstallDialogsTest, AbandoningSavesABackupThatThePbxStillNeeds)
{
    for (const InstallMode state : {InstallMode::Download, InstallMode::Restore}) {
        InterruptAt(state);
        const QString copy = m_home + QString("/copy%1.qvd").arg(static_cast<int>(state));
        EXPECT_EQ(RunError([&](QDialog& dialog) { AbandonInto(dialog, copy); }), DialogResult::Cancel);
        EXPECT_EQ(ReadFileContent(copy), "the site");
        EXPECT_EQ(FileExists(Backup()), state == InstallMode::Download);
        EXPECT_EQ(State(), InstallMode::None);
    }
    EXPECT_EQ(ReadSetting(setting::SysOpenPathName), m_home + '/');
}

TEST_F(InstallDialogsTest, WithoutACopyTheInstallCannotBeAbandoned)
{
    InterruptAt(InstallMode::Restore);
    ASSERT_TRUE(QFile::link(Backup(), m_home + "/link.qvd"));
    RunError([&](CDlgInstallError& dialog) {
        ExpectMessage(text::AskAbandonInstall, DialogResult::No);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        AbandonInto(dialog, {});
        AbandonInto(dialog, Backup(), text::FileNotWritten);
        AbandonInto(dialog, m_home + "/link.qvd", text::FileNotWritten);
        {
            const FileSizeLimit limit(4);
            AbandonInto(dialog, m_home + "/large.qvd", text::FileTooLarge);
        }
        RemoveSetting(setting::CheckDiskSize);
        AbandonInto(dialog, m_home + "/full.qvd", text::DiskFull);
        dialog.RequestClose();
    });
    EXPECT_EQ(ReadFileContent(Backup()), "the site");
    EXPECT_EQ(State(), InstallMode::Restore);
}

TEST_F(InstallDialogsTest, AbandoningAsksNothingWhenThereIsNothingToLose)
{
    InterruptAt(InstallMode::Backup);
    RunError([](QDialog& dialog) { Click(dialog, Abandon); });
    EXPECT_FALSE(FileExists(Backup()));
    EXPECT_EQ(State(), InstallMode::None);

    GetConsole().User().SetInstallMode(InstallMode::Restore);
    RunError([](QDialog& dialog) { Click(dialog, Abandon); });
    EXPECT_EQ(State(), InstallMode::None);
}

TEST_F(InstallDialogsTest, GalleryOfTheSelection)
{
    Connect();
    const struct {
        SelectionMode mode;
        RomSpec rom;
        const char* name;
    } cases[] = {
        {SelectionMode::Install, {}, "CDlgInstallSelect"},
        // An older version is no question in these two.
        {SelectionMode::DownloadOnly, {.version = "0.9"}, "CDlgInstallSelect-DownloadOnly"},
        {SelectionMode::BootProgram, {.kind = 1, .version = "0.9"}, "CDlgInstallSelect-BootProgram"},
    };
    for (const auto& row : cases) {
        ExpectSelection(*this, [&](QDialog& dialog) {
            EXPECT_TRUE(ChooseFile(dialog, row.rom.Write()));
            if (row.mode == SelectionMode::BootProgram) {
                EXPECT_EQ(TextOf(dialog, CurrentVersion), "Boot program 1.0");
            }
            ExpectPresentable(dialog, row.name);
            Click(dialog, Cancel);
        });
        CDlgInstallSelect(GetConsole(), row.mode).DoModal();
    }
}

TEST_F(InstallDialogsTest, GalleryOfReportAndError)
{
    const struct {
        InstallKind kind;
        InstallMode state;
        int downloadLine;
        const char* name;
    } cases[] = {
        {InstallKind::Software, InstallMode::None, 1183, "CDlgInstallReport"},
        {InstallKind::Software, InstallMode::Download, 1182, "CDlgInstallReport-DownloadOnly"},
        {InstallKind::BootProgram, InstallMode::None, 1183, "CDlgInstallReport-BootProgram"},
    };
    for (const auto& row : cases) {
        CDlgInstallReport report(GetConsole(), row.kind, row.state);
        report.ShowStep(InstallStep::Download);
        report.ShowProgress(240, 1000);
        EXPECT_TRUE(Control(report, row.downloadLine).isEnabled());
        EXPECT_EQ(TextOf(report, 1185), "24 %");
        ExpectPresentable(report, row.name);
    }

    CDlgInstallError general(GetConsole(), Status::Failed);
    ExpectPresentable(general, "CDlgInstallError");
    CDlgInstallError refused(GetConsole(), Status::DownloadEndFailed);
    ExpectPresentable(refused, "CDlgInstallError-ImageRefused");
}

} // namespace
} // namespace qvhr::test
