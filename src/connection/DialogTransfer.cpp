#include "connection/DialogTransfer.h"

#include "connection/CDlgDataGetting.h"
#include "connection/CDlgDataSetting.h"
#include "data/CPbxDataManager.h"
#include "framework/Console.h"

namespace qvhr {

DialogTransfer::DialogTransfer(Console& console) : m_console(console)
{
    m_console.Data().SetTransfer(this);
}

DialogTransfer::~DialogTransfer()
{
    m_console.Data().SetTransfer(nullptr);
}

TransferOutcome DialogTransfer::Read(ReadJob& job, const TransferOptions& options)
{
    return CDlgDataGetting(m_console, job, options).Transfer();
}

TransferOutcome DialogTransfer::Write(const WriteJob& job, const TransferOptions& options)
{
    return CDlgDataSetting(m_console, job, options).Transfer();
}

} // namespace qvhr
