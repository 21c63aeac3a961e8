// Reads a range of the PBX's memory, writes back the bytes that the memory map allows, and saves the dump.
#pragma once

#include "comm/Status.h"
#include "framework/DialogBase.h"
#include "tools/memory/MemoryMap.h"

namespace qvhr {

class CEditCtrlEx;
class MemoryDump;
class MessageCode;

// Ends with Cancel, or with LinkFailed.
class CDlgMemory : public DialogBase
{
public:
    explicit CDlgMemory(Console& console);

private:
    enum class Dump { Incomplete, AsInPbx, Edited };
    struct Transfer;
    static const Transfer Reading;
    static const Transfer Writing;

    void OnInitDialog() override;
    void OnCancel() override;
    void OnCloseRequest() override;

    QBoxLayout* MakeRangeRow();
    CEditCtrlEx* AddHexEdit(QBoxLayout& row, int labelId, TextId label, int digits);
    QPushButton* AddButton(QBoxLayout& row, int id, TextId label, void (CDlgMemory::*action)());
    void UpdateControls();

    void OnRead();
    void OnWrite();
    void OnSave();
    void RefuseRange(TextId text, MessageCode code);
    int RangeSize() const { return static_cast<int>(m_access.size()); }

    void StartTransfer(const Transfer& transfer);
    void RequestBlock(std::uint16_t notSentPlace);
    void OnAnswer();
    void OnTransferFailed(Status status);
    void EndTransfer(QPushButton& focus);

    CEditCtrlEx* m_address = nullptr;
    CEditCtrlEx* m_size = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_write = nullptr;
    QPushButton* m_save = nullptr;
    MemoryDump* m_grid = nullptr;

    MemoryMap m_map;
    std::uint32_t m_first = 0;
    std::vector<MemoryAccess> m_access; // of each address of the range
    Dump m_dump = Dump::Incomplete;

    const Transfer* m_transfer = nullptr; // null while idle
    std::deque<MemoryBlock> m_blocks;     // the first is on its way
    bool m_closeWanted = false;
};

} // namespace qvhr
