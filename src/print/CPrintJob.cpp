#include "print/CPrintJob.h"

#include "base/CFileAccess.h"
#include "data/CPbxDataManager.h"
#include "framework/CAppSettings.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "platform/Folders.h"
#include "print/CDlgPrintDone.h"
#include "print/CDlgPrintSelect.h"
#include "print/CDlgPrinter.h"
#include "print/device/PdfPrinter.h"
#include "print/device/PrintDocument.h"
#include "print/pages/PageBuilders.h"
#include "print/pages/PagePainter.h"
#include "texts/Common.h"
#include "texts/Print.h"

namespace qvhr {
namespace {

constexpr MessageCode NoPrinter{0x012F1101};
constexpr MessageCode PrinterFailed{0x012F1102};
constexpr MessageCode NoFormatFile{0x012F1103};
constexpr MessageCode ReadingFailed{0x012F1104};
constexpr MessageCode NoPageFormat{0x01011201};
constexpr std::uint16_t ReadingPlace = 0x1104;

constexpr int PointSize = 8;

bool IsLargeEnough(const Paper& paper)
{
    return paper.millimetres.boundedTo(SmallestPaper) == SmallestPaper;
}

} // namespace

CPrintJob::CPrintJob(Console& console, PageFormatMap& formats, const Printers& printers)
    : m_console(console), m_formats(formats), m_printers(printers)
{}

void CPrintJob::PrintCurrentScreen()
{
    if (m_console.Registry().GetActiveScreen())
        PrintScreen(m_console.Registry().GetCurrentScreenNumber());
}

void CPrintJob::PrintSelectedScreens()
{
    CDlgPrintSelect selection(m_console);
    if (selection.DoModal() == DialogResult::Ok)
        Run([&](Printer& printer) { PrintAll(printer, selection.GetSelectedScreens()); });
}

void CPrintJob::PrintScreen(ScreenNumber screen)
{
    Run([&](Printer& printer) { PrintSingle(printer, screen); });
}

void CPrintJob::PrintSingle(Printer& printer, ScreenNumber screen)
{
    PrintScreens(printer, "QVHR Syngle", {&screen, 1});
}

void CPrintJob::PrintAll(Printer& printer, std::span<const ScreenNumber> screens)
{
    if (FileExists(CPrintFormatReader::InstalledPath()))
        PrintScreens(printer, "QVHR All", screens);
    else
        m_failures.formatFile = true;
}

std::unique_ptr<Printer> CPrintJob::SetUpPrinter()
{
    auto printer = ChoosePrinter();
    if (!printer || IsLargeEnough(printer->GetPaper()))
        return printer;
    const DialogResult answer =
        ShowMessage(m_console, {.text = m_console.GetTextRange(text::PaperTooSmall, text::PrintAnyway),
                                .icon = MessageIcon::Exclamation,
                                .buttons = MessageButtons::YesNo});
    return answer == DialogResult::Yes ? std::move(printer) : nullptr;
}

// The PDF file comes last in the list, and stands in for a default printer where there is none.
std::unique_ptr<Printer> CPrintJob::ChoosePrinter()
{
    const QStringList names = m_printers.Names();
    const QString preferred = m_printers.DefaultName();
    const auto pdfIndex = static_cast<int>(names.size());
    CDlgPrinter dialog(m_console, names + QStringList{m_console.GetText(text::PdfPrinterName)},
                       preferred.isEmpty() ? pdfIndex : static_cast<int>(names.lastIndexOf(preferred)));
    if (dialog.DoModal() != DialogResult::Ok)
        return nullptr;

    if (dialog.GetSelection() == pdfIndex) {
        const auto path = AskFileToSave(m_console, {.caption = m_console.GetText(text::PdfFileCaption),
                                                    .filter = m_console.GetText(text::PdfFileFilter),
                                                    .suffix = "pdf",
                                                    .folder = DocumentsFolder()});
        return path ? std::make_unique<PdfPrinter>(*path) : nullptr;
    }
    auto printer = m_printers.Open(names.value(dialog.GetSelection()));
    if (!printer)
        ShowError(m_console, text::PrinterUnusable, NoPrinter);
    return printer;
}

void CPrintJob::Run(const std::function<void(Printer&)>& print)
{
    const auto printer = SetUpPrinter();
    if (!printer)
        return;
    CDlgPrintDone(m_console, [&] { print(*printer); }).DoModal();
    ReportFailures();
}

void CPrintJob::PrintScreens(Printer& printer, const QString& documentName, std::span<const ScreenNumber> screens)
{
    QFont font = m_console.Settings().GetFont();
    font.setPointSize(PointSize);
    PrintDocument document(printer, documentName, font);
    for (const ScreenNumber screen : screens) {
        if (!PrintScreenPages(document, screen))
            return;
    }
    m_failures.printer = !document.End();
}

bool CPrintJob::PrintScreenPages(PrintDocument& document, ScreenNumber screen)
{
    const PageBuilder* builder = FindPageBuilder(screen);
    if (!builder)
        return true;

    ScreenValues values{m_console.Texts(), m_console.GetModel(), ItemSet(builder->items)};
    switch (m_console.Data().GetData(values.items, false)) {
    case DataResult::Done:
        break;
    case DataResult::Cancelled:
        return false;
    case DataResult::LinkFailure:
        m_failures.link = {m_console.Data().GetLastError().value_or(ExchangeError{}).status, ReadingPlace};
        return false;
    case DataResult::Refused:
        m_failures.reading = true;
        return true;
    }

    CPrintFormatReader reader(m_formats, CPrintFormatReader::InstalledPath());
    const Paper paper = document.GetPaper();
    const auto pages = BuildPages(*builder, m_console.Variant(), std::move(values), reader, paper);
    if (!pages) {
        m_failures.pageFormat = true;
        return true;
    }
    for (const FilledPage& page : *pages) {
        QPainter* painter = document.StartPage();
        if (!painter) {
            m_failures.printer = true;
            return false;
        }
        PrintPage(*painter, paper, page);
    }
    return true;
}

void CPrintJob::ReportFailures()
{
    const Failures failures = std::exchange(m_failures, {});
    if (failures.formatFile)
        ShowError(m_console, text::PrintFormatUnreadable, NoFormatFile, text::ProgramName);
    if (failures.pageFormat)
        ShowError(m_console, text::PrintFormatUnreadable, NoPageFormat, text::ProgramName);
    if (failures.reading)
        ShowError(m_console, text::PrintReadingFailed, ReadingFailed);
    if (failures.printer)
        ShowError(m_console, text::PrintingFailed, PrinterFailed);
    if (failures.link)
        m_console.ReportError(*failures.link);
}

} // namespace qvhr
