#include "controls/grid/GridRowRecord.h"

#include <QStringList>

namespace qvhr {

namespace {

std::optional<CellType> TypeOfCode(int code)
{
    const int digit = code % 10;
    if (digit == 0)
        return std::nullopt;
    return digit <= static_cast<int>(CellType::DateTime) ? static_cast<CellType>(digit) : CellType::Text;
}

} // namespace

QString GridRowRecord::ToText() const
{
    QStringList fields{QString::number(screenNumber), QString::number(firstColumn)};
    for (const Value& value : values) {
        const bool leftOut = !value.type || value.secret;
        fields << QString::number(value.group * 10 + (leftOut ? 0 : static_cast<int>(*value.type)))
               << (leftOut ? QString() : value.text);
    }
    return fields.join('\t');
}

std::optional<GridRowRecord> GridRowRecord::FromText(const QString& text)
{
    const QStringList fields = text.split('\t');
    if (fields.size() < 4 || fields.size() % 2 != 0)
        return std::nullopt;

    bool wellFormed = true;
    const auto number = [&](qsizetype field) {
        bool isNumber = false;
        const int value = fields[field].toInt(&isNumber);
        wellFormed &= isNumber && value >= 0;
        return std::max(value, 0);
    };
    GridRowRecord record{number(0), number(1)};
    for (qsizetype field = 2; field < fields.size(); field += 2) {
        const int code = number(field);
        record.values.push_back({code / 10, TypeOfCode(code), fields[field + 1]});
    }
    return wellFormed ? std::optional(record) : std::nullopt;
}

} // namespace qvhr
