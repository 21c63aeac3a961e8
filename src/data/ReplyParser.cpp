#include "data/ReplyParser.h"

#include "base/DelimitedFields.h"
#include "base/PbxCharset.h"
#include "base/TextUtilities.h"
#include "data/ItemTable.h"
#include "data/PlaceAccess.h"

#include <algorithm>

namespace qvhr {
namespace {

int IndexFrom(const QByteArray& digits)
{
    return ParseNumberText(digits).value_or(ReplyHeader::NoIndex);
}

ReplyHeader ClassifyProgramHeader(const QByteArray& header, int program)
{
    const ItemSpec* item = FindItem(ProgramItem(program));
    const QByteArray index = header.mid(4);
    // 540S5 is an entry of the menu, 540S05 one of the menu under digit 0.
    if (item && item->layout.form == ValueForm::SubMenus && index.size() > 1) {
        const int entry = index.size() == 2 ? IndexFrom(index) : ReplyHeader::NoIndex;
        return entry < 0 ? ReplyHeader{} : ReplyHeader{item, entry / MenuDigits, entry % MenuDigits};
    }
    return {item, IndexFrom(index)};
}

ReplyHeader ClassifyReplyHeader(const QByteArray& header)
{
    if (const auto program = ParseNumberText(header.left(3)); program && header.size() > 3)
        return ClassifyProgramHeader(header, *program);

    const auto table = ItemTable();
    for (auto item = table.rbegin(); item->id >= item::CoKeys; ++item) {
        const CommandShape& shape = item->command;
        if (!header.startsWith(shape.code.c_str()))
            continue;
        const QByteArray rest = header.mid(std::ssize(shape.code));
        if (shape.keysPerOwner > 0 && rest.mid(2, 2) == shape.kind.c_str())
            return {&*item, IndexFrom(rest.left(2)), IndexFrom(rest.mid(4))};
        if (shape.keysPerOwner == 0 && rest.startsWith(shape.kind.c_str()))
            return {&*item, IndexFrom(rest.mid(1))};
    }
    return {};
}

// A name is written to the PBX as it stands, so a double quote at its start belongs to the name.
QByteArrayList SplitFields(const QByteArray& text, char separator, const ItemSpec& item)
{
    return item.layout.fields.front().isName ? text.split(separator) : SplitDelimitedFields(text, separator);
}

QByteArrayList SplitReplyValues(const QByteArray& line, const ItemSpec& item)
{
    QByteArrayList values = SplitFields(SplitFields(line, '/', item).value(1), ',', item);
    values.erase(std::find(values.begin(), values.end(), QByteArray()), values.end());
    return values;
}

std::optional<int> PositionIn(int index, int first, int count)
{
    return index >= first && index - first < count ? std::optional(index - first) : std::nullopt;
}

std::optional<int> RecordNamedBy(const ReplyHeader& header)
{
    const CommandShape& shape = header.item->command;
    if (shape.indexDigits == 0)
        return 0;

    if (shape.keysPerOwner > 0) {
        const auto owner = PositionIn(header.index, 1, shape.records / shape.keysPerOwner);
        const auto key = PositionIn(header.secondIndex, 1, shape.keysPerOwner);
        return owner && key ? std::optional(KeyRecord(header.item->id, *owner, *key)) : std::nullopt;
    }

    switch (header.item->layout.form) {
    case ValueForm::SubMenus:
        if (header.secondIndex != ReplyHeader::NoIndex)
            return SubMenuRecord(header.index, header.secondIndex);
        return PositionIn(header.index, 0, MenuDigits);
    case ValueForm::VoiceMailPort:
        return PositionIn(header.index, FirstVoiceMailPortIndex, VoiceMailPortCount);
    default:
        return PositionIn(header.index, shape.firstIndex, shape.records);
    }
}

// Fills one record from the values of one line. Every step is false when the line has to be refused.
class RecordFiller
{
public:
    RecordFiller(const ReplyLine& line, int record, ItemBytes& item, int model)
        : m_spec(*line.header.item), m_values(line.values), m_record(record), m_item(item), m_model(model)
    {}

    bool Fill()
    {
        ClearRecord(m_record);
        switch (m_spec.layout.form) {
        case ValueForm::Fields:
        case ValueForm::TextList:
            return TakeFields();
        case ValueForm::Mode:
            return TakeModeAndOperand();
        case ValueForm::SubMenus:
            return TakeMenuEntry();
        case ValueForm::Key:
            return TakeKey();
        case ValueForm::TextKey:
            SetNumber(field::Mode, TextKeyType);
            return TakeText(0, field::KeyText);
        case ValueForm::DateTime:
            return HasEveryValue() && TakeFields();
        case ValueForm::Schedule:
            return HasEveryValue() && TakeTimes();
        case ValueForm::NumberingPlan:
            return TakeText(0, 0);
        case ValueForm::VoiceMailPort:
            SetNumber(field::PortIndex, FirstVoiceMailPortIndex + m_record);
            return TakeNumber(0, 0);
        case ValueForm::FullText:
            return (m_values.isEmpty() || FillsField(0)) && TakeFields();
        case ValueForm::StarForZero:
            return Text(0) == "*" || TakeFields();
        case ValueForm::Binary:
            return TakeBinary();
        case ValueForm::FlagString:
        case ValueForm::FlagGroups:
        case ValueForm::DigitGroups:
            return TakePattern();
        case ValueForm::SetPositions:
            return TakePositions();
        case ValueForm::Trigger:
        case ValueForm::ClearAreas:
            break;
        }
        return false;
    }

    bool TakeNumber(int value, int field)
    {
        const auto number = ParseNumberText(m_values.value(value));
        if (number)
            SetNumber(field, *number);
        return number.has_value();
    }

private:
    int Fields() const { return static_cast<int>(m_spec.layout.fields.size()); }
    bool HasEveryValue() const { return m_values.size() >= Fields(); }
    bool FillsField(int field) const { return Text(field).size() == m_spec.layout.fields[field].width; }

    int Mode() const { return LoadNumber(m_item, m_spec.PlaceAt(m_record, field::Mode)); }
    void SetNumber(int field, int number) { StoreNumber(m_item, m_spec.PlaceAt(m_record, field), number); }

    void ClearRecord(int record)
    {
        const RecordLayout& layout = m_spec.layout;
        std::fill_n(m_item.begin() + layout.leadingBytes + record * layout.size, layout.size, 0);
    }

    // The PBX fills texts with blanks.
    QByteArray Text(int value) const
    {
        QByteArray text = m_values.value(value);
        while (text.endsWith(' '))
            text.chop(1);
        return text;
    }

    // A missing text is an empty one, so this refuses nothing.
    bool TakeText(int value, int field)
    {
        const QByteArray text =
            m_spec.layout.fields[field].isName ? ConvertFromPbxCharset(m_model, Text(value)) : Text(value);
        StoreText(m_item, m_spec.PlaceAt(m_record, field), text.toStdString());
        return true;
    }

    bool TakeFields()
    {
        for (int field = 0; field < Fields(); ++field) {
            const bool isWord = m_spec.layout.fields[field].storage == Storage::Word;
            if (!(isWord ? TakeNumber(field, field) : TakeText(field, field)))
                return false;
        }
        return true;
    }

    bool TakeModeAndOperand()
    {
        if (!TakeNumber(0, field::Mode))
            return false;
        const Operand operand = m_spec.layout.OperandOf(Mode());
        if (operand == Operand::None)
            return true;
        if (m_spec.layout.fields[field::Value].storage == Storage::Text)
            return TakeText(1, field::Value);
        if (operand == Operand::Invalid)
            return true;
        return TakeNumber(1, field::Value) && (operand != Operand::Menu || TakeNumber(2, field::MenuState));
    }

    bool TakeMenuEntry()
    {
        if (!TakeNumber(0, field::Mode))
            return false;
        if (m_record >= MenuDigits)
            return m_spec.layout.OperandOf(Mode()) != Operand::TwoDigits || TakeNumber(1, field::Value);

        if (Mode() != MenuMode) {
            for (int digit = 0; digit < MenuDigits; ++digit)
                ClearRecord(SubMenuRecord(m_record, digit));
        }
        return TakeModeAndOperand();
    }

    bool TakeKey()
    {
        if (!TakeNumber(0, field::Mode))
            return false;
        if (Mode() == TextKeyType)
            TakeText(1, field::KeyText);
        else
            TakeNumber(1, field::Value);
        return true;
    }

    bool TakeTimes()
    {
        for (int field = 0; field < Fields(); ++field) {
            if (FillsField(field))
                TakeText(field, field);
        }
        return true;
    }

    bool TakeBinary()
    {
        int bits = 0;
        for (const char digit : Text(0).right(BinaryDigits))
            bits = bits << 1 | (digit == '1' ? 1 : 0);
        SetNumber(0, bits);
        return !m_values.isEmpty();
    }

    bool TakePattern()
    {
        const std::vector<Place> places = m_spec.PlacesOfLine(m_record);
        const int valueCount = (static_cast<int>(places.size()) + FlagsPerValue - 1) / FlagsPerValue;
        if (m_values.size() < valueCount)
            return false;

        QByteArray pattern;
        for (int value = 0; value < valueCount; ++value)
            pattern += Text(value).replace('_', "");

        const bool holdsDigits = m_spec.layout.form == ValueForm::DigitGroups;
        for (int position = 0; position < std::ssize(places); ++position) {
            const int digit = position < pattern.size() ? pattern[position] - '0' : -1;
            if (holdsDigits && (digit < 0 || digit > HighestGroupDigit))
                return false;
            StoreNumber(m_item, places[position], holdsDigits || digit == 1 ? digit : 0);
        }
        return true;
    }

    bool TakePositions()
    {
        for (const QByteArray& value : m_values) {
            if (const auto field = PositionIn(IndexFrom(value), 1, Fields()))
                SetNumber(*field, 1);
        }
        return true;
    }

    const ItemSpec& m_spec;
    const QByteArrayList& m_values;
    int m_record;
    ItemBytes& m_item;
    int m_model;
};

} // namespace

std::optional<ReplyLine> SplitReplyLine(std::string_view line)
{
    const QByteArray text(line.data(), std::ssize(line));
    const ReplyHeader header = ClassifyReplyHeader(text.left(text.indexOf('/')));
    if (!header.item || !header.item->IsCatalogued())
        return std::nullopt;
    return ReplyLine{header, SplitReplyValues(text, *header.item)};
}

std::optional<ItemBytes> ApplyReplyLine(const ReplyLine& line, ItemBytes item, int model)
{
    bool accepted = false;
    if (line.header.item->layout.form == ValueForm::NumberingPlan && line.header.index == 0)
        accepted = RecordFiller(line, 0, item, model).TakeNumber(0, field::NumberingPlan);
    else if (const auto record = RecordNamedBy(line.header))
        accepted = RecordFiller(line, *record, item, model).Fill();
    return accepted ? std::optional(std::move(item)) : std::nullopt;
}

} // namespace qvhr
