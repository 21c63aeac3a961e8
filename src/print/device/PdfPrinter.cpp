#include "print/device/PdfPrinter.h"

#include "base/CFileAccess.h"

namespace qvhr {

PdfPrinter::PdfPrinter(QString path) : m_path(std::move(path))
{
    // A file has no edge that cannot be printed on, so the page is laid out from the corner of the sheet.
    m_document.open(QIODevice::WriteOnly);
    m_writer.setResolution(DotsPerInch);
    m_writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Landscape, {}, QPageLayout::Millimeter});
}

bool PdfPrinter::Deliver()
{
    return SaveFileContent(m_path, m_document.data()) == FileResult::Ok;
}

} // namespace qvhr
