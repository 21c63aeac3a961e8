#include "connection/CDlgDataSetting.h"

#include "comm/CClsCommunication.h"
#include "data/WriteJob.h"
#include "framework/Console.h"
#include "texts/Transfer.h"

namespace qvhr {

CDlgDataSetting::CDlgDataSetting(Console& console, const WriteJob& job, const TransferOptions& options)
    : TransferDialog(console, options, LookOf(job)), m_job(job)
{}

TransferDialog::Look CDlgDataSetting::LookOf(const WriteJob& job)
{
    return {.caption = job.IsWholeSystem() ? text::WritingSystemTitle : text::WritingItemsTitle,
            .activity = job.IsWholeSystem() ? text::WritingSystem : text::WritingItems,
            .percentage = text::WritingPercentage,
            .caution = job.IsWholeSystem() ? text::WritingSystemCaution : text::TransferCaution,
            .direction = BusyAnimation::Direction::ToPbx,
            .barControl = 1157,
            .animationControl = 1291};
}

void CDlgDataSetting::SendNextBlock()
{
    if (m_blocksAccepted == 0)
        LogCommandLists();
    const WriteBlock& block = m_job.Blocks().at(m_blocksAccepted);
    const QByteArrayList commands = ToByteArrays(block.commands);
    const auto position = static_cast<std::uint8_t>(block.position);
    if (!m_console.Comm().DemandEditData({this, &CDlgDataSetting::OnAnswerEditData}, commands, position))
        return Fail(Status::Failed);
    m_log.Note(' ' + QByteArray::number(position), {commands.join()});
}

void CDlgDataSetting::OnAnswerEditData(const CommResult&)
{
    if (const Status status = m_console.Comm().AnswerEditData(); status != Status::Ok)
        return Fail(status);
    if (++m_blocksAccepted == m_job.Blocks().size())
        return Succeed();
    SetProgress(m_blocksAccepted, m_job.Blocks().size());
    SendNextBlock();
}

void CDlgDataSetting::LogCommandLists()
{
    QByteArrayList lists;
    for (const CommandList& list : m_job.Lists())
        lists << ToByteArrays(list).join();
    m_log.Note({}, lists);
}

} // namespace qvhr
