#include "print/device/Printer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qvhr {
namespace {

class SystemPrinter : public Printer
{
public:
    explicit SystemPrinter(const QPrinterInfo& info) : m_printer(info, QPrinter::HighResolution)
    {
        m_printer.setResolution(DotsPerInch);
        m_printer.setPageOrientation(QPageLayout::Landscape);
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
        return info.isNull() ? nullptr : std::make_unique<SystemPrinter>(info);
    }
};

} // namespace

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
