// The commands Print and Print All. A job lives for one command.
#pragma once

#include "framework/DialogCodes.h"
#include "framework/ScreenNumber.h"
#include "print/device/Printer.h"

#include <functional>
#include <optional>
#include <span>

namespace qvhr {

class Console;
class PrintDocument;

class CPrintJob
{
public:
    CPrintJob(Console& console, PageFormatMap& formats, const Printers& printers = Printers::System());

    void PrintCurrentScreen();
    void PrintSelectedScreens();

    // What PrintCurrentScreen does with the active screen. It prints what is stored, not what has been typed since.
    void PrintScreen(ScreenNumber screen);

    // These two ask nothing and show nothing.
    void PrintSingle(Printer& printer, ScreenNumber screen);
    void PrintAll(Printer& printer, std::span<const ScreenNumber> screens);

private:
    // Each kind is reported once, when the printing is over.
    struct Failures {
        bool formatFile = false;
        bool pageFormat = false;
        bool reading = false;
        bool printer = false;
        std::optional<ErrorPair> link;
    };

    std::unique_ptr<Printer> SetUpPrinter();
    std::unique_ptr<Printer> ChoosePrinter();
    void Run(const std::function<void(Printer&)>& print);
    void PrintScreens(Printer& printer, const QString& documentName, std::span<const ScreenNumber> screens);
    // False when the job must not go on.
    bool PrintScreenPages(PrintDocument& document, ScreenNumber screen);
    void ReportFailures();

    Console& m_console;
    PageFormatMap& m_formats;
    const Printers& m_printers;
    Failures m_failures;
};

} // namespace qvhr
