// How long Print All takes to make a PDF file, the reading of the format file included.
#include "data/CPbxDataManager.h"
#include "print/CDlgPrintSelect.h"
#include "print/CPrintJob.h"
#include "print/device/PdfPrinter.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    using namespace qvhr;
    const QApplication application(argc, argv);
    const test::TemporaryHome home;
    test::TestConsole site;
    // The model with the most pages.
    Console& console = site.Start({.model = 13});
    console.Data().LoadSystemDataFile(console.Paths().defaultSystemDataPathName);
    console.SetWorkState(WorkState::NewData);

    const QString path = console.Paths().installPath + "/all.pdf";
    const double printing = test::MedianMilliseconds(5, [&] {
        PageFormatMap formats;
        PdfPrinter printer(path);
        CPrintJob(console, formats).PrintAll(printer, CDlgPrintSelect(console).GetSelectedScreens());
    });
    test::ReportFigure("Print All to a PDF file", printing, 1000, "ms");
    return QFile::exists(path) ? 0 : 1;
}
