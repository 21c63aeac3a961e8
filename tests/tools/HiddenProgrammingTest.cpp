#include "controls/grid/CGridControl.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"
#include "texts/Maintenance.h"
#include "tools/hidden/CDlgHiddenProg.h"

#include <QDir>

namespace qvhr::test {
namespace {

using Commands = std::vector<std::string>;

enum { FirstPage = 100, SecondPage, Apply = 1006, Ok, Cancel };

struct Row {
    int grid;
    int row;

    Cell Select() const { return {grid, row, 0}; }
    Cell SubLabel() const { return {grid, row, 1}; }
    Cell Value() const { return {grid, row, grid == FirstPage ? 1 : 2}; }
};

constexpr Row Program366{FirstPage, 0};
constexpr Row Program950{FirstPage, 3};
constexpr Row Program959{FirstPage, 11};
constexpr Row Program978{FirstPage, 26};
constexpr Row Program981{FirstPage, 29};
constexpr Row Jack1{SecondPage, 0};
constexpr Row Jack5{SecondPage, 4};
constexpr Row CoLine1{SecondPage, 9};

class HiddenProgrammingTest : public ConnectedFixture
{
protected:
    // The messages that `drive` causes are expected inside it.
    DialogResult Run(const std::function<void(CDlgHiddenProg&)>& drive)
    {
        ExpectDialog<CDlgHiddenProg>(drive);
        CDlgHiddenProg dialog(GetConsole());
        const DialogResult result = dialog.DoModal();
        m_error = dialog.GetResult();
        return result;
    }

    static void Enter(QWidget& dialog, Row row, const QString& number)
    {
        if (!IsChecked(dialog, row.Select()))
            Toggle(dialog, row.Select());
        TypeInto(dialog, row.Value(), number);
    }

    ErrorPair m_error;
};

TEST_F(HiddenProgrammingTest, EveryRowWritesItsOwnProgramUpToItsHighestValue)
{
    Connect();
    const DialogResult result = Run([](CDlgHiddenProg& dialog) {
        for (const int grid : {FirstPage, SecondPage}) {
            for (Row at{grid, 0}; at.row + 1 < Control<CGridControl>(dialog, grid).GetRowCount(); ++at.row) {
                if (!IsAvailable(dialog, at.Value()))
                    Toggle(dialog, at.Select());
                if (const QStringList entries = Entries(dialog, at.Value()); !entries.isEmpty())
                    Pick(dialog, at.Value(), static_cast<int>(entries.size()) - 1);
                else if (CellText(dialog, at.Value()).isEmpty())
                    Toggle(dialog, at.Value());
                else
                    TypeInto(dialog, at.Value(), at.row == Program959.row ? "6000" : "255");
            }
        }
        Click(dialog, Ok);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(SentCommands(),
              (Commands{"366S/1/",   "911S/1/",   "912S/9/",   "950S/255/", "951S/255/",  "953S/9/",   "954S/9/",
                        "955S/9/",   "956S/1/",   "957S/9/",   "958S/255/", "959S/6000/", "960S/4/",   "961S/6/",
                        "962S/6/",   "964S/3/",   "965S/19/",  "969S/1/",   "970S/1/",    "971S/1/",   "972S/1/",
                        "973S/37/",  "974S/37/",  "975S/1/",   "976S/1/",   "977S/10/",   "978S/F/",   "979S/F/",
                        "980S/10/",  "981S/31/",  "617E01/1/", "617E02/1/", "617E03/1/",  "617E04/1/", "617E05/1/",
                        "617E06/1/", "617E07/1/", "617E08/1/", "908S/5/",   "913C1/1/",   "913C2/1/",  "913C3/1/",
                        "914S/2/",   "915S/1/"}));
}

TEST_F(HiddenProgrammingTest, SelectionIsRememberedAndValuesWithoutATextAreKept)
{
    const QString path = Connect().Paths().hiddenSelectStatePathName;
    WriteWholeFile(path, "ID_SYSDATA_366;1\r\nID_SYSDATA_981;1\nID_SYSDATA_978;1\nID_SYSDATA_950;2\n");
    Pbx().Program({"366S/5/", "981S/10/", "978S/*/"});
    const DialogResult result = Run([](CDlgHiddenProg& dialog) {
        EXPECT_TRUE(IsAvailable(dialog, Program981.Value()));
        EXPECT_FALSE(IsAvailable(dialog, Program950.Value()));
        EXPECT_FALSE(IsChecked(dialog, Program366.Value()));
        EXPECT_EQ(CellText(dialog, Program981.Value()), "");
        EXPECT_EQ(CellText(dialog, Program978.Value()), "*");
        EXPECT_EQ(CellText(dialog, Jack5.SubLabel()), "");
        Toggle(dialog, Jack1.Select());
        EXPECT_EQ(CellText(dialog, Jack5.SubLabel()), "Jack 5");
        Click(dialog, Ok);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(SentCommands(), Commands{});
    const QByteArray saved = ReadWholeFile(path);
    EXPECT_EQ(saved.count('\n'), 35);
    EXPECT_EQ(saved.count(";1\n"), 4);
    EXPECT_TRUE(saved.contains("ID_SYSDATA_617;1\n"));
}

TEST_F(HiddenProgrammingTest, AnUnselectedRowIsNotWrittenEvenAfterACancelledCloseOrARefusedApply)
{
    Connect();
    Run([this](CDlgHiddenProg& dialog) {
        Enter(dialog, Program950, "17");
        ExpectMessage(text::AskWriteHidden, DialogResult::Cancel);
        Click(dialog, Cancel);
        RefuseNextWrite();
        AnswerMessage();
        Click(dialog, Apply);
        SentCommands();

        Toggle(dialog, Program950.Select());
        EXPECT_EQ(CellText(dialog, Program950.Value()), "0");
        Enter(dialog, Program959, "8");
        Click(dialog, Apply);
        EXPECT_EQ(SentCommands(), Commands{"959S/8/"});
        Click(dialog, Cancel); // Nothing is left to ask about.
    });
}

TEST_F(HiddenProgrammingTest, ANumberOutOfRangeStopsEveryWayOfWriting)
{
    Connect();
    const DialogResult result = Run([this](CDlgHiddenProg& dialog) {
        Enter(dialog, Program950, "256");
        Enter(dialog, Program959, "6001");
        Toggle(dialog, CoLine1.Select());
        for (const int button : {Ok, Apply, Cancel}) {
            if (button == Cancel)
                ExpectMessage(text::AskWriteHidden, DialogResult::Yes);
            ExpectMessage("01203001");
            Click(dialog, button);
            EXPECT_EQ(FocusedCell(dialog), (button == Ok ? Program950 : Program959).Value());
            EXPECT_EQ(CellText(dialog, Program959.Value()), button == Cancel ? "0" : "6001");
            TypeInto(dialog, Program950.Value(), "255");
        }
        Toggle(dialog, Program959.Select());
        ExpectMessage(text::AskWriteHidden, DialogResult::Yes);
        Click(dialog, Cancel);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(SentCommands(), Commands{"950S/255/"});
}

TEST_F(HiddenProgrammingTest, ALostLinkIsReportedWithItsStep)
{
    for (const auto& step : {std::pair{Ok, 0x3004}, {Apply, 0x3005}, {Cancel, 0x3006}}) {
        Connect({});
        const DialogResult result = Run([&](CDlgHiddenProg& dialog) {
            Enter(dialog, Program950, "1");
            CutLineAtNextRequest();
            if (step.first == Cancel)
                ExpectMessage(text::AskWriteHidden, DialogResult::Yes);
            Click(dialog, step.first);
        });
        EXPECT_EQ(result, DialogResult::LinkFailed);
        EXPECT_EQ(m_error, (ErrorPair{175, static_cast<std::uint16_t>(step.second)}));
    }

    CDlgHiddenProg dialog(Connect({}));
    RefuseNextRead();
    AnswerMessage();
    EXPECT_EQ(dialog.DoModal(), DialogResult::Cancel);
    CutLineAtNextRequest();
    EXPECT_EQ(dialog.DoModal(), DialogResult::LinkFailed);
    EXPECT_EQ(dialog.GetResult(), (ErrorPair{175, 0}));
}

TEST_F(HiddenProgrammingTest, ASelectionThatCannotBeSavedDoesNotStopTheWrite)
{
    const QString path = Connect().Paths().hiddenSelectStatePathName;
    QDir().mkpath(path);
    Run([this](CDlgHiddenProg& dialog) {
        Enter(dialog, Program950, "9");
        ExpectMessage(text::ToolFileNotOpened, "01013010");
        Click(dialog, Ok);
    });
    QDir().rmdir(path);
    Run([this](CDlgHiddenProg& dialog) {
        Enter(dialog, Program950, "8");
        ExpectMessage(text::FileTooLarge, "01013010");
        const FileSizeLimit limit(4);
        Click(dialog, Ok);
    });
    EXPECT_EQ(SentCommands(), (Commands{"950S/009/", "950S/008/"}));
}

TEST_F(HiddenProgrammingTest, JacksThatThePbxLacksKeepTheirValues)
{
    Connect({.model = 22, .pbxType = PbxType::Larger});
    Pbx().Program({"617E05/1/"});
    Run([](CDlgHiddenProg& dialog) {
        Toggle(dialog, Jack1.Select());
        EXPECT_FALSE(IsAvailable(dialog, Jack5.Value()));
        EXPECT_EQ(CellText(dialog, Jack5.SubLabel()), "");
        Pick(dialog, Jack1.Value(), 1);
        Click(dialog, Ok);
    });
    EXPECT_EQ(SentCommands(), Commands{"617E01/1/"});
}

TEST_F(HiddenProgrammingTest, Gallery)
{
    Connect();
    Run([](CDlgHiddenProg& dialog) {
        for (const int row : {0, 2, 3})
            Toggle(dialog, {FirstPage, row, 0});
        Toggle(dialog, Jack1.Select());
        Toggle(dialog, CoLine1.Select());
        ExpectPresentable(dialog, "CDlgHiddenProg");
        Click(dialog, Cancel);
    });
}

} // namespace
} // namespace qvhr::test
