// How a file operation ended. The numbers appear in message codes.
#pragma once

namespace qvhr {

enum class FileResult {
    Ok = 0,
    EmptyPath = 1,
    NotOpen = 2,   // no file is open, or it could not be opened or replaced
    EndOfFile = 3, // also: fewer bytes were read than asked for
    NotRemoved = 4,
    DiskFull = 5, // the free space is below the limit, or the system had no room for the data
    NotFound = 6,
    NotWritten = 8, // the disk refused the data for another reason than room
};

} // namespace qvhr
