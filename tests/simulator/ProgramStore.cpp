#include "tests/simulator/ProgramStore.h"

#include "tests/simulator/ProgramTable.h"

#include <algorithm>

namespace qvhr::test {
namespace {

const ProgramTable& Table()
{
    return ProgramTable::Instance();
}

// Commands that do something and store nothing.
bool IsAction(const std::string& command)
{
    static constexpr std::string_view Actions[] = {"599S//",  "808S//", "995S/1/", "995S/2/", "995S/3/",
                                                   "995S/4/", "999A//", "999S//",  "999C//",  "999E//",
                                                   "999D//",  "999P//", "999X//"};
    return std::find(std::begin(Actions), std::end(Actions), command) != std::end(Actions);
}

struct Assignment {
    std::size_t entry;
    std::string values;
};

std::optional<Assignment> ParseAssignment(const std::string& command)
{
    const std::size_t opening = command.find('/');
    if (opening == std::string::npos || command.find('/', opening + 1) != command.size() - 1)
        return std::nullopt;
    const auto found = Table().byHeader.find(command.substr(0, opening));
    if (found == Table().byHeader.end())
        return std::nullopt;

    Assignment assignment{found->second, command.substr(opening + 1, command.size() - opening - 2)};
    if (assignment.values.find('\0') != std::string::npos ||
        !Table().entries[assignment.entry].Accepts(assignment.values))
        return std::nullopt;
    return assignment;
}

bool IsTopMenuEntry(const std::string& header)
{
    return header.starts_with("54") && header.size() == std::string_view("540S0").size();
}

} // namespace

ProgramStore::ProgramStore()
{
    for (const char* command : {"000S/0401014,12000/", "002S/5907/", "996S/SIMULATED PBX/"})
        Set(command);
    KeepAsFactoryValues();
}

bool ProgramStore::Accepts(const std::string& command)
{
    return ParseAssignment(command) || IsAction(command);
}

bool ProgramStore::Set(const std::string& command)
{
    if (const auto assignment = ParseAssignment(command)) {
        const std::string& header = Table().entries[assignment->entry].header;
        if (IsTopMenuEntry(header) && !assignment->values.starts_with('3'))
            ClearSubMenu(header);
        m_values[assignment->entry] = assignment->values;
        return true;
    }
    if (!IsAction(command))
        return false;
    if (command.starts_with("999"))
        Clear(command[3]);
    return true;
}

std::optional<std::vector<std::string>> ProgramStore::Get(const std::string& command) const
{
    if (const auto single = Table().byHeader.find(command); single != Table().byHeader.end())
        return std::vector{LineAt(single->second)};
    const auto wildcard = Table().byWildcard.find(command);
    if (wildcard == Table().byWildcard.end())
        return std::nullopt;

    std::vector<std::string> lines;
    for (const std::size_t entry : wildcard->second)
        lines.push_back(LineAt(entry));
    return lines;
}

std::vector<std::string> ProgramStore::Dump() const
{
    std::vector<std::string> lines;
    lines.reserve(Table().entries.size());
    for (std::size_t entry = 0; entry < Table().entries.size(); ++entry)
        lines.push_back(LineAt(entry));
    return lines;
}

std::string ProgramStore::Values(const std::string& header) const
{
    return ValuesAt(Table().byHeader.at(header));
}

std::string ProgramStore::ValuesAt(std::size_t entry) const
{
    const auto found = m_values.find(entry);
    return found == m_values.end() ? Table().entries[entry].BlankValues() : found->second;
}

std::string ProgramStore::LineAt(std::size_t entry) const
{
    return Table().entries[entry].header + '/' + ValuesAt(entry) + '/';
}

void ProgramStore::Clear(char area)
{
    std::erase_if(m_values,
                  [area](const auto& value) { return area == 'A' || Table().entries[value.first].clearArea == area; });
    for (const auto& value : m_factory) {
        if (area == 'A' || Table().entries[value.first].clearArea == area)
            m_values.insert(value);
    }
}

void ProgramStore::ClearSubMenu(const std::string& header)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        m_values.erase(Table().byHeader.at(header + digit));
}

} // namespace qvhr::test
