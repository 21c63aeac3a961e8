#include "framework/CScreenRegistry.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace qvhr::test {
namespace {

class Probe : public DialogBase
{
public:
    explicit Probe(Console& console, DialogId id = DialogId::Automatic) : DialogBase(console)
    {
        SetDialogId(id);
        auto* page = new QVBoxLayout(this);
        page->addWidget(edit);
        AddButtonRow(*page, {{text::Ok}, {text::Cancel}, {text::Help}});
    }

    using DialogBase::SetRunsHidden;

    void OnInitDialog() override { atStart(); }

    QLineEdit* edit = new QLineEdit;
    std::function<void()> atStart = [] {};
};

using DialogBaseTest = ConsoleFixture;

TEST_F(DialogBaseTest, EveryWayOutGivesItsResultAndLeavesTheRegistry)
{
    const std::vector<std::pair<std::function<void(Probe&)>, DialogResult>> ways{
        {[](Probe& dialog) { QTest::keyClick(dialog.edit, Qt::Key_Return); }, DialogResult::Ok},
        {[](Probe& dialog) { QTest::keyClick(dialog.edit, Qt::Key_Escape); }, DialogResult::Cancel},
        {[](Probe& dialog) { dialog.close(); }, DialogResult::Cancel},
        {[](Probe& dialog) { dialog.EndDialog(DialogResult::Back), Click(dialog, 1); }, DialogResult::Back},
    };
    Probe dialog(GetConsole());
    for (const auto& [way, result] : ways) {
        ExpectDialog<Probe>(way);
        EXPECT_EQ(dialog.DoModal(), result);
        EXPECT_FALSE(dialog.isVisible() || GetConsole().Registry().HasOpenDialogs());
    }
}

TEST_F(DialogBaseTest, CanAskAndEndDuringItsStartWithoutShowing)
{
    Probe dialog(GetConsole());
    dialog.atStart = [&] { dialog.EndDialog(AskYesNoCancel(GetConsole(), text::SaveChanges)); };
    AnswerMessage(DialogResult::No);
    EXPECT_EQ(dialog.DoModal(), DialogResult::No);
}

TEST_F(DialogBaseTest, KeepsRunningAndModalWhileHidden)
{
    Probe dialog(GetConsole());
    ExpectDialog<Probe>([](Probe& running) {
        running.SetRunsHidden(true);
        QTimer::singleShot(0, &running, [&running] {
            EXPECT_EQ(QApplication::activeModalWidget(), &running);
            running.EndDialog(DialogResult::Next);
        });
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Next);
}

TEST_F(DialogBaseTest, IgnoresTheUserWhileBusyAndPutsOffACloseRequest)
{
    Probe dialog(GetConsole());
    bool stillBusy = true;
    ExpectDialog<Probe>([&](Probe&) {
        dialog.SetBusy(true);
        QTest::keyClicks(dialog.edit, "x");
        QTest::keyClick(dialog.edit, Qt::Key_Escape);
        dialog.close();
        GetConsole().Registry().CancelOpenDialogs();
        QTimer::singleShot(1, &dialog, [&] { dialog.SetBusy(stillBusy = false); });
    });
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    EXPECT_FALSE(stillBusy);
    EXPECT_EQ(dialog.edit->text(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DialogBaseTest, CancellingFromOutsideGoesInnermostFirst)
{
    Console& console = GetConsole();
    QStringList ended;
    ExpectDialog<Probe>([&](Probe&) {
        Probe(console, DialogId::ProfileEditor).DoModal();
        ended << "editor";
    });
    ExpectDialog<Probe>([&](Probe&) {
        EXPECT_EQ(AskFileToOpen(console, {}), std::nullopt);
        ended << "file";
    });
    ExpectDialog<QFileDialog>([&](auto&) { console.Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs); });

    EXPECT_EQ(Probe(console, DialogId::Workflow).DoModal(), DialogResult::Cancel);
    EXPECT_EQ(ended, QStringList({"file", "editor"}));
}

TEST_F(DialogBaseTest, ACancelledFileDialogTakesItsOwnQuestionAlong)
{
    Console& console = GetConsole();
    WriteWholeFile(HomePath("site.qvd"), "kept");
    bool questionLeft = false;
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        dialog.findChild<QListView*>("listView")->clearSelection();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(HomePath("site.qvd"));
        // Whether to replace the file: the dialog asks it in a box of its own, in which the link goes.
        QTimer::singleShot(0, &dialog, [&] {
            QMessageBox* question = dialog.findChild<QMessageBox*>();
            ASSERT_TRUE(question && question->isVisible());
            console.Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs);
            QTimer::singleShot(std::chrono::milliseconds(200), question, [&questionLeft, question] {
                questionLeft = true;
                question->reject();
            });
        });
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(AskFileToSave(console, {.folder = HomePath()}), std::nullopt);
    EXPECT_FALSE(questionLeft);
    EXPECT_EQ(ReadWholeFile(HomePath("site.qvd")), "kept");
}

TEST_F(DialogBaseTest, PreferencesOutliveALostConnection)
{
    ExpectDialog<Probe>([&](Probe& dialog) {
        GetConsole().Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs);
        Settle();
        Click(dialog, 1);
    });
    EXPECT_EQ(Probe(GetConsole(), DialogId::Preferences).DoModal(), DialogResult::Ok);
}

TEST_F(DialogBaseTest, AFileToSaveGetsItsSuffix)
{
    AnswerFileDialog(HomePath("site"));
    EXPECT_EQ(AskFileToSave(GetConsole(), {.suffix = "qvd"}), HomePath("site.qvd"));
}

} // namespace
} // namespace qvhr::test
