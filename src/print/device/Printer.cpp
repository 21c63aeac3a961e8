#include "print/device/Printer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qvhr {
namespace {

class SystemPrinter : public Printer
{
public:
    SystemPrinter(const QPrinterInfo& info, const QPageSize& paper) : m_printer(info, QPrinter::HighResolution)
    {
        m_printer.setResolution(DotsPerInch);
        // Left alone, the paper would be the one that the locale suggests, not the one in the printer.
        if (paper.isValid())
            m_printer.setPageSize(paper);
        m_printer.setPageOrientation(QPageLayout::Landscape);
        // The page is laid out from the corner of what the printer can print on. A margin of Qt's own on top of that
        // would move every table away from where the format puts it.
        const QPageLayout layout = m_printer.pageLayout();
        m_printer.setPageMargins(layout.minimumMargins(), layout.units());
    }

    QPagedPaintDevice& Device() override { return m_printer; }
    void SetDocumentName(const QString& name) override { m_printer.setDocName(name); }
    void Abort() override { m_printer.abort(); }
    bool Deliver() override { return m_printer.printerState() != QPrinter::Error; }

private:
    QPrinter m_printer;
};

class SystemPrinters : public Printers
{
public:
    QStringList Names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString DefaultName() const override { return QPrinterInfo::defaultPrinterName(); }

    std::unique_ptr<Printer> Open(const QString& name) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        return info.isNull() ? nullptr : OpenSystemPrinter(info, info.defaultPageSize());
    }
};

} // namespace

std::unique_ptr<Printer> OpenSystemPrinter(const QPrinterInfo& info, const QPageSize& paper)
{
    return std::make_unique<SystemPrinter>(info, paper);
}

Paper Printer::GetPaper()
{
    const QPagedPaintDevice& device = Device();
    return {{device.widthMM(), device.heightMM()}, {device.width(), device.height()}};
}

const Printers& Printers::System()
{
    static const SystemPrinters printers;
    return printers;
}

} // namespace qvhr
