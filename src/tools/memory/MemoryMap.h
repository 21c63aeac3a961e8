// Which addresses of the PBX may be read and written (docs/memory-map.md), and how a range is cut into requests.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace qvhr {

inline constexpr std::uint32_t LastMemoryAddress = 0xFFFFFF;

// A map may hold other numbers too; they allow nothing.
enum class MemoryAccess { None = 0, Read = 2, Write = 3, ReadWrite = 4 };

constexpr bool IsReadable(MemoryAccess access)
{
    return access == MemoryAccess::Read || access == MemoryAccess::ReadWrite;
}

class MemoryMap
{
public:
    MemoryMap() = default;
    explicit MemoryMap(const QByteArray& fileContent);

    // One entry for each address of the range. Nothing is allowed from the first gap in the map on.
    std::vector<MemoryAccess> AccessOf(std::uint32_t first, int size) const;

private:
    struct Area {
        std::int64_t first;
        std::int64_t last;
        MemoryAccess access;
    };

    std::vector<Area> m_areas;
};

// Neighbouring bytes that go in one request, counted from the start of the range.
struct MemoryBlock {
    int offset = 0;
    int count = 0;

    bool operator==(const MemoryBlock&) const = default;
};

// The requests that cover the wanted offsets of a range.
std::deque<MemoryBlock> CutIntoBlocks(int size, const std::function<bool(int offset)>& isWanted);

} // namespace qvhr
