// Something that takes one landscape document: a printer of the system, or a PDF file.
#pragma once

#include "print/format/PageLayout.h"

#include <QPagedPaintDevice>
#include <QStringList>

#include <memory>

class QPrinterInfo;

namespace qvhr {

class Printer
{
public:
    // The pens and insets of a page are given in dots of about this size.
    static constexpr int DotsPerInch = 600;

    virtual ~Printer() = default;

    virtual QPagedPaintDevice& Device() = 0;
    virtual void SetDocumentName(const QString& name) = 0;
    // While the document is being painted: nothing of it shall come out.
    virtual void Abort() {}
    // After the painting has ended. False when the document did not get to where it was meant to go.
    virtual bool Deliver() = 0;

    Paper GetPaper();
};

// A printer of the system, loaded with that paper and turned to landscape. A null info gives the output that Qt makes
// itself, which a file name sends to a PDF file.
std::unique_ptr<Printer> OpenSystemPrinter(const QPrinterInfo& info, const QPageSize& paper);

// The printers that the system knows. Not in platform/, because Qt's printer classes bring the widgets with them and
// QVHRCOMM links that layer.
class Printers
{
public:
    static const Printers& System();

    virtual ~Printers() = default;

    virtual QStringList Names() const = 0;
    // Empty when there is none.
    virtual QString DefaultName() const = 0;
    // Null when the printer cannot be used.
    virtual std::unique_ptr<Printer> Open(const QString& name) const = 0;
};

} // namespace qvhr
