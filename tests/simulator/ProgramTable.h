// Every setting that the PBX holds, with the get commands that reach it and the values that it takes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qvhr::test {

struct ProgramEntry {
    std::string header; // "600E07"
    // Alternatives joined by "|". "%d" is a number, "%02d" one of at least two digits, "%10s" a text of at most ten
    // characters, "%2s..." up to eight short texts, "b" a binary digit, "q" a digit up to 3 and "n" any digit.
    // All else stands for itself.
    std::string_view pattern;
    char clearArea = 'S'; // the letter of the 999 command that clears it

    bool Accepts(std::string_view values) const;
    // The first alternative with zeros and empty texts.
    std::string BlankValues() const;
};

struct ProgramTable {
    std::vector<ProgramEntry> entries; // in the order of a whole-system dump
    std::unordered_map<std::string, std::size_t> byHeader;
    std::unordered_map<std::string, std::vector<std::size_t>> byWildcard; // "600E*"

    static const ProgramTable& Instance();
};

} // namespace qvhr::test
