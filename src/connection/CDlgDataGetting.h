// The modal dialog through which every read of PBX data passes.
#pragma once

#include "connection/TransferDialog.h"

namespace qvhr {

struct CommResult;
class ReadJob;

class CDlgDataGetting : public TransferDialog
{
public:
    CDlgDataGetting(Console& console, ReadJob& job, const TransferOptions& options);

private:
    static Look LookOf(const ReadJob& job, const TransferOptions& options);

    void SendNextBlock() override;
    void OnAnswerShowData(const CommResult& result);
    void TakeLines(QByteArrayList lines);
    void OnBlockEnded();
    void OnCancel() override;

    ReadJob& m_job;
    const bool m_canCancel;
    bool m_cancelRequested = false;
    std::size_t m_blocksSent = 0;
    std::size_t m_goodLines = 0;
};

} // namespace qvhr
