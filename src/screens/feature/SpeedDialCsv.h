// The system speed dial as lines of separated values, in the model's code page and without a header:
//   07,Main office,Dial=0312
// The prefix keeps a spreadsheet from reading the telephone number as a quantity.
#pragma once

#include "base/ConsoleTypes.h"
#include "base/TextId.h"
#include "data/ItemSet.h"

#include <QByteArray>

#include <set>

class QLocale;

namespace qvhr {

// What the spreadsheets of that locale put between fields.
char ListSeparator(const QLocale& locale);

// One line for every entry, the empty ones too.
QByteArray ExportSpeedDials(const ItemSet& items, char separator);

struct ImportError {
    FormatId<'d'> reason; // takes the number of the line
    int line = 0;
};

// Takes the lines of one file into the items. What the PBX cannot hold is left out and listed.
class SpeedDialImport
{
public:
    SpeedDialImport(ItemSet& items, ModelCode model, char separator);

    void TakeLine(QByteArrayView line);
    const std::vector<ImportError>& Errors() const { return m_errors; }

private:
    void TakeName(const Place& place, QByteArray name);
    void TakeNumber(const Place& place, QByteArray number);
    void ReportIf(bool fault, FormatId<'d'> reason);

    ItemSet& m_items;
    ModelCode m_model;
    char m_separator;
    int m_line = 0;
    std::set<int> m_taken;
    std::vector<ImportError> m_errors;
};

} // namespace qvhr
