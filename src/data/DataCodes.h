// The places, the last four digits of a message code, at which the data manager can fail.
#pragma once

#include "base/MessageCode.h"
#include "data/SystemDataFile.h"

#include <array>

namespace qvhr::place {

// A place for each FilePart.
struct FileParts {
    std::array<std::uint16_t, 6> places;

    MessageCode CodeOf(const FileFault& fault) const
    {
        return MessageCode::FromFileResult(fault.result, places[static_cast<std::size_t>(fault.part)]);
    }
};

inline constexpr FileParts LoadParts{{0x1A01, 0x1A02, 0x1A04, 0x1A06, 0x1A07, 0x1A08}};
inline constexpr std::uint16_t LoadWrongVersion = 0x1A03;
inline constexpr std::uint16_t LoadNoItems = 0x1A05;
inline constexpr std::uint16_t LoadWrongType = 0x1A0B;
inline constexpr std::uint16_t LoadWrongModel = 0x1A0C;
inline constexpr std::uint16_t LoadUserFile = 0x1A0E;
inline constexpr std::uint16_t LoadDefaultFile = 0x1A0F;

inline constexpr FileParts SaveParts{{0x1A11, 0x1A12, 0x1A14, 0x1A16, 0x1A17, 0x1A18}};
inline constexpr std::uint16_t SaveNoSpace = 0x1A10;
inline constexpr std::uint16_t SaveNoItems = 0x1A15;
inline constexpr std::uint16_t SaveCreate = 0x1A1E;

inline constexpr std::uint16_t GetNotHeld = 0x1A20;
inline constexpr std::uint16_t GetNoItems = 0x1A21;
inline constexpr std::uint16_t GetUnknownItem = 0x1A22;
inline constexpr std::uint16_t GetNotStarted = 0x1A23;
inline constexpr std::uint16_t GetNoData = 0x1A24;
inline constexpr std::uint16_t GetExchange = 0x1A2F;

inline constexpr std::uint16_t SetNotHeld = 0x1A30;
inline constexpr std::uint16_t SetNoItems = 0x1A31;
inline constexpr std::uint16_t SetUnknownItem = 0x1A32;
inline constexpr std::uint16_t SetNotStarted = 0x1A33;
inline constexpr std::uint16_t SetNoData = 0x1A34;
inline constexpr std::uint16_t SetExchange = 0x1A3F;

inline constexpr FileParts GetAllParts{{0x1A42, 0x1A43, 0x1A44, 0x1A46, 0x1A47, 0x1A48}};
inline constexpr std::uint16_t GetAllNoSpace = 0x1A40;
inline constexpr std::uint16_t GetAllCreate = 0x1A41;
inline constexpr std::uint16_t GetAllNoItems = 0x1A45;
inline constexpr std::uint16_t GetAllNotStarted = 0x1A4A;
inline constexpr std::uint16_t GetAllNoData = 0x1A4B;
inline constexpr std::uint16_t GetAllExchange = 0x1A4F;

inline constexpr FileParts SetAllParts{{0x1A52, 0x1A53, 0x1A55, 0x1A57, 0x1A58, 0x1A59}};
inline constexpr std::uint16_t SetAllOpen = 0x1A51;
inline constexpr std::uint16_t SetAllWrongVersion = 0x1A54;
inline constexpr std::uint16_t SetAllNoItems = 0x1A56;
inline constexpr std::uint16_t SetAllNotStarted = 0x1A5A;
inline constexpr std::uint16_t SetAllNoData = 0x1A5B;
inline constexpr std::uint16_t SetAllWrongModel = 0x1A5C;
inline constexpr std::uint16_t SetAllWrongConsoleType = 0x1A5D;
inline constexpr std::uint16_t SetAllWrongPbxType = 0x1A5E;
inline constexpr std::uint16_t SetAllExchange = 0x1A5F;

// The codes of a request that the manager itself refuses, and of too little disk space.
constexpr MessageCode Refusal(std::uint16_t place)
{
    return MessageCode(0x012F0000U | place);
}

constexpr MessageCode NoSpace(std::uint16_t place)
{
    return MessageCode(0x01060000U | place);
}

} // namespace qvhr::place
