// Every screen open and edited at once. What they show must be what they show when they are next read from the PBX.
#include "base/Settings.h"
#include "controls/grid/CGridControl.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/ScreenTable.h"
#include "screens/ScreenWithoutEditor.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Shell.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using enum ScreenNumber;
using Shown = std::vector<std::string>;

enum ControlId {
    Apply = 1006,
    HintLine = 1013,
    AptRadio = 1031,
    AptPort = 1036,
    NumberingPlan = 1063,
    SecretDial = 1114
};

QStringList TextsOf(const CGridControl& grid)
{
    QStringList texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            texts << grid.GetItemText(row, column);
            if (const CGridCellCheck* box = grid.GetCheckCell(row, column))
                texts << QString::number(box->GetCheck());
            if (const CGridCellCombo* list = grid.GetComboCell(row, column))
                texts << list->GetOptions();
        }
    }
    return texts;
}

// Of the grids whose columns the user can size.
std::map<QString, std::vector<int>> ColumnWidthsOf(const QWidget& screen)
{
    std::map<QString, std::vector<int>> widths;
    for (const CGridControl* grid : screen.findChildren<CGridControl*>()) {
        for (int column = 0; grid->Options().columnResize && column < grid->GetColumnCount(); ++column)
            widths[grid->objectName()].push_back(grid->GetColumnWidth(column));
    }
    return widths;
}

// As if the user had dragged every column of them a little wider.
void WidenColumnsByHand(const QWidget& screen)
{
    for (CGridControl* grid : screen.findChildren<CGridControl*>()) {
        for (int column = 0; grid->Options().columnResize && column < grid->GetColumnCount(); ++column) {
            if (const int width = grid->GetColumnWidth(column); width > 0)
                grid->SetColumnWidth(column, width + 9);
        }
    }
}

QStringList TextsOf(QWidget& widget)
{
    QStringList texts{widget.windowTitle(), widget.toolTip(), widget.accessibleName()};
    for (const char* property : {"text", "title", "currentText", "checked"})
        texts << widget.property(property).toString();
    if (const auto* grid = qobject_cast<CGridControl*>(&widget))
        texts << TextsOf(*grid);
    if (const auto* list = qobject_cast<QComboBox*>(&widget)) {
        for (int entry = 0; entry < list->count(); ++entry)
            texts << list->itemText(entry);
    }
    if (const auto* tabs = qobject_cast<QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(&widget)) {
        for (QTreeWidgetItemIterator node(tree); *node; ++node)
            texts << (*node)->text(0);
    }
    texts.removeAll(QString());
    return texts;
}

// Sorted, since showing a page changes the order of the widgets.
Shown ShownBy(QWidget& screen)
{
    Shown shown;
    for (QWidget* widget : screen.findChildren<QWidget*>() + QWidgetList{&screen}) {
        const QStringList texts = TextsOf(*widget);
        if (!texts.isEmpty() && widget->objectName().toInt() != HintLine)
            shown.push_back((widget->objectName() + ": " + texts.join('|')).toStdString());
    }
    std::ranges::sort(shown);
    return shown;
}

// Steps every list of the form, and ticks or steps the first such cell of each grid.
void Edit(QWidget& screen)
{
    for (QComboBox* list : screen.findChildren<QComboBox*>()) {
        const int id = list->objectName().toInt();
        if (id != NumberingPlan && list->isEnabled() && IsOffered(screen, id) && list->count() > 1)
            Pick(screen, id, (list->currentIndex() + 1) % list->count());
    }
    for (const CGridControl* grid : screen.findChildren<CGridControl*>()) {
        const int row = grid->GetFixedRowCount();
        const int id = grid->objectName().toInt();
        if (!grid->isEnabled() || !IsOffered(screen, id))
            continue;
        for (int column = grid->GetFixedColumnCount(); column < grid->GetColumnCount(); ++column) {
            const Cell cell{id, 0, column - grid->GetFixedColumnCount()};
            if (!grid->IsCellEditable(row, column))
                continue;
            if (grid->GetCheckCell(row, column))
                Toggle(screen, cell);
            else if (const QStringList entries = Entries(screen, cell); !entries.isEmpty())
                Pick(screen, cell, static_cast<int>((entries.indexOf(CellText(screen, cell)) + 1) % entries.size()));
        }
    }
}

// A language in which every text differs from the British one.
void InstallMarkedLanguage(Language language)
{
    const QByteArray british = ReadWholeFile(*ReadSetting(setting::LanguagePath) + "/BRITISH/Language.ini");
    QByteArray marked;
    for (QByteArray line : british.split('\n')) {
        if (const qsizetype comma = line.indexOf(','); comma > 0)
            marked += line.insert(line.mid(comma).startsWith(",\"") ? comma + 2 : comma + 1, '~') + '\n';
    }
    for (const auto& [each, texts] : {std::pair(Language::British, british), std::pair(language, marked)}) {
        const QString folder = HomePath("Language/") + LanguageName(each);
        QDir().mkpath(folder);
        WriteWholeFile(folder + "/Language.ini", texts);
    }
    WriteSetting(setting::LanguagePath, HomePath("Language"));
}

class AllScreensTest : public FrameFixture, public testing::WithParamInterface<PbxVariant>
{
protected:
    std::vector<ScreenNumber> ListedScreens()
    {
        std::vector<ScreenNumber> screens;
        for (const ScreenNumber screen : AllScreens()) {
            if (screen != SysDateTime && GetConsole().Customization().IsScreenListed(screen))
                screens.push_back(screen);
        }
        return screens;
    }
};

INSTANTIATE_TEST_SUITE_P(For, AllScreensTest,
                         testing::Values(PbxVariant{0, PbxType::Base}, PbxVariant{1, PbxType::Base},
                                         PbxVariant{2, PbxType::Larger}, PbxVariant{14, PbxType::Base}),
                         [](const auto& row) { return "Model" + std::to_string(row.param.model); });

TEST_P(AllScreensTest, EditsSurviveTheOthersWritesAndANewLanguage)
{
    InstallMarkedLanguage(Language::Spanish);
    StartConnected({.model = GetParam().model, .pbxType = GetParam().pbxType});
    for (const ScreenNumber screen : ListedScreens()) {
        // Not every combination of the SMDR port's settings is allowed.
        if (screen == SysSMDR)
            Click(OpenScreen(screen), SecretDial);
        else
            Edit(OpenScreen(screen));
    }

    // The two screens whose writes change what others show.
    TypeInto(OpenScreen(SysNumberingPlan), {100, 0, 1}, "Front Desk");
    Click(OpenScreen(SysNumberingPlan), Apply);
    if (QWidget& main = OpenScreen(SysMain); IsOffered(main, AptRadio)) {
        Click(main, AptRadio);
        // Two voice mail jacks get an extension group of their own.
        Pick(main, AptPort, 2);
        Click(main, Apply);
    }
    const std::vector<std::string> applied = SentCommands();
    std::map<ScreenNumber, std::map<QString, std::vector<int>>> widths;
    for (const auto& [number, screen] : GetConsole().Registry().ListScreens()) {
        WidenColumnsByHand(*screen);
        widths[number] = ColumnWidthsOf(*screen);
    }
    ASSERT_TRUE(GetConsole().LoadLanguage(Language::Spanish));
    Settle();
    std::map<ScreenNumber, Shown> before;
    for (const auto& [number, screen] : GetConsole().Registry().ListScreens()) {
        before[number] = ShownBy(*screen);
        EXPECT_EQ(ColumnWidthsOf(*screen), widths[number]) << "Screen " << ToInt(number);
    }

    ExpectMessage(text::AskWriteBeforeDisconnect, DialogResult::Yes);
    Choose(Command::Disconnect);
    ASSERT_FALSE(GetConsole().IsConnected());
    for (const std::string& later : SentCommands()) {
        const std::string setting = later.substr(0, later.find('/') + 1);
        // A command without an index can carry the values of all groups, edited or not.
        if (setting.ends_with("S/"))
            continue;
        EXPECT_THAT(applied, testing::Each(testing::Not(testing::StartsWith(setting)))) << "Undone by " << later;
    }
    Connect();
    for (const ScreenNumber screen : ListedScreens()) {
        const Shown after = ShownBy(OpenScreen(screen));
        Shown differences;
        std::ranges::set_symmetric_difference(before[screen], after, std::back_inserter(differences));
        EXPECT_THAT(differences, testing::IsEmpty()) << "Screen " << ToInt(screen);
        OpenScreen(screen).Close();
    }
}

TEST_P(AllScreensTest, OnlyAScreenWithSettingsOffersApply)
{
    StartConnected({.model = GetParam().model, .pbxType = GetParam().pbxType});
    for (const ScreenNumber number : ListedScreens()) {
        CViewFormBase& screen = OpenScreen(number);
        const bool hasSettings = dynamic_cast<ScreenWithoutEditor*>(&screen) == nullptr;
        EXPECT_EQ(screen.findChild<QAbstractButton*>(QString::number(Apply))->isEnabled(), hasSettings)
            << "Screen " << ToInt(number);
        screen.Close();
    }
}

} // namespace
} // namespace qvhr::test
