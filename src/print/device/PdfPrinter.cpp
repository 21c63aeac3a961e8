#include "print/device/PdfPrinter.h"

#include "base/CFileAccess.h"

namespace qvhr {

PdfPrinter::PdfPrinter(QString path) : m_path(std::move(path))
{
    // As much as a real printer leaves free, which also puts the tables in the middle of the sheet.
    constexpr double Margin = 6;
    m_document.open(QIODevice::WriteOnly);
    m_writer.setResolution(DotsPerInch);
    m_writer.setPageLayout(
        {QPageSize(QPageSize::A4), QPageLayout::Landscape, {Margin, Margin, Margin, Margin}, QPageLayout::Millimeter});
}

bool PdfPrinter::Deliver()
{
    return SaveFileContent(m_path, m_document.data()) == FileResult::Ok;
}

} // namespace qvhr
