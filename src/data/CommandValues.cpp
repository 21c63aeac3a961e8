#include "data/CommandValues.h"

#include "base/PbxCharset.h"
#include "data/ItemTable.h"
#include "data/PlaceAccess.h"

#include <algorithm>
#include <bitset>

namespace qvhr {
namespace {

using Outcome = CommandValues::Outcome;

CommandValues Carrying(std::vector<std::string> values)
{
    return {.values = std::move(values)};
}

bool IsSafeByte(unsigned char byte)
{
    // The PBX's codes for a comma and a slash in a name.
    if (byte == 0x1C || byte == 0x1F)
        return true;
    return byte >= ' ' && byte != 0x7F && byte != ',' && byte != '/';
}

class RecordEncoder
{
public:
    RecordEncoder(const ItemSpec& spec, const ItemBytes& item, int record, int model)
        : m_spec(spec), m_item(item), m_record(record), m_model(model)
    {}

    CommandValues Encode() const
    {
        switch (m_spec.layout.form) {
        case ValueForm::Fields:
        case ValueForm::DateTime:
        case ValueForm::FullText:
            return Carrying(EveryValue());
        case ValueForm::NumberingPlan:
        case ValueForm::VoiceMailPort:
            return Carrying({Value(0)});
        case ValueForm::SubMenus:
            if (m_record >= MenuDigits && Number(field::Mode) == MenuMode)
                return {Outcome::Invalid};
            return ModeAndOperand(field::Value);
        case ValueForm::Mode:
            return ModeAndOperand(field::Value);
        case ValueForm::Key:
            return ModeAndOperand(field::KeyText);
        case ValueForm::TextKey:
            return Carrying({Value(field::KeyText)});
        case ValueForm::Schedule:
            return Times();
        case ValueForm::TextList:
            return TextsUpToAGap();
        case ValueForm::StarForZero:
            return Carrying({Number(0) == 0 ? "*" : Value(0)});
        case ValueForm::Binary:
            return Binary();
        case ValueForm::FlagString:
        case ValueForm::FlagGroups:
        case ValueForm::DigitGroups:
            return Pattern();
        case ValueForm::SetPositions:
            return Positions();
        case ValueForm::Trigger:
        case ValueForm::ClearAreas:
            break;
        }
        return {};
    }

private:
    int Fields() const { return static_cast<int>(m_spec.layout.fields.size()); }
    int Number(int field) const { return LoadNumber(m_item, m_spec.PlaceAt(m_record, field)); }

    std::string Value(int field) const
    {
        const FieldSpec& spec = m_spec.layout.fields[field];
        if (spec.storage == Storage::Word)
            return PadNumber(Number(field), spec.digits);
        const std::string text = LoadText(m_item, m_spec.PlaceAt(m_record, field));
        return spec.isName ? ConvertToPbxCharset(m_model, text.c_str()).toStdString() : text;
    }

    std::vector<std::string> EveryValue() const
    {
        std::vector<std::string> values;
        for (int field = 0; field < Fields(); ++field)
            values.push_back(Value(field));
        return values;
    }

    CommandValues ModeAndOperand(int textField) const
    {
        const std::string mode = Value(field::Mode);
        const auto withTextIf = [&](bool wanted) {
            return wanted ? Carrying({mode, Value(textField)}) : Carrying({mode});
        };
        switch (m_spec.layout.OperandOf(Number(field::Mode))) {
        case Operand::None:
            return Carrying({mode});
        case Operand::Number:
            return Carrying({mode, Value(field::Value)});
        case Operand::TwoDigits:
            return Carrying({mode, PadNumber(Number(field::Value), 2)});
        case Operand::Menu:
            return Carrying({mode, PadNumber(Number(field::Value), 2), Value(field::MenuState)});
        case Operand::Text:
            return withTextIf(true);
        case Operand::TextIfAny:
            return withTextIf(!Value(textField).empty());
        case Operand::TextIfFull:
            return withTextIf(std::ssize(Value(textField)) == m_spec.layout.fields[textField].width);
        case Operand::NoCommand:
            return {Outcome::NoCommand};
        case Operand::Invalid:
            break;
        }
        return {Outcome::Invalid};
    }

    CommandValues Times() const
    {
        std::vector<std::string> times = EveryValue();
        std::replace(times.begin(), times.end(), std::string(), std::string("^"));
        return Carrying(std::move(times));
    }

    CommandValues TextsUpToAGap() const
    {
        std::vector<std::string> texts = EveryValue();
        texts.erase(std::find(texts.begin(), texts.end(), std::string()), texts.end());
        return Carrying(std::move(texts));
    }

    CommandValues Binary() const
    {
        const auto bits = static_cast<std::uint32_t>(Number(0));
        if (bits >> BinaryDigits != 0)
            return {Outcome::Invalid};
        return Carrying({std::bitset<BinaryDigits>(bits).to_string()});
    }

    CommandValues Pattern() const
    {
        const ValueForm form = m_spec.layout.form;
        std::vector<std::string> values;
        int position = 0;
        for (const Place& place : m_spec.PlacesOfLine(m_record)) {
            const int number = LoadNumber(m_item, place);
            const int digit = form == ValueForm::DigitGroups ? number : number != 0;
            if (digit < 0 || digit > HighestGroupDigit)
                return {Outcome::Invalid};

            const int inValue = position++ % FlagsPerValue;
            if (inValue == 0)
                values.emplace_back();
            if (inValue == FlagsPerValue / 2 && form != ValueForm::FlagString)
                values.back() += '_';
            values.back() += static_cast<char>('0' + digit);
        }
        return Carrying(std::move(values));
    }

    CommandValues Positions() const
    {
        std::vector<std::string> positions;
        for (int field = 0; field < Fields(); ++field) {
            if (Number(field) == 1)
                positions.push_back(std::to_string(field + 1));
        }
        return Carrying(std::move(positions));
    }

    const ItemSpec& m_spec;
    const ItemBytes& m_item;
    int m_record;
    int m_model;
};

} // namespace

bool CommandValues::AreSafe() const
{
    return std::all_of(values.begin(), values.end(),
                       [](const std::string& value) { return std::all_of(value.begin(), value.end(), IsSafeByte); });
}

CommandValues EncodeLine(const ItemSpec& spec, const ItemBytes& item, int line, int model)
{
    return RecordEncoder(spec, item, line, model).Encode();
}

std::string PadNumber(int number, int digits)
{
    std::string text = std::to_string(number);
    if (std::ssize(text) < digits)
        text.insert(number < 0 ? 1 : 0, digits - text.size(), '0');
    return text;
}

} // namespace qvhr
