// The modal dialog through which every write of PBX data passes.
#pragma once

#include "connection/TransferDialog.h"

namespace qvhr {

struct CommResult;
class WriteJob;

class CDlgDataSetting : public TransferDialog
{
public:
    CDlgDataSetting(Console& console, const WriteJob& job, const TransferOptions& options);

private:
    static Look LookOf(const WriteJob& job);

    void SendNextBlock() override;
    void OnAnswerEditData(const CommResult& result);
    void LogCommandLists();
    // Stopping half-way would leave the PBX with half of its new programming.
    void OnCancel() override {}

    const WriteJob& m_job;
    std::size_t m_blocksAccepted = 0;
};

} // namespace qvhr
