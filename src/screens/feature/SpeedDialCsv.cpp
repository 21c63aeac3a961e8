#include "screens/feature/SpeedDialCsv.h"

#include "base/DelimitedFields.h"
#include "base/PbxCharset.h"
#include "base/TextUtilities.h"
#include "data/Items.h"
#include "screens/feature/SpeedDialRule.h"
#include "texts/SpeedDial.h"

#include <QLocale>

namespace qvhr {

namespace {
constexpr std::string_view DialPrefix = "Dial=";
enum CsvField { EntryField, NameField, NumberField };
} // namespace

char ListSeparator(const QLocale& locale)
{
    return locale.decimalPoint() == u',' ? ';' : ',';
}

QByteArray ExportSpeedDials(const ItemSet& items, char separator)
{
    QByteArray content;
    for (int entry = 0; entry < RecordCount(item::SpeedDialNumbers); ++entry) {
        const std::string name = items.Text(PlaceOf(item::SpeedDialNames, entry));
        const std::string number = std::string(DialPrefix) + items.Text(PlaceOf(item::SpeedDialNumbers, entry));
        content += JoinDelimitedFields({QByteArray::number(entry).rightJustified(2, '0'),
                                        QByteArray::fromStdString(name), QByteArray::fromStdString(number)},
                                       separator);
        content += "\r\n";
    }
    return content;
}

SpeedDialImport::SpeedDialImport(ItemSet& items, ModelCode model, char separator)
    : m_items(items), m_model(model), m_separator(separator)
{}

void SpeedDialImport::TakeLine(QByteArrayView line)
{
    // A spreadsheet that saves in UTF-8 opens the file with a byte-order mark, which belongs to no field.
    static constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    if (++m_line == 1 && line.startsWith(byteOrderMark))
        line = line.sliced(byteOrderMark.size());
    const QByteArrayList fields = SplitDelimitedFields(line, m_separator);
    const std::optional<int> entry = ParseNumberText(fields.value(EntryField));
    const bool usable = entry && *entry < RecordCount(item::SpeedDialNumbers) && m_taken.insert(*entry).second;
    ReportIf(!usable, text::ImportBadEntry);
    if (usable) {
        TakeName(PlaceOf(item::SpeedDialNames, *entry), fields.value(NameField));
        TakeNumber(PlaceOf(item::SpeedDialNumbers, *entry), fields.value(NumberField));
    }
}

void SpeedDialImport::TakeName(const Place& place, QByteArray name)
{
    ReportIf(name.size() > place.width, text::ImportNameCut);
    name.truncate(place.width);
    const qsizetype length = name.size();
    name.removeIf([this](char byte) { return !HasPbxCode(m_model, byte); });
    ReportIf(name.size() < length, text::ImportNameFiltered);
    m_items.ChangeText(place, WithoutTrailingBlanks(name.toStdString()));
}

void SpeedDialImport::TakeNumber(const Place& place, QByteArray number)
{
    if (number.startsWith(DialPrefix))
        number.remove(0, std::ssize(DialPrefix));
    const DialFaults faults = IsDialString(number, place.width);
    ReportIf(faults.tooLong, text::ImportDialCut);
    ReportIf(faults.invalidCharacter, text::ImportDialFiltered);
    ReportIf(faults.invalidStart, text::ImportDialBadStart);
    ReportIf(faults.openBracket, text::ImportDialBracketOpen);
    m_items.ChangeText(place, faults.invalidStart || faults.openBracket ? std::string() : number.toStdString());
}

void SpeedDialImport::ReportIf(bool fault, FormatId<'d'> reason)
{
    if (fault)
        m_errors.push_back({reason, m_line});
}

} // namespace qvhr
