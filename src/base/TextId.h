// The names of UI texts. The build makes the constants (text::SaveChanges) from resources/texts/.
#pragma once

#include <cstdint>

namespace qvhr {

// A text that is shown as it stands.
enum class TextId : std::uint32_t { None = 0 };

// The text `steps` places behind `first`, for texts that are numbered in a run.
constexpr TextId operator+(TextId first, int steps)
{
    return TextId{static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(steps)};
}

// The entries of a list, numbered in a run.
struct TextRun {
    TextId first;
    int count;

    constexpr TextId operator[](int index) const { return first + index; }
};

// A text with placeholders. Its type lists them in order, 'd' for a number and 's' for a text, so that arguments
// that do not fit are refused by the compiler.
template <char... Placeholders>
struct FormatId {
    TextId id;
};

} // namespace qvhr
