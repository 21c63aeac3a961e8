#include "data/SetCommands.h"

#include "data/CommandValues.h"
#include "data/ItemTable.h"
#include "data/PlaceAccess.h"

#include <algorithm>

namespace qvhr {
namespace {

constexpr int AutomaticTimeService = 1;

// The kind letters of the clear commands, in the order of the item's fields.
constexpr std::string_view ClearKinds = "ASCEDPX";

std::string NameOf(const ItemSpec& spec)
{
    return spec.command.code + spec.command.kind;
}

class CommandBuilder
{
public:
    CommandBuilder(const ItemSpec& spec, const ItemBytes& value, const ItemBytes* old, int model)
        : m_spec(spec), m_value(value), m_old(spec.IsSpecial() ? nullptr : old), m_model(model)
    {}

    std::optional<CommandList> Build()
    {
        switch (m_spec.id) {
        case item::TimeServiceMode:
            AddTimeServiceMode();
            break;
        case item::CurrentTimeService:
            if (m_old && Number() != 0)
                AddLines();
            break;
        case item::ExtensionNumbers:
            AddNumberingPlan();
            break;
        case item::VoiceMailPorts:
            for (int port = 0; port < VoiceMailPortCount; ++port)
                AddLine(port, PadNumber(Number(port, field::PortIndex), 2));
            break;
        case item::VoiceMailAptPort:
        case item::SecondVoiceMailAptPort:
            AddAptPort();
            break;
        case item::SystemDataClear:
            AddClearCommands();
            break;
        default:
            if (m_spec.layout.form == ValueForm::SubMenus)
                AddMenus();
            else if (m_spec.access != Access::ReadOnly)
                AddLines();
        }
        return m_failed ? std::nullopt : std::optional(std::move(m_commands));
    }

private:
    int Number(int record = 0, int field = 0) const { return LoadNumber(m_value, m_spec.PlaceAt(record, field)); }

    bool NumberDiffers(int record = 0, int field = 0) const
    {
        return !m_old || LoadNumber(*m_old, m_spec.PlaceAt(record, field)) != Number(record, field);
    }

    bool FieldAsksForResend(int record, int field) const
    {
        const Resend resend = m_spec.layout.fields[field].resend;
        if (resend == Resend::Never || (resend == Resend::UnlessModeIsZero && Number(record, field::Mode) == 0))
            return false;
        const Place place = m_spec.PlaceAt(record, field);
        const auto bytes = m_value.begin() + place.offset;
        return !std::equal(bytes, bytes + place.width, m_old->begin() + place.offset);
    }

    bool LineDiffers(int line, const CommandValues& encoded) const
    {
        if (!m_old || encoded != EncodeLine(m_spec, *m_old, line, m_model))
            return true;
        const int first = line * m_spec.RecordsPerLine();
        for (int record = first; record < first + m_spec.RecordsPerLine(); ++record) {
            for (int field = 0; field < std::ssize(m_spec.layout.fields); ++field) {
                if (FieldAsksForResend(record, field))
                    return true;
            }
        }
        return false;
    }

    void Add(const std::string& header, const std::vector<std::string>& values)
    {
        std::string command = header + '/';
        for (std::size_t i = 0; i < values.size(); ++i)
            command += (i == 0 ? "" : ",") + values[i];
        m_commands.push_back(command + "/\r");
    }

    void AddLine(int line, const std::string& index)
    {
        const CommandValues encoded = EncodeLine(m_spec, m_value, line, m_model);
        m_failed |= encoded.outcome == CommandValues::Outcome::Invalid;
        if (encoded.outcome != CommandValues::Outcome::Command || !LineDiffers(line, encoded))
            return;
        m_failed |= !encoded.AreSafe();
        Add(m_spec.command.keysPerOwner > 0 ? m_spec.command.code + index : NameOf(m_spec) + index, encoded.values);
    }

    std::string IndexOf(int line) const
    {
        const CommandShape& shape = m_spec.command;
        if (const int keys = shape.keysPerOwner; keys > 0)
            return PadNumber(line / keys + 1, 2) + shape.kind + PadNumber(line % keys + 1, 2);
        return shape.indexDigits == 0 ? "" : PadNumber(shape.firstIndex + line, shape.indexDigits);
    }

    void AddLines()
    {
        for (int line = 0; line < m_spec.LineCount(); ++line)
            AddLine(line, IndexOf(line));
    }

    // Automatic switching also ends the service that was chosen by hand.
    void AddTimeServiceMode()
    {
        AddLines();
        if (NumberDiffers() && Number() == AutomaticTimeService)
            Add(NameOf(SpecOf(item::CurrentTimeService)), {"0"});
    }

    void AddNumberingPlan()
    {
        if (NumberDiffers(0, field::NumberingPlan))
            Add(NameOf(m_spec) + "00", {std::to_string(Number(0, field::NumberingPlan))});
        AddLines();
    }

    // The old port is released before another is taken.
    void AddAptPort()
    {
        if (NumberDiffers() && Number() != 0)
            Add(NameOf(m_spec), {"0"});
        AddLines();
    }

    void AddMenus()
    {
        for (int second = 0; second < MenuDigits; ++second) {
            AddLine(second, std::to_string(second));
            if (Number(second, field::Mode) != MenuMode)
                continue;
            for (int third = 0; third < MenuDigits; ++third) {
                // An empty entry is sent only to clear one that is known to be in use.
                const int record = SubMenuRecord(second, third);
                if (m_old || Number(record, field::Mode) != 0)
                    AddLine(record, std::to_string(second) + std::to_string(third));
            }
        }
    }

    void AddClearCommands()
    {
        const int areas = Number(0, field::ClearAll) == 1 ? 1 : static_cast<int>(ClearKinds.size());
        for (int area = 0; area < areas; ++area) {
            if (Number(0, area) == 1)
                Add(m_spec.command.code + ClearKinds[area], {});
        }
    }

    const ItemSpec& m_spec;
    const ItemBytes& m_value;
    const ItemBytes* m_old;
    int m_model;
    CommandList m_commands;
    bool m_failed = false;
};

} // namespace

std::optional<CommandList> MakeSetCommands(ItemId id, const ItemBytes& value, const ItemBytes* old, int model)
{
    const ItemSpec* spec = FindItem(id);
    if (!spec || !spec->IsCatalogued())
        return CommandList();
    return CommandBuilder(*spec, value, old, model).Build();
}

} // namespace qvhr
