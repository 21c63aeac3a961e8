#include "framework/CScreenRegistry.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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

// The folders that a file dialog has read since this was made. A folder is read in the background, and what the
// dialog and its name box do once it has been read comes after that.
class FolderReads
{
public:
    explicit FolderReads(QFileDialog& dialog)
        : m_connection(QObject::connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded,
                                        [this](const QString& folder) { m_read << QDir(folder); }))
    {}
    ~FolderReads() { QObject::disconnect(m_connection); }
    FolderReads(const FolderReads&) = delete;
    FolderReads& operator=(const FolderReads&) = delete;

    bool HasRead(const QString& folder) const { return m_read.contains(QDir(folder)); }

private:
    QList<QDir> m_read;
    QMetaObject::Connection m_connection;
};

// A folder that a file dialog has shown is read again whenever something in it changes, and the folders above one
// that it enters may be read as it enters it. Whoever shows the folders hears of each reading: so does the name box,
// whose list of completions might come back then.
void TellFolderReadAgain(QFileDialog& dialog, const QString& folder)
{
    emit dialog.findChild<QFileSystemModel*>()->directoryLoaded(folder);
    Settle();
}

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

// The name that the user typed, as the file dialog's own Save or Open button takes it.
void Enter(QFileDialog& dialog, const QString& path)
{
    dialog.findChild<QListView*>("listView")->clearSelection();
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    static_cast<QDialog&>(dialog).accept();
}

TEST_F(DialogBaseTest, FileDialogsAskInMessagesOfTheConsoleThatShowTheirTitle)
{
    Console& console = GetConsole();
    const QString caption = "Transfer PBX to File";
    WriteWholeFile(HomePath("site.qvd"), "kept");
    const auto isAbout = [&](CDlgMessageDialog& message, const QString& name) {
        EXPECT_TRUE(message.GetMessageText().startsWith(name)) << message.GetMessageText().toStdString();
        EXPECT_EQ(message.windowTitle(), caption);
        QFont bold = message.font();
        bold.setBold(true);
        EXPECT_GT(message.width(), QFontMetrics(bold).horizontalAdvance(caption) + 90) << "room for its title";
    };
    const auto answer = [&](DialogResult result) {
        ExpectDialog<CDlgMessageDialog>([&, result](CDlgMessageDialog& question) {
            isAbout(question, "site.qvd");
            EXPECT_EQ(question.GetIcon(), MessageIcon::Exclamation);
            question.EndDialog(result);
        });
    };
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        Enter(dialog, HomePath("site.qvd"));
        EXPECT_TRUE(dialog.isVisible()) << "No to the question leaves the choice open";
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        static_cast<QDialog&>(dialog).accept();
    });
    ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog& question) {
        isAbout(question, "site.qvd");
        ASSERT_TRUE(WaitUntil([&] { return question.focusWidget(); }));
        QTest::keyClick(question.focusWidget(), Qt::Key_Return);
    });
    answer(DialogResult::Yes);
    EXPECT_EQ(AskFileToSave(console, {.caption = caption, .folder = HomePath()}), HomePath("site.qvd"));

    // The question goes with the link, and the file dialog with it.
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) { Enter(dialog, HomePath("site.qvd")); });
    ExpectDialog<CDlgMessageDialog>(
        [&](CDlgMessageDialog&) { console.Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs); });
    EXPECT_EQ(AskFileToSave(console, {.caption = caption, .folder = HomePath()}), std::nullopt);
    EXPECT_EQ(ReadWholeFile(HomePath("site.qvd")), "kept");

    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        Enter(dialog, HomePath("lost.qvd"));
        dialog.reject();
    });
    ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog& warning) {
        isAbout(warning, "lost.qvd");
        warning.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(AskFileToOpen(console, {.caption = caption, .folder = HomePath()}), std::nullopt);

    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        Enter(dialog, HomePath("gone/site.qvd"));
        EXPECT_TRUE(dialog.isVisible()) << "a folder that does not exist is refused";
        dialog.reject();
    });
    ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog& warning) {
        EXPECT_TRUE(warning.GetMessageText().contains(QDir::toNativeSeparators(HomePath("gone"))));
        warning.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(AskFileToSave(console, {.caption = caption, .folder = HomePath()}), std::nullopt);
}

TEST_F(DialogBaseTest, AFolderTypedAsTheNameIsOpened)
{
    ASSERT_TRUE(QDir().mkpath(HomePath("sub")));
    const std::pair<decltype(&AskFileToSave), QString> asks[] = {
        {&AskFileToSave, QDir::toNativeSeparators(HomePath("gone"))}, {&AskFileToOpen, "gone/"}};
    for (const auto& [ask, named] : asks) {
        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            for (const QString& typed : {QString("sub"), QString("sub/"), HomePath("sub"), QString(R"("sub")")}) {
                dialog.setDirectory(HomePath());
                Enter(dialog, typed);
                EXPECT_TRUE(dialog.isVisible()) << typed.toStdString();
                EXPECT_EQ(dialog.directory(), QDir(HomePath("sub"))) << typed.toStdString();
                EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "") << typed.toStdString();
            }
            // A folder that is not there is named in the warning, and not as a file of the suffix alone.
            dialog.setDirectory(HomePath());
            Enter(dialog, "gone/");
            dialog.reject();
        });
        ExpectDialog<CDlgMessageDialog>([&](CDlgMessageDialog& warning) {
            const QString text = warning.GetMessageText();
            EXPECT_TRUE(text.contains(named) && !text.contains(".qvd")) << text.toStdString();
            warning.EndDialog(DialogResult::Ok);
        });
        EXPECT_EQ(ask(GetConsole(), {.suffix = "qvd", .folder = HomePath()}), std::nullopt);
    }
}

// The name typed key by key, and the dialog's button clicked, which takes the focus from the name box.
void TypeAndClick(QFileDialog& dialog, const QString& typed)
{
    auto& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
    name.setFocus();
    name.clear();
    QTest::keyClicks(&name, typed);
    auto& buttons = *dialog.findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* button = buttons.button(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                        : QDialogButtonBox::Open);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Quotes around one name are the same name, also beside a file that the suffix would make of it, and the folder that
// it names opens with the focus in the name box; quotes around nothing, or blanks, name no file at all.
TEST_F(DialogBaseTest, AQuotedNameIsTheNameUnquotedAndQuotesAroundNothingNameNoFile)
{
    ASSERT_TRUE(QDir().mkpath(HomePath("sites/site")));
    WriteWholeFile(HomePath("sites/site.qvd"), "data");
    for (const auto ask : {&AskFileToSave, &AskFileToOpen}) {
        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            const auto& files = *dialog.findChild<QListView*>("listView");
            ASSERT_TRUE(WaitUntil([&] { return files.model()->rowCount(files.rootIndex()) == 2; }));
            for (const QString& typed : {QString(R"("")"), QString(R"(" ")"), QString("  ")}) {
                TypeAndClick(dialog, typed);
                EXPECT_TRUE(dialog.isVisible()) << typed.toStdString();
                EXPECT_EQ(dialog.directory(), QDir(HomePath("sites"))) << typed.toStdString();
            }
            TypeAndClick(dialog, R"("site")");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.directory(), QDir(HomePath("sites/site")));
            // The next name is typed at once, and Enter does not cancel.
            EXPECT_TRUE(dialog.findChild<QLineEdit*>("fileNameEdit")->hasFocus());
            dialog.reject();
        });
        EXPECT_EQ(ask(GetConsole(), {.suffix = "qvd", .folder = HomePath("sites")}), std::nullopt);
    }
}

TEST_F(DialogBaseTest, AFolderOpenedFromTheNameBoxOffersNoEmptyCompletion)
{
    for (const char* file : {"sub/site.qvd", "sub/other.qvd", "site.qvd"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(HomePath(file)).path()));
        WriteWholeFile(HomePath(file), "data");
    }
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        auto& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name.setFocus();
        QWidget& completions = *name.completer()->popup();
        // The folder is read in the background, and a name typed before it is read may never be completed.
        const auto& files = *dialog.findChild<QListView*>("listView");
        ASSERT_TRUE(WaitUntil([&] { return files.model()->rowCount(files.rootIndex()) >= 2; }));
        QTest::keyClicks(&name, "su");
        ASSERT_TRUE(WaitUntil([&] { return completions.isVisible(); }));
        QTest::keyClicks(&name, "b");
        const FolderReads reads(dialog);
        QTest::keyClick(&name, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return dialog.directory() == QDir(HomePath("sub")); }));
        ASSERT_TRUE(WaitUntil([&] { return reads.HasRead(HomePath("sub")); }));
        TellFolderReadAgain(dialog, HomePath());
        EXPECT_FALSE(completions.isVisible());
        // It offers again what the new folder holds.
        QTest::keyClicks(&name, "o");
        EXPECT_TRUE(WaitUntil([&] { return completions.isVisible(); }));
        dialog.reject();
    });
    EXPECT_EQ(AskFileToOpen(GetConsole(), {.folder = HomePath()}), std::nullopt);
}

// With a separator typed, the name box completes inside the folder that it names, and the list must not come back
// once the dialog has opened that folder and read it, whether it is empty or not. A folder of the home folder is
// opened by the dialog's own rules, which a name of the folder shown does not reach.
TEST_F(DialogBaseTest, AFolderTypedWithASeparatorLeavesNoCompletionBehind)
{
    ASSERT_TRUE(QDir().mkpath(HomePath("subempty")));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(HomePath()));
    const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    for (const char* file : {"full/site.qvd", "full/other.qvd", "site.qvd"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(HomePath(file)).path()));
        WriteWholeFile(HomePath(file), "data");
    }
    struct Case {
        decltype(&AskFileToOpen) ask;
        const char* folder;
        const char* typed;
    };
    for (const auto& [ask, folder, typed] :
         {Case{&AskFileToOpen, "subempty", "subempty/"}, Case{&AskFileToOpen, "full", "full/"},
          Case{&AskFileToSave, "subempty", "subempty/"}, Case{&AskFileToSave, "full", "full/"},
          Case{&AskFileToSave, "full", "~/full/"}, Case{&AskFileToOpen, "full", "~/full/"}}) {
        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            auto& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            name.setFocus();
            const auto& files = *dialog.findChild<QListView*>("listView");
            ASSERT_TRUE(WaitUntil([&] { return files.model()->rowCount(files.rootIndex()) >= 3; }));
            QTest::keyClicks(&name, typed);
            const FolderReads reads(dialog);
            QTest::keyClick(&name, Qt::Key_Return);
            ASSERT_TRUE(WaitUntil([&] { return dialog.directory() == QDir(HomePath(folder)); })) << typed;
            ASSERT_TRUE(WaitUntil([&] { return reads.HasRead(HomePath(folder)); })) << typed;
            TellFolderReadAgain(dialog, HomePath());
            EXPECT_FALSE(name.completer()->popup()->isVisible()) << typed;
            EXPECT_EQ(name.text(), "") << typed;
            dialog.reject();
        });
        EXPECT_EQ(ask(GetConsole(), {.suffix = "qvd", .folder = HomePath()}), std::nullopt);
    }
}

TEST_F(DialogBaseTest, TheFileDialogsOwnMessagesShowTheirTitle)
{
    const QString caption = "Export Speed Dial Numbers to a File of Comma-Separated Values";
    WriteWholeFile(HomePath("site.qvd"), "kept");
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        QStringList shown;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = dialog.findChild<QMessageBox*>(); box && box->isVisible()) {
                EXPECT_GE(box->width(), CaptionWidth(*box)) << box->text().toStdString();
                shown << box->windowTitle();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        answer.start(10);
        Enter(dialog, R"("gone.qvd" "lost.qvd")");
        auto& view = *dialog.findChild<QListView*>("listView");
        ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) > 0; }));
        dialog.selectFile(HomePath("site.qvd"));
        auto& remove = *dialog.findChild<QAction*>("qt_delete_action");
        remove.setEnabled(true); // as its context menu does for a file that may be deleted
        remove.trigger();
        EXPECT_EQ(shown.size(), 2);
        EXPECT_EQ(shown.value(0), caption);
        dialog.reject();
    });
    EXPECT_EQ(AskFileToOpen(GetConsole(), {.caption = caption, .folder = HomePath()}), std::nullopt);
    EXPECT_EQ(ReadWholeFile(HomePath("site.qvd")), "kept");
}

TEST_F(DialogBaseTest, AFileDialogOpensWideEnoughForTheSizeAndDateOfItsFiles)
{
    WriteWholeFile(HomePath("site.qvd"), QByteArray(75300, 'x'));
    WriteWholeFile(HomePath("next/other.qvd"), QByteArray(75300, 'x'));
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        auto& view = *dialog.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) > 0; }));
        Settle();
        const QModelIndex file = view.model()->index(0, 0, view.rootIndex());
        for (const int column : {1, 3}) {
            const QString shown = file.siblingAtColumn(column).data().toString();
            EXPECT_GE(view.header()->sectionSize(column), view.fontMetrics().horizontalAdvance(shown) + 6)
                << shown.toStdString();
        }
        EXPECT_LE(view.header()->length(), view.viewport()->width());

        // A width that the user gives a column stays in the next folder.
        view.header()->resizeSection(1, 20);
        const FolderReads reads(dialog);
        dialog.setDirectory(HomePath("next"));
        ASSERT_TRUE(WaitUntil([&] { return reads.HasRead(HomePath("next")); }));
        Settle();
        EXPECT_EQ(view.header()->sectionSize(1), 20);
        dialog.reject();
    });
    AskFileToOpen(GetConsole(), {.folder = HomePath()});
}

TEST_F(DialogBaseTest, AColumnThatTheUserLeftAloneWidensForTheNextFolder)
{
    // A folder that holds only a folder shows a short type, and the files of the next one a longer one.
    WriteWholeFile(HomePath("first/next/site.qvd"), QByteArray(75300, 'x'));
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        auto& view = *dialog.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) > 0; }));
        Settle();
        // Typed, the name has the list of completions read the folder before the dialog enters it.
        auto& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
        name.setFocus();
        const FolderReads reads(dialog);
        QTest::keyClicks(&name, "next/");
        ASSERT_TRUE(WaitUntil([&] { return reads.HasRead(HomePath("first/next")); }));
        QTest::keyClick(&name, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return dialog.directory() == QDir(HomePath("first/next")); }));
        ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) > 0; }));
        Settle();
        const QString type = view.model()->index(0, 2, view.rootIndex()).data().toString();
        EXPECT_GE(view.header()->sectionSize(2), view.fontMetrics().horizontalAdvance(type) + 6) << type.toStdString();
        dialog.reject();
    });
    AskFileToOpen(GetConsole(), {.folder = HomePath("first")});
}

// Another choice of type shows other files, and the column widens for their type unless the user has set its width.
TEST_F(DialogBaseTest, TheTypeColumnWidensForAnotherChoiceOfTypeUnlessTheUserSetIt)
{
    WriteWholeFile(HomePath("first/site.qvd"), QByteArray(64, 0));
    WriteWholeFile(HomePath("first/notes.txt"), "text");
    constexpr int Type = 2;
    for (const bool dragged : {false, true}) {
        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            auto& view = *dialog.findChild<QTreeView*>("treeView");
            ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) == 1; }));
            Settle();
            QHeaderView& header = *view.header();
            if (dragged)
                header.resizeSection(Type, header.sectionSize(Type) - 10);
            const int before = header.sectionSize(Type);
            auto& types = *dialog.findChild<QComboBox*>("fileTypeCombo");
            types.setFocus();
            QTest::keyClick(&types, Qt::Key_Down);
            ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) == 2; }));
            Settle();
            if (dragged) {
                EXPECT_EQ(header.sectionSize(Type), before);
            } else {
                for (int row = 0; row < 2; ++row) {
                    const QString type = view.model()->index(row, Type, view.rootIndex()).data().toString();
                    EXPECT_GE(header.sectionSize(Type), view.fontMetrics().horizontalAdvance(type) + 6)
                        << type.toStdString();
                }
            }
            dialog.reject();
        });
        AskFileToOpen(GetConsole(), {.filter = "System data (*.qvd);;All files (*)", .folder = HomePath("first")});
    }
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
