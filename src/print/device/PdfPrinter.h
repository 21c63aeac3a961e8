// The printer that every machine has: it writes A4 pages to a PDF file.
#pragma once

#include "print/device/Printer.h"

#include <QBuffer>
#include <QPdfWriter>

namespace qvhr {

class PdfPrinter : public Printer
{
public:
    explicit PdfPrinter(QString path);

    QPagedPaintDevice& Device() override { return m_writer; }
    void SetDocumentName(const QString& name) override { m_writer.setTitle(name); }
    bool Deliver() override;

private:
    QString m_path;
    // The writer does not notice a failed write, so the file is made from memory in one piece.
    QBuffer m_document;
    QPdfWriter m_writer{&m_document};
};

} // namespace qvhr
