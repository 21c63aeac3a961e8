// One document on its way to a printer.
#pragma once

#include "print/device/Printer.h"

#include <QFont>
#include <QPainter>

namespace qvhr {

// It begins with its first page, so a job that has nothing to print leaves no empty sheet or file.
class PrintDocument
{
public:
    PrintDocument(Printer& printer, const QString& name, const QFont& font);
    // Gives up a document that has not been ended.
    ~PrintDocument();

    Paper GetPaper() const { return m_printer.GetPaper(); }
    // The painter of the new page; null when the printer refuses it.
    QPainter* StartPage();
    bool End();

private:
    Printer& m_printer;
    QFont m_font;
    QPainter m_painter;
};

} // namespace qvhr
