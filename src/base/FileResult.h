// How a file operation ended. The numbers appear in message codes.
#pragma once

#include <cstdint>

namespace qvhr {

enum class FileResult {
    Ok = 0,
    EmptyPath = 1,
    NotOpen = 2,   // no file is open, or it could not be opened or replaced
    EndOfFile = 3, // also: fewer bytes were read than asked for
    NotRemoved = 4,
    DiskFull = 5, // the free space is below the limit, or the disk or a quota had no room for the data
    NotFound = 6,
    NotWritten = 8, // the disk refused the data for another reason than room
    // A refusal of the same kind, told in other words: the file would have grown past the size that the system lets
    // the console write. Its codes carry NotWritten's number.
    TooLarge = 0x100 | NotWritten,
};

// The number of the result in a message code.
constexpr std::uint32_t CodeNumber(FileResult result)
{
    return static_cast<std::uint32_t>(result) & 0xFF;
}

} // namespace qvhr
