#include "tests/data/support/RandomImage.h"

#include "base/PbxCharset.h"
#include "data/ItemTable.h"

#include <random>

namespace qvhr::test {
namespace {

constexpr std::string_view DialKeys = "0123456789*#";

// The characters of a name that come back from the PBX as they went.
std::string StableNameCharacters(int model)
{
    std::string characters;
    for (int code = ' '; code <= 0xFF; ++code) {
        const QByteArray character(1, static_cast<char>(code));
        if (ConvertFromPbxCharset(model, ConvertToPbxCharset(model, character)) == character)
            characters += character[0];
    }
    return characters;
}

class ImageMaker
{
public:
    ImageMaker(int model, unsigned seed) : m_random(seed), m_nameCharacters(StableNameCharacters(model)) {}

    ItemBytes Make(const ItemSpec& spec)
    {
        m_spec = &spec;
        m_item = ItemSet{spec.id};
        for (m_record = 0; m_record < spec.command.records; ++m_record)
            FillRecord();
        return m_item.Bytes(spec.id);
    }

private:
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    Place At(int field) const { return m_spec->PlaceAt(m_record, field); }
    int Fields() const { return static_cast<int>(m_spec->layout.fields.size()); }

    // Empty and full-width texts are where the faults are, so they come most often.
    int AnyLength(int field)
    {
        const int width = At(field).width;
        const int lengths[] = {0, width, width, 1 + Below(width)};
        return lengths[Below(std::size(lengths))];
    }

    void SetText(int field, int length)
    {
        const std::string_view characters = m_spec->layout.fields[field].isName ? m_nameCharacters : DialKeys;
        std::string text;
        while (std::ssize(text) < length)
            text += characters[Below(characters.size())];
        // The PBX pads with blanks, so a name cannot end in one.
        if (text.ends_with(' '))
            text.back() = 'A';
        m_item.SetText(At(field), text);
    }

    void SetEveryWord(int limit)
    {
        for (int field = 0; field < Fields(); ++field)
            m_item.SetNumber(At(field), Below(limit));
    }

    void SetField(int field)
    {
        switch (At(field).storage) {
        case Storage::Word:
            return m_item.SetNumber(At(field), Below(2) ? Below(3) : Below(120));
        case Storage::Byte:
            return m_item.SetNumber(At(field), Below(2) ? 0 : 'A' + Below(26));
        case Storage::Text:
            return SetText(field, AnyLength(field));
        }
    }

    void SetModeAndOperand(int modes)
    {
        int mode = 0;
        Operand operand = Operand::Invalid;
        while (operand == Operand::Invalid || operand == Operand::NoCommand) {
            mode = Below(modes);
            operand = m_spec->layout.OperandOf(mode);
        }
        m_item.SetNumber(At(field::Mode), mode);
        const int text = Fields() - 1;
        if (operand == Operand::Text || operand == Operand::TextIfAny)
            SetText(text, AnyLength(text));
        else if (operand == Operand::TextIfFull)
            SetText(text, Below(2) * At(text).width);
        else if (operand != Operand::None)
            m_item.SetNumber(At(field::Value), Below(25));
        if (operand == Operand::Menu)
            m_item.SetNumber(At(field::MenuState), Below(2));
    }

    void FillSubMenuRecord()
    {
        if (m_record < MenuDigits)
            return SetModeAndOperand(MenuMode + 1);
        if (m_item.Number(m_spec->PlaceAt(m_record / MenuDigits - 1, field::Mode)) == MenuMode)
            SetModeAndOperand(MenuMode);
    }

    void FillRecord()
    {
        constexpr int KeyTypes = 19;
        constexpr int Modes = 8;
        switch (m_spec->layout.form) {
        case ValueForm::Mode:
            return SetModeAndOperand(Modes);
        case ValueForm::Key:
            return SetModeAndOperand(KeyTypes);
        case ValueForm::TextKey:
            m_item.SetNumber(At(field::Mode), TextKeyType);
            return SetField(field::KeyText);
        case ValueForm::SubMenus:
            return FillSubMenuRecord();
        case ValueForm::Schedule:
        case ValueForm::FullText:
            for (int field = 0; field < Fields(); ++field)
                SetText(field, Below(2) * At(field).width);
            return;
        case ValueForm::NumberingPlan:
            if (m_record == 0)
                m_item.SetNumber(At(field::NumberingPlan), 1 + Below(3));
            return SetField(0);
        case ValueForm::VoiceMailPort:
            if (m_record < VoiceMailPortCount) {
                m_item.SetNumber(At(0), Below(2));
                m_item.SetNumber(At(field::PortIndex), FirstVoiceMailPortIndex + m_record);
            }
            return;
        case ValueForm::TextList:
            for (int field = 0, count = Below(Fields() + 1); field < count; ++field)
                SetText(field, 1 + Below(At(field).width));
            return;
        case ValueForm::Binary:
            return SetEveryWord(1 << 16);
        case ValueForm::FlagString:
        case ValueForm::FlagGroups:
        case ValueForm::SetPositions:
            return SetEveryWord(2);
        case ValueForm::DigitGroups:
            return SetEveryWord(4);
        default:
            for (int field = 0; field < Fields(); ++field)
                SetField(field);
        }
    }

    std::mt19937 m_random;
    const std::string m_nameCharacters;
    const ItemSpec* m_spec = nullptr;
    ItemSet m_item;
    int m_record = 0;
};

} // namespace

CDataItemMap MakeRandomImage(int model, unsigned seed)
{
    ImageMaker maker(model, seed);
    CDataItemMap image;
    for (const ItemSpec& spec : ItemTable()) {
        if (spec.access == Access::ReadWrite && spec.id != item::CurrentTimeService)
            image.SetItemData(spec.id, maker.Make(spec));
    }
    return image;
}

std::vector<std::string> Differences(const CDataItemMap& expected, const CDataItemMap& actual)
{
    std::vector<std::string> differences;
    for (const ItemId id : expected.Items().Ids()) {
        const ItemBytes& wanted = *expected.GetItemData(id);
        const ItemBytes* got = actual.GetItemData(id);
        const std::string name = SpecOf(id).command.code + SpecOf(id).command.kind;
        if (!got) {
            differences.push_back(name + " is missing");
        } else if (*got != wanted) {
            const auto offset = std::mismatch(wanted.begin(), wanted.end(), got->begin()).first - wanted.begin();
            const auto from = [offset](const ItemBytes& bytes) {
                return QByteArrayView(bytes).sliced(offset).toByteArray().left(16).toHex(' ').toStdString();
            };
            differences.push_back(name + " at " + std::to_string(offset) + ": " + from(*got) + " for " + from(wanted));
        }
    }
    return differences;
}

} // namespace qvhr::test
