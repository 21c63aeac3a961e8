#include "tools/CDlgTraceData.h"

#include "comm/CClsCommunication.h"
#include "connection/BusyAnimation.h"
#include "connection/ProgressRow.h"
#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "framework/FileDialogs.h"
#include "framework/Messages.h"
#include "platform/Folders.h"
#include "texts/Common.h"
#include "texts/Maintenance.h"

#include <QPushButton>

namespace qvhr {

namespace {

enum ControlId { Animation = 1255, Activity = 1257 };

// Whatever reads a dump expects this size, however short the trace.
constexpr qsizetype DumpSize = 1024 * 1024;

constexpr MessageCode NoRoomForDump{0x01064C01};
constexpr MessageCode DumpNotCreated{0x01014C02};
constexpr MessageCode TraceEnded{0x01034C04};
constexpr MessageCode TraceRefused{0x01034C07};
constexpr std::uint16_t TraceFailedPlace = 0x4C05;
constexpr std::uint16_t StopFailedPlace = 0x4C06;

} // namespace

CDlgTraceData::CDlgTraceData(Console& console)
    : DialogBase(console), m_animation(MakeControl<BusyAnimation>(Animation, BusyAnimation::Direction::FromPbx))
{
    SetCaption(text::TraceCaption);
    QBoxLayout* page = MakeFixedPage();
    page->setContentsMargins(ProgressPageMargins);
    page->addWidget(m_animation, 0, Qt::AlignHCenter);
    page->addWidget(MakeControl<QLabel>(Activity, console.GetText(text::TraceActivity)));
    m_cancel = AddButtonRow(*page, {.cancel = {text::TraceCancel}}).cancel;
}

void CDlgTraceData::OnInitDialog()
{
    if (!CreateDump() || !StartTrace())
        EndDialog(DialogResult::Cancel);
}

void CDlgTraceData::OnCancel()
{
    if (std::exchange(m_stopped, true))
        return;
    m_cancel->setEnabled(false);
    if (!m_console.Comm().DemandStopTraceData()) {
        m_file.Discard();
        m_console.Comm().CommWinHandleClear();
        EndWithError({.status = ToNumber(Status::Failed), .place = StopFailedPlace});
    }
}

bool CDlgTraceData::CreateDump()
{
    const auto path = AskFileToSave(m_console, {.caption = m_console.GetText(text::TraceFileCaption),
                                                .filter = m_console.GetText(text::TraceFileFilter),
                                                .folder = DocumentsFolder()});
    if (!path)
        return false;
    if (!CheckDiskSize(*path)) {
        ShowError(m_console, text::DiskFull, NoRoomForDump);
        return false;
    }
    if (const FileResult created = m_file.OpenTextFile(*path, FileMode::Replace); created != FileResult::Ok) {
        ShowError(m_console, CreateFailureText(created),
                  created == FileResult::DiskFull ? NoRoomForDump : DumpNotCreated);
        return false;
    }
    return true;
}

bool CDlgTraceData::StartTrace()
{
    if (m_console.Comm().DemandTraceData({this, [this](const CommResult&) { OnAnswer(); }}))
        return true;
    m_file.Discard();
    m_console.Comm().CommWinHandleClear();
    ShowMessage(m_console, {.text = NotCompletedText(), .icon = MessageIcon::Stop, .buttons = MessageButtons::Special});
    return false;
}

void CDlgTraceData::OnAnswer()
{
    m_animation->Stop();
    m_console.Comm().CommWinHandleClear();
    const DataAnswer answer = m_console.Comm().AnswerTraceData();
    const Status status = answer.status;
    const bool linkFailed =
        status == Status::TraceTimeOut || status == Status::TraceDataTimeOut || status == Status::Failed;
    if (status != Status::Ok && status != Status::Stopped && !linkFailed) {
        m_file.Discard();
        ShowWarning(m_console, NotCompletedText(), TraceRefused);
        return EndDialog(DialogResult::Cancel);
    }

    const FileResult dumped = WriteDump(answer.bytes);
    const bool written = dumped == FileResult::Ok;
    if (written && status == Status::Ok && !m_stopped) {
        ShowMessage(m_console, {.text = text::TraceSaved, .code = TraceEnded});
        return EndDialog(DialogResult::Ok);
    }
    if (!written)
        ShowWarning(m_console, WriteFailureText(dumped), TraceEnded);
    if (written || linkFailed)
        ShowWarning(m_console, NotCompletedText(), TraceEnded);
    if (linkFailed)
        EndWithError({.status = ToNumber(status), .place = TraceFailedPlace});
    else
        EndDialog(DialogResult::Cancel);
}

FileResult CDlgTraceData::WriteDump(QByteArray trace)
{
    m_file.WriteBytes(trace.append(DumpSize - trace.size(), '\0'));
    return m_file.Close();
}

QString CDlgTraceData::NotCompletedText() const
{
    return m_console.GetText(text::TraceNotCompleted) + '\n' + m_console.GetText(text::TraceRunAgain);
}

} // namespace qvhr
