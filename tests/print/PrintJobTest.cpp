#include "print/CPrintJob.h"

#include "base/CFileAccess.h"
#include "comm/CClsCommunication.h"
#include "connection/CDlgDataGetting.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CheckTree.h"
#include "platform/Folders.h"
#include "print/CDlgPrintDone.h"
#include "print/CDlgPrintSelect.h"
#include "print/CDlgPrinter.h"
#include "print/device/PdfPrinter.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/print/support/PrintedPages.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Print.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int Tree = 101;
constexpr int PrinterList = 1082;
constexpr int PageTotal = 1259;

// Printers whose paper ends up in a PDF file.
struct TestPrinters : Printers {
    QStringList Names() const override { return names; }
    QString DefaultName() const override { return defaultName; }
    std::unique_ptr<Printer> Open(const QString& name) const override
    {
        if (name == "Removed")
            return nullptr;
        if (systemPaper) {
            auto printer = OpenSystemPrinter({}, QPageSize(*systemPaper));
            dynamic_cast<QPrinter&>(printer->Device()).setOutputFileName(output);
            return printer;
        }
        auto printer = std::make_unique<PdfPrinter>(output);
        printer->Device().setPageLayout({QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait, {}});
        return printer;
    }

    QStringList names{"Removed", "Office"};
    QString defaultName = "Office";
    QSizeF paper{270, 190};
    // A printer of the system whose own paper is this one, in place of the paper above.
    std::optional<QPageSize::PageSizeId> systemPaper;
    QString output;
};

class PrintJob : public ConnectedFixture
{
protected:
    PrintJob()
    {
        m_printers.output = HomePath("out.pdf");
        LetRun<CDlgPrintDone>();
    }

    Console& StartWithData(ConsoleSetup setup = {})
    {
        Console& console = StartWithoutPbx(std::move(setup));
        EXPECT_TRUE(console.Data().LoadSystemDataFile(console.Paths().defaultSystemDataPathName));
        console.SetWorkState(WorkState::NewData);
        return console;
    }

    CPrintJob Job() { return {GetConsole(), m_formats, m_printers}; }

    void AcceptPrinter()
    {
        ExpectDialog<CDlgPrinter>([](CDlgPrinter& dialog) { Click(dialog, 1); });
    }

    void AcceptSelection()
    {
        ExpectDialog<CDlgPrintSelect>([](CDlgPrintSelect& dialog) { Click(dialog, 1); });
    }

    QString InstalledFile(const QString& name) { return GetConsole().Paths().installPath + '/' + name; }
    bool HasPrinted() const { return FileExists(m_printers.output); }

    TestPrinters m_printers;
    PageFormatMap m_formats;
};

int TotalOf(const CDlgPrintSelect& dialog)
{
    return Control<QLabel>(dialog, PageTotal).text().section(" : ", 1).toInt();
}

void Toggle(const CDlgPrintSelect& dialog, CustomizeItem item)
{
    auto& tree = Control<CheckTree>(dialog, Tree);
    tree.Toggle(*tree.Find(item));
}

class PrintAllOfModel : public PrintJob, public testing::WithParamInterface<ModelCode>
{
};

TEST_P(PrintAllOfModel, GivesThePagesThatWereCounted)
{
    for (const PbxType type : {PbxType::Base, PbxType::Larger}) {
        StartWithData({.model = GetParam(), .pbxType = type});
        int counted = 0;
        ExpectDialog<CDlgPrintSelect>([&](CDlgPrintSelect& dialog) {
            counted = TotalOf(dialog);
            Click(dialog, 1);
        });
        AcceptPrinter();
        Job().PrintSelectedScreens();

        // Model 1 has the local carrier but no route selection or UCD, 13 has DRD, and 14 no itemised billing.
        const std::map<ModelCode, int> special{{1, 55}, {13, 65}, {14, 58}};
        const int expected = special.contains(GetParam()) ? special.at(GetParam()) : 59;
        EXPECT_EQ(counted, type == PbxType::Larger ? expected - 2 : expected);
        EXPECT_EQ(ReadFileContent(m_printers.output).value().count("/Type /Page\n"), counted);
    }
}

INSTANTIATE_TEST_SUITE_P(, PrintAllOfModel, testing::Range(0, ModelCount));

TEST_F(PrintJob, EveryEntryOfAListLandsInItsOwnPlace)
{
    Console& console = StartWithData();
    ItemSet items{item::AccountCodes,         item::SpeedDialNames,    item::SpeedDialNumbers,
                  item::TrsDeniedCodes + 3,   item::TrsExceptionCodes, item::ArsLeadingNumbers + 1,
                  item::ArsExceptionCodes + 1};
    int first = 1001;
    for (const ItemId id : items.Ids()) {
        for (int record = 0; record < RecordCount(id); ++record)
            items.SetText(PlaceOf(id, record), std::to_string(first + record));
        first += 1000;
    }
    ASSERT_EQ(console.Data().SetData(items), DataResult::Done);
    PdfPrinter printer(m_printers.output);
    const ScreenNumber screens[] = {ScreenNumber::SysAccountCodes, ScreenNumber::SpeedDial, ScreenNumber::TRSDeniedCode,
                                    ScreenNumber::TRSExceptionCode, ScreenNumber::ARSRoutePlan};
    Job().PrintAll(printer, screens);

    const auto pages = ReadPdf(m_printers.output);
    ASSERT_EQ(pages.size(), 9);
    // Each line holds, for every column group, the entry's number and then its value in each list.
    const auto expectLines = [&](int page, int rows, int groups, int firstNumber, const std::vector<int>& lists) {
        for (int row = 0; row < rows; ++row) {
            QStringList words;
            for (int group = 0; group < groups; ++group) {
                const int number = firstNumber + row + group * rows;
                words << QString::asprintf("%02d", number);
                for (const int list : lists)
                    words << QString::number(list + number);
            }
            EXPECT_THAT(pages[page], Contains(words.join(' ')));
        }
    };
    expectLines(0, 10, 5, 1, {1000});
    expectLines(1, 25, 2, 0, {2001, 3001});
    expectLines(2, 25, 2, 50, {2001, 3001});
    expectLines(3, 20, 1, 1, {4000});
    expectLines(4, 20, 4, 1, {5000});
    expectLines(6, 20, 4, 1, {6000, 7000});
}

// Where the frame of the first table begins on the first page, in tenths of a millimetre from the page's corner.
QPoint TableOriginIn(const QString& path)
{
    constexpr int DotsPerInch = 254;
    const QString image = path + ".pgm";
    QProcess renderer;
    renderer.start("pdftoppm", {"-r", QString::number(DotsPerInch), "-gray", "-aaVector", "no", "-f", "1", "-l", "1",
                                "-singlefile", path, path});
    if (!renderer.waitForFinished(-1) || renderer.exitCode() != 0)
        throw std::runtime_error("pdftoppm cannot read " + path.toStdString());
    const QImage page(image);
    QFile::remove(image);
    QPoint origin(page.width(), page.height());
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                origin = {std::min(origin.x(), x), std::min(origin.y(), y)};
        }
    }
    return origin;
}

TEST_F(PrintJob, AMachineWithoutPrintersPrintsToAFile)
{
    StartWithData();
    m_printers.names.clear();
    m_printers.defaultName.clear();
    const QString path = HomePath("timers.pdf");
    AcceptPrinter();
    AnswerFileDialog(path);
    Job().PrintScreen(ScreenNumber::SysTimers);

    EXPECT_THAT(ReadPdf(path), ElementsAre(Contains("System - Timers")));
    // A file has no edge that cannot be printed on.
    EXPECT_EQ(TableOriginIn(path), QPoint(150, 100));
}

TEST_F(PrintJob, WithoutAnActiveScreenNothingIsAsked)
{
    StartWithData();
    Job().PrintCurrentScreen();
    EXPECT_FALSE(HasPrinted());
}

TEST_F(PrintJob, APrinterMustBeChosenAndUsable)
{
    StartWithData();
    m_printers.defaultName = "Not listed";
    ExpectDialog<CDlgPrinter>([](CDlgPrinter& dialog) {
        EXPECT_FALSE(Control<QPushButton>(dialog, 1).isEnabled());
        Control<QComboBox>(dialog, PrinterList).setCurrentText("Removed");
        Click(dialog, 1);
    });
    ExpectMessage("012F1101");
    Job().PrintScreen(ScreenNumber::SysTimers);
}

TEST_F(PrintJob, SmallPaperIsUsedOnlyWhenTheUserAgrees)
{
    StartWithData();
    m_printers.paper = {269, 190};
    for (const DialogResult answer : {DialogResult::No, DialogResult::Yes}) {
        AcceptPrinter();
        ExpectMessage(text::PaperTooSmall, answer);
        Job().PrintScreen(ScreenNumber::SysTimers);
        EXPECT_EQ(HasPrinted(), answer == DialogResult::Yes);
    }
}

// In whole points, as "842x595".
QStringList PageSizesIn(const QString& path)
{
    QStringList sizes;
    const QRegularExpression box(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    for (auto match = box.globalMatch(ReadFileContent(path).value_or("")); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        sizes << QString("%1x%2").arg(qRound(found.captured(1).toDouble())).arg(qRound(found.captured(2).toDouble()));
    }
    return sizes;
}

TEST_F(PrintJob, PrintsOnThePaperThatThePrinterHolds)
{
    StartWithData();
    struct Case {
        QPageSize::PageSizeId paper;
        std::optional<DialogResult> asked; // whether the paper is used
    };
    for (const auto& [paper, asked] : {Case{QPageSize::A5, DialogResult::No},
                                       {QPageSize::A5, DialogResult::Yes},
                                       {QPageSize::A4, {}},
                                       {QPageSize::Letter, {}},
                                       {QPageSize::A3, {}}}) {
        m_printers.systemPaper = paper;
        AcceptPrinter();
        if (asked)
            ExpectMessage(text::PaperTooSmall, *asked);
        Job().PrintScreen(ScreenNumber::SysTimers);

        const QSize portrait = QPageSize(paper).sizePoints();
        const QString landscape = QString("%1x%2").arg(portrait.height()).arg(portrait.width());
        const bool printed = asked.value_or(DialogResult::Yes) == DialogResult::Yes;
        EXPECT_EQ(PageSizesIn(m_printers.output), printed ? QStringList{landscape} : QStringList());
        // No margin of its own is added to the edges that the printer cannot print on, which this one has none of.
        if (printed) {
            EXPECT_EQ(TableOriginIn(m_printers.output), QPoint(150, 100));
        }
        QFile::remove(m_printers.output);
    }
}

TEST_F(PrintJob, ADocumentThatDoesNotArriveIsReported)
{
    StartWithData();
    m_printers.output = HomePath("missing/out.pdf");
    AcceptPrinter();
    ExpectMessage("012F1102");
    Job().PrintScreen(ScreenNumber::SysTimers);
}

TEST_F(PrintJob, ABrokenPageCostsItsScreenAndOneMessage)
{
    StartWithData();
    QByteArray format = ReadFileContent(CPrintFormatReader::InstalledPath()).value();
    format.replace("\"ExtFeatureP3\">", "\"ExtFeatureP3\"><tr>").replace("\"Sms\"", "\"Other\"");
    ASSERT_EQ(SaveFileContent(InstalledFile("PrintFormat.xml"), format), FileResult::Ok);
    AcceptSelection();
    AcceptPrinter();
    ExpectMessage("01011201");
    Job().PrintSelectedScreens();

    EXPECT_EQ(ReadPdf(m_printers.output).size(), 59 - 3 - 1);
}

TEST_F(PrintJob, AConnectedConsolePrintsWhatThePbxHolds)
{
    Connect();
    Pbx().Program({"310S02/4711/"});
    AcceptPrinter();
    Job().PrintScreen(ScreenNumber::SysAccountCodes);
    EXPECT_THAT(ReadPdf(m_printers.output), ElementsAre(Contains("02 4711 12 22 32 42")));
}

TEST_F(PrintJob, AFailedReadPrintsNothing)
{
    Console& console = Connect();
    RefuseNextRead();
    AcceptPrinter();
    ExpectMessage("012F1104");
    Job().PrintScreen(ScreenNumber::SysAccountCodes);

    std::optional<ErrorPair> reported;
    QObject receiver;
    QObject::connect(&console, &Console::ErrorReported, &receiver, [&](ErrorPair error) { reported = error; });
    CutLineAtNextRequest();
    AcceptPrinter();
    Job().PrintScreen(ScreenNumber::SysAccountCodes);
    ASSERT_TRUE(WaitUntil([&] { return reported.has_value(); }));
    EXPECT_EQ(reported->status, 175);
    EXPECT_FALSE(HasPrinted());
}

TEST_F(PrintJob, ACancelledReadEndsTheJobWithoutAMessage)
{
    Connect();
    AcceptPrinter();
    Pbx().Inject({.kind = FaultKind::Silence, .step = Step::ShowBlock, .skip = 2});
    ExpectDialog<CDlgDataGetting>([this](CDlgDataGetting&) {
        ASSERT_TRUE(WaitUntil([this] { return Pbx().AllFaultsSpent(); }));
        // The dialog runs hidden, so there is no button to press.
        EXPECT_TRUE(GetConsole().Comm().DemandStopShowData());
        Line().Send(Pbx().Repeat());
    });
    Job().PrintScreen(ScreenNumber::SpeedDial);
    EXPECT_FALSE(HasPrinted());
}

using PrintSelection = PrintJob;

TEST_F(PrintSelection, WhatIsShownTickedIsPrintedAndKept)
{
    Console& console = StartWithData();
    const QString path = InstalledFile("INSTALLER/PrintCustomize.ini");
    ASSERT_EQ(SaveFileContent(path, "0,0,1100\n\n1,0,4001\n0,1,1102\n"), FileResult::Ok);

    ExpectDialog<CDlgPrintSelect>([](CDlgPrintSelect& dialog) {
        EXPECT_FALSE(dialog.IsPrintable(ScreenNumber::SysMain));
        EXPECT_EQ(TotalOf(dialog), 49);
        Toggle(dialog, ScreenNumber::ExtFlexible);
        EXPECT_EQ(TotalOf(dialog), 41);
        Click(dialog, 1);
    });
    CDlgPrintSelect(console).DoModal();

    const QByteArray kept = ReadFileContent(path).value();
    EXPECT_TRUE(kept.startsWith("0,0,1100\n1,0,4001\n0,0,1102\n")) << kept.toStdString();
    EXPECT_EQ(TotalOf(CDlgPrintSelect(console)), 41);

    ExpectDialog<CDlgPrintSelect>([](CDlgPrintSelect& dialog) {
        Toggle(dialog, ScreenGroup::System);
        Click(dialog, 2);
    });
    Job().PrintSelectedScreens();
    EXPECT_EQ(ReadFileContent(path), kept);
}

TEST_F(PrintSelection, ADeletedChoiceIsWrittenAnewWithEveryShippedRow)
{
    Console& console = StartWithData();
    const QString path = InstalledFile("INSTALLER/PrintCustomize.ini");
    ASSERT_TRUE(QFile::remove(path));

    ExpectDialog<CDlgPrintSelect>([](CDlgPrintSelect& dialog) {
        Toggle(dialog, ScreenNumber::ExtFlexible);
        Click(dialog, 1);
    });
    CDlgPrintSelect(console).DoModal();

    const QByteArray shipped = ReadFileContent(ShippedPath("INSTALLER/PrintCustomize.ini")).value();
    const QByteArray flexible = "0,1," + QByteArray::number(CustomizeItem(ScreenNumber::ExtFlexible).number) + '\n';
    QByteArray expected = shipped;
    expected.replace(flexible, QByteArray(flexible).replace("0,1,", "0,0,"));
    ASSERT_NE(expected, shipped);
    EXPECT_EQ(ReadFileContent(path), expected);
    EXPECT_FALSE(CDlgPrintSelect(console).IsPrintable(ScreenNumber::ExtFlexible));
}

TEST_F(PrintSelection, NothingTickedCannotBePrinted)
{
    const CDlgPrintSelect dialog(StartWithData());
    auto& tree = Control<CheckTree>(dialog, Tree);
    for (int group = 0; group < tree.topLevelItemCount(); ++group)
        tree.Toggle(*tree.topLevelItem(group));
    EXPECT_EQ(TotalOf(dialog), 0);
    EXPECT_FALSE(Control<QPushButton>(dialog, 1).isEnabled());
}

TEST_F(PrintSelection, TheUserLevelHasItsOwnChoiceAmongItsOwnScreens)
{
    Console& console = StartWithData({.level = Level::User});
    ASSERT_EQ(SaveFileContent(InstalledFile("USER/PrintCustomize.ini"), "0,0,1102\n"), FileResult::Ok);
    console.Customization().SetItemShown(ScreenNumber::SpeedDial, false);

    const CDlgPrintSelect dialog(console);
    EXPECT_FALSE(Control<CheckTree>(dialog, Tree).Find(ScreenGroup::SpeedDial));
    EXPECT_FALSE(dialog.IsPrintable(ScreenNumber::SpeedDial));
    EXPECT_FALSE(dialog.IsPrintable(ScreenNumber::SysMain));
    EXPECT_TRUE(dialog.IsPrintable(ScreenNumber::SysNumberingPlan));
}

TEST_F(PrintJob, Gallery)
{
    Console& console = StartWithData();
    CDlgPrintSelect selection(console);
    Control<CheckTree>(selection, Tree).Find(ScreenGroup::Extension)->setExpanded(true);
    ExpectPresentable(selection, "CDlgPrintSelect");
    CDlgPrinter printer(console, {console.GetText(text::PdfPrinterName)}, 0);
    ExpectPresentable(printer, "CDlgPrinter");
    CDlgPrintDone done(console, {});
    ExpectPresentable(done, "CDlgPrintDone");
}

} // namespace
} // namespace qvhr::test
