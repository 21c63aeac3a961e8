// A range of PBX memory in hexadecimal, sixteen bytes a row. Offsets count from the start of the range.
#pragma once

#include "controls/grid/CGridControl.h"
#include "tools/memory/MemoryMap.h"

namespace qvhr {

class Console;

class MemoryDump : public CGridControl
{
public:
    explicit MemoryDump(Console& console);

    // Empty cells that cannot be edited.
    void SetRange(std::uint32_t first, int size);
    void ShowBytes(int offset, const QByteArray& bytes, const std::vector<MemoryAccess>& access);

    // Whether the byte may be written and the user has not emptied its cell.
    bool HasByteToWrite(int offset) const;
    QByteArray Bytes(MemoryBlock block) const;
    QByteArray ToFileContent() const;

    QSize sizeHint() const override;

private:
    CGridCell& CellOf(int offset) const;
};

} // namespace qvhr
