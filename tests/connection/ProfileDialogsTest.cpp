// The profile list and the profile editor.
#include "base/Settings.h"
#include "connection/CDlgEditProfile.h"
#include "connection/CDlgProfileList.h"
#include "connection/LineSettings.h"
#include "framework/CScreenRegistry.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/support/Presentable.h"
#include "texts/Connection.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <vector>

namespace qvhr::test {
namespace {

enum ListControl { New = 1083, Edit = 1084, List = 1156, Delete = 1188 };
enum EditorControl {
    Name = 1082,
    Password = 1100,
    Tabs = 1191,
    Rs232c = 1217,
    Usb = 1218,
    Modem = 1219,
    DefaultInit = 1295,
    CustomInit = 1296,
};

class ProfileDialogsTest : public ConnectedFixture
{
protected:
    CProfileStore Stored() { return CProfileStore(GetConsole().Paths().profilePath); }

    // The modem page has a button with the same id.
    static QAbstractButton& SaveButton(QWidget& editor)
    {
        return *editor.findChild<QAbstractButton*>("1084", Qt::FindDirectChildrenOnly);
    }

    static void SaveAs(QWidget& editor, const QString& name)
    {
        TypeInto(editor, Name, name);
        SaveButton(editor).click();
    }

    void Add(QWidget& list, const QString& name)
    {
        ExpectDialog<CDlgEditProfile>([&](auto& editor) { SaveAs(editor, name); });
        Click(list, New);
    }

    // The selected name stands in brackets.
    static QString Listed(const QWidget& dialog)
    {
        QStringList names;
        for (const QListWidgetItem* item : Control<QListWidget>(dialog, List).findItems("", Qt::MatchContains))
            names << (item->isSelected() ? '[' + item->text() + ']' : item->text());
        return names.join(' ');
    }
};

TEST_F(ProfileDialogsTest, ANewProfileHoldsWhatWasEntered)
{
    CDlgProfileList list(GetConsole());
    EXPECT_FALSE(Control(list, Edit).isEnabled() || Control(list, Delete).isEnabled());
    ExpectDialog<CDlgEditProfile>([](auto& editor) {
        TypeInto(editor, Name, "   ");
        EXPECT_FALSE(SaveButton(editor).isEnabled());
        TypeInto(editor, Password, "12x345678");
        EXPECT_NE(Control<QLineEdit>(editor, Password).displayText(), "1234567");
        Click(editor, Modem);
        TypeInto(editor, link_form::PhoneNumber, "0123");
        SaveAs(editor, "A name that is much too long");
    });
    Click(list, New);

    ConnectionProfileRecord expected{
        .linkKind = {2}, .serial = DirectLine("COM1"), .modem = {.line = DefaultModemLine()}};
    expected.name = "A name that is much ";
    expected.password = "1234567";
    expected.modem.telephoneNumber = "0123";
    expected.modem.line.port = "COM1";
    EXPECT_EQ(Stored().GetProfile(expected.name.Text()), expected);

    ExpectDialog<CDlgEditProfile>([](auto& editor) { SaveButton(editor).click(); });
    Click(list, Edit);
    EXPECT_EQ(Stored().GetProfile(expected.name.Text()), expected);
}

TEST_F(ProfileDialogsTest, TheListFollowsAddingRenamingAndDeleting)
{
    CDlgProfileList list(GetConsole());
    for (const char* name : {"b", "C", "B"})
        Add(list, name);
    EXPECT_EQ(Listed(list), "[B] b C");

    ExpectDialog<CDlgEditProfile>([](auto& editor) {
        SaveAs(editor, "C");
        SaveAs(editor, "d");
    });
    ExpectMessage("01212601");
    Click(list, Edit);
    EXPECT_EQ(Listed(list), "[B] b C d");

    Control<QListWidget>(list, List).setCurrentRow(3);
    for (const DialogResult answer : {DialogResult::No, DialogResult::Yes}) {
        AnswerMessage(answer);
        Click(list, Delete);
    }
    EXPECT_TRUE(ShownMessages().back().text.contains("\"d\""));
    EXPECT_EQ(Listed(list), "B b [C]");
    EXPECT_EQ(Stored().GetProfileNames().size(), 3);
}

TEST_F(ProfileDialogsTest, FailuresToSaveAndToDeleteAreShown)
{
    CDlgProfileList list(GetConsole());
    Add(list, "kept");
    RemoveSetting(setting::CheckDiskSize);
    ExpectDialog<CDlgEditProfile>([&](auto& editor) {
        SaveAs(editor, "lost");
        editor.EndDialog(DialogResult::Cancel);
    });
    ExpectMessage("01060803");
    CProfileStore store = Stored();
    EXPECT_EQ(CDlgEditProfile(GetConsole(), store).DoModal(), DialogResult::Cancel);

    // A folder in the file's place cannot be removed, not even by root.
    QDir folder(GetConsole().Paths().profilePath);
    const QString file = folder.entryList(QDir::Files).constFirst();
    ASSERT_TRUE(folder.remove(file) && folder.mkdir(file));
    AnswerMessage(DialogResult::Yes);
    ExpectMessage(text::ProfileNotDeleted);
    Click(list, Delete);
    EXPECT_EQ(Listed(list), "[kept]");
}

TEST_F(ProfileDialogsTest, ACloseRequestEndsTheMessageTheEditorAndTheList)
{
    ExpectDialog<CDlgProfileList>([&](auto& list) {
        Add(list, "taken");
        ExpectDialog<CDlgEditProfile>([](auto& editor) { SaveAs(editor, "taken"); });
        ExpectDialog<CDlgMessageDialog>(
            [&](auto&) { GetConsole().Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs); });
        Click(list, New);
    });
    EXPECT_EQ(CDlgProfileList(GetConsole()).DoModal(), DialogResult::Ok);
}

TEST_F(ProfileDialogsTest, TheEditorOffersOnlyWhatCanBeUsed)
{
    CProfileStore store = Stored();
    const CDlgEditProfile connected(Connect(), store);
    EXPECT_FALSE(Control(Control(connected, Tabs), link_form::Test).isEnabled());

    Line().Change([](auto& line) { line.names.clear(); });
    const CDlgEditProfile withoutPorts(GetConsole(), store);
    EXPECT_TRUE(Control<QAbstractButton>(withoutPorts, Usb).isChecked());
    for (const int control : std::initializer_list<int>{Rs232c, Modem, link_form::PhoneNumber})
        EXPECT_FALSE(Control(withoutPorts, control).isEnabled()) << control;
}

// Space acts on the button with the focus frame, so the button that an Alt key chose takes the focus, also from
// another button of its group.
TEST_F(ProfileDialogsTest, TheChoiceMadeByItsKeyTakesTheFocusSoThatSpaceKeepsIt)
{
    struct Case {
        int page;
        std::vector<Qt::Key> keys;
        int chosen;
    };
    CProfileStore store = Stored();
    for (const Case& each : {Case{1, {Qt::Key_U, Qt::Key_D}, DefaultInit}, Case{1, {Qt::Key_D, Qt::Key_U}, CustomInit},
                             Case{0, {Qt::Key_E, Qt::Key_R}, Rs232c}}) {
        ExpectDialog<CDlgEditProfile>([&](auto& editor) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            Control<QTabWidget>(editor, Tabs).setCurrentIndex(each.page);
            for (const Qt::Key key : each.keys)
                Press(editor, key, Qt::AltModifier);
            Press(editor, Qt::Key_Space);
            const auto& chosen = Control<QAbstractButton>(editor, each.chosen);
            EXPECT_TRUE(chosen.hasFocus()) << each.chosen;
            EXPECT_TRUE(chosen.isChecked()) << each.chosen;
            EXPECT_EQ(Control(Control(editor, Tabs), link_form::InitString).isEnabled(), each.chosen == CustomInit);
            editor.EndDialog(DialogResult::Cancel);
        });
        CDlgEditProfile(GetConsole(), store).DoModal();
    }
}

TEST_F(ProfileDialogsTest, Gallery)
{
    CDlgProfileList list(GetConsole());
    Add(list, "Head office");
    ExpectDialog<CDlgEditProfile>([](auto& editor) {
        ExpectPresentable(editor, "CDlgEditProfile");
        SaveAs(editor, "Warehouse");
    });
    Click(list, Edit);
    ExpectPresentable(list, "CDlgProfileList");
}

} // namespace
} // namespace qvhr::test
