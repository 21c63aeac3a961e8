// The programming that a simulated PBX holds, read and written by text commands (without their carriage return).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvhr::test {

// A new store is blank: zeros and empty texts, but for the clock, the default password and the firmware detail.
class ProgramStore
{
public:
    ProgramStore();

    // Takes a set or clear command. False, with nothing changed, for an unknown header or values of the wrong shape.
    bool Set(const std::string& command);
    static bool Accepts(const std::string& command);

    // The reply lines of a get command, "600E*" or "600E07"; nothing when it is unknown.
    std::optional<std::vector<std::string>> Get(const std::string& command) const;
    std::vector<std::string> Dump() const;
    // What stands between the slashes. Throws std::out_of_range for an unknown header.
    std::string Values(const std::string& header) const;

    // Makes the present values the ones that a clear command brings back.
    void KeepAsFactoryValues() { m_factory = m_values; }

private:
    std::string ValuesAt(std::size_t entry) const;
    std::string LineAt(std::size_t entry) const;
    void Clear(char area);
    void ClearSubMenu(const std::string& header);

    // By their place in the program table; an entry that is missing is blank.
    std::map<std::size_t, std::string> m_values;
    std::map<std::size_t, std::string> m_factory;
};

} // namespace qvhr::test
