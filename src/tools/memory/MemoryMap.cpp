#include "tools/memory/MemoryMap.h"

#include "base/DelimitedFields.h"
#include "base/TextUtilities.h"
#include "comm/CClsCommunication.h"
#include "platform/Files.h"

namespace qvhr {

MemoryMap::MemoryMap(const QByteArray& fileContent)
{
    for (const QByteArray& line : SplitLines(fileContent)) {
        const QByteArrayList fields = SplitDelimitedFields(line, ';');
        const auto number = [&](int index) { return ParseNumberText(fields.value(index).trimmed()); };
        const auto first = number(0);
        const auto extent = number(1);
        const auto access = number(2);
        if (first && extent && access)
            m_areas.push_back({*first, std::int64_t{*first} + *extent, static_cast<MemoryAccess>(*access)});
    }
}

std::vector<MemoryAccess> MemoryMap::AccessOf(std::uint32_t first, int size) const
{
    std::vector<MemoryAccess> access(size, MemoryAccess::None);
    const std::int64_t end = std::int64_t{first} + size;
    std::int64_t address = first;
    for (const Area& area : m_areas) {
        for (; area.first <= address && address <= area.last && address < end; ++address)
            access[address - first] = area.access;
    }
    return access;
}

std::deque<MemoryBlock> CutIntoBlocks(int size, const std::function<bool(int)>& isWanted)
{
    std::deque<MemoryBlock> blocks;
    for (int offset = 0; offset < size; ++offset) {
        if (!isWanted(offset))
            continue;
        const bool continues = !blocks.empty() && blocks.back().offset + blocks.back().count == offset &&
                               blocks.back().count < CClsCommunication::MaxMemoryTransfer;
        if (continues)
            ++blocks.back().count;
        else
            blocks.push_back({offset, 1});
    }
    return blocks;
}

} // namespace qvhr
