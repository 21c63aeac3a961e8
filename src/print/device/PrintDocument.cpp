#include "print/device/PrintDocument.h"

namespace qvhr {

PrintDocument::PrintDocument(Printer& printer, const QString& name, const QFont& font)
    : m_printer(printer), m_font(font)
{
    m_printer.SetDocumentName(name);
}

PrintDocument::~PrintDocument()
{
    if (m_painter.isActive())
        m_printer.Abort();
}

QPainter* PrintDocument::StartPage()
{
    const bool started = m_painter.isActive() ? m_printer.Device().newPage() : m_painter.begin(&m_printer.Device());
    if (!started)
        return nullptr;
    m_painter.setFont(m_font);
    return &m_painter;
}

bool PrintDocument::End()
{
    return !m_painter.isActive() || (m_painter.end() && m_printer.Deliver());
}

} // namespace qvhr
