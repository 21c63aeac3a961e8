#include "connection/CDlgDataGetting.h"

#include "comm/CClsCommunication.h"
#include "data/ReadJob.h"
#include "framework/Console.h"
#include "texts/Transfer.h"

namespace qvhr {

namespace {

constexpr std::chrono::seconds PauseBetweenBlocks{1};

constexpr std::uint8_t ShowListedItems = 0;
constexpr std::uint8_t ShowWholeSystem = 1;

} // namespace

CDlgDataGetting::CDlgDataGetting(Console& console, ReadJob& job, const TransferOptions& options)
    : TransferDialog(console, options, LookOf(job, options)), m_job(job),
      m_canCancel(options.canCancel && options.showProgress)
{}

TransferDialog::Look CDlgDataGetting::LookOf(const ReadJob& job, const TransferOptions& options)
{
    return {.caption = job.IsWholeSystem() ? text::ReadingSystemTitle : text::ReadingItemsTitle,
            .activity = job.IsWholeSystem() ? text::ReadingSystem : text::ReadingItems,
            .percentage = text::ReadingPercentage,
            .caution = options.canCancel ? TextId::None : text::TransferCaution,
            .cancel = options.canCancel ? text::CancelReading : TextId::None,
            .direction = BusyAnimation::Direction::FromPbx,
            .barControl = 1152,
            .animationControl = 1290};
}

void CDlgDataGetting::SendNextBlock()
{
    if (m_cancelRequested)
        return EndCancelled();
    const QByteArrayList block = ToByteArrays(m_job.Blocks()[m_blocksSent++]);
    const std::uint8_t option = m_job.IsWholeSystem() ? ShowWholeSystem : ShowListedItems;
    if (!m_console.Comm().DemandShowData({this, &CDlgDataGetting::OnAnswerShowData}, block, option))
        return Fail(Status::Failed);
    m_log.Note(" ", {block.join()});
}

void CDlgDataGetting::OnAnswerShowData(const CommResult& result)
{
    if (result.stage == ShowStage::Accepted)
        return;
    const ShowAnswer answer = m_console.Comm().AnswerShowData(result.firstLine);
    if (answer.status == Status::Stopped)
        return EndCancelled();
    if (answer.status != Status::Ok) {
        // The spelling is part of the log's format.
        m_log.Note(" ", {QString::asprintf("Commnication Error = %08x", ToNumber(answer.status)).toLatin1(), ""});
        return Fail(answer.status);
    }
    TakeLines(answer.lines);
    if (result.stage == ShowStage::Ended)
        OnBlockEnded();
}

void CDlgDataGetting::TakeLines(QByteArrayList lines)
{
    for (QByteArray& line : lines) {
        if (m_job.ParseReplyLine(line.toStdString()))
            ++m_goodLines;
        else
            line += " ERROR!!";
    }
    SetProgress(m_goodLines, static_cast<std::size_t>(m_job.ExpectedLines()));
    m_log.Note(" ", lines << "");
}

void CDlgDataGetting::OnBlockEnded()
{
    if (m_cancelRequested)
        EndCancelled();
    else if (m_blocksSent < m_job.Blocks().size())
        SendNextBlockAfter(PauseBetweenBlocks);
    else
        Succeed();
}

void CDlgDataGetting::OnCancel()
{
    if (!m_canCancel || m_cancelRequested || IsOver())
        return;
    // The dialog stays until the PBX has stopped sending, so that the next request finds the link free.
    m_cancelRequested = true;
    if (!m_console.Comm().DemandStopShowData())
        Fail(Status::Failed);
}

} // namespace qvhr
