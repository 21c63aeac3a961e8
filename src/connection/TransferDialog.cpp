#include "connection/TransferDialog.h"

#include "comm/CClsCommunication.h"
#include "connection/ProgressRow.h"
#include "controls/MakeControl.h"
#include "framework/Console.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace qvhr {

namespace {

using namespace std::chrono_literals;

constexpr auto PauseBeforeStart = 100ms;
constexpr auto PauseAfterEnd = 500ms;

constexpr int FullProgress = 1000;
constexpr int ActivityControl = 1153;
constexpr int PercentageControl = 1154;
constexpr int CautionControl = 1155;

} // namespace

TransferDialog::TransferDialog(Console& console, const TransferOptions& options, const Look& look)
    : DialogBase(console), m_log(options.logPath, console.GetClock()), m_percentageFormat(look.percentage),
      m_timer(console.GetClock())
{
    SetCaption(look.caption);
    setWindowFlag(Qt::WindowCloseButtonHint, look.cancel != TextId::None);
    SetRunsHidden(!options.showProgress);
    BuildControls(look);
    SetProgress(0, 1);

    // A disconnect abandons the running exchange without an answer.
    connect(&console, &Console::WorkStateChanged, this, [this] {
        if (!m_over && !m_console.CanProgramPbx())
            Fail(Status::Failed);
    });
}

void TransferDialog::BuildControls(const Look& look)
{
    m_animation = MakeControl<BusyAnimation>(look.animationControl, look.direction);

    m_bar = MakeControl<QProgressBar>(look.barControl);
    m_bar->setRange(0, FullProgress);

    m_percentage = MakeLabel(PercentageControl, m_console.Format(m_percentageFormat, 100));

    QBoxLayout* page = MakeFixedPage();
    page->setContentsMargins(ProgressPageMargins);
    page->setSpacing(ProgressPageSpacing);
    page->addWidget(m_animation, 0, Qt::AlignHCenter);
    page->addWidget(MakeLabel(ActivityControl, m_console.GetText(look.activity)));
    page->addLayout(MakeProgressRow(*m_bar, *m_percentage));
    if (look.caution != TextId::None)
        page->addWidget(MakeLabel(CautionControl, m_console.GetText(look.caution)));
    if (look.cancel != TextId::None)
        AddButtonRow(*page, {.cancel = {look.cancel}});
}

TransferOutcome TransferDialog::Transfer()
{
    if (m_console.CanProgramPbx())
        DoModal();
    return m_outcome;
}

void TransferDialog::OnInitDialog()
{
    // Stands if the application quits in the middle.
    m_outcome.status = ToNumber(Status::Failed);
    SendNextBlockAfter(PauseBeforeStart);
}

void TransferDialog::SendNextBlockAfter(std::chrono::milliseconds pause)
{
    m_timer.Start(pause, [this] { SendNextBlock(); });
}

void TransferDialog::SetProgress(std::size_t done, std::size_t total)
{
    if (total == 0)
        return;
    const int position = static_cast<int>(std::min(done, total) * FullProgress / total);
    m_percentage->setText(m_console.Format(m_percentageFormat, position * 100 / FullProgress));
    m_bar->setValue(position);
}

void TransferDialog::Succeed()
{
    Conclude(TransferOutcome::End::Done, Status::Ok);
    SetProgress(1, 1);
    m_timer.Start(PauseAfterEnd, [this] { EndDialog(DialogResult::Ok); });
}

void TransferDialog::Fail(Status status)
{
    Conclude(TransferOutcome::End::Failed, status);
    EndDialog(DialogResult::LinkFailed);
}

void TransferDialog::EndCancelled()
{
    Conclude(TransferOutcome::End::Cancelled, Status::Stopped);
    EndDialog(DialogResult::Cancel);
}

void TransferDialog::Conclude(TransferOutcome::End end, Status status)
{
    m_over = true;
    m_outcome = {end, ToNumber(status)};
    m_timer.Stop();
    m_animation->Stop();
    m_console.Comm().CommWinHandleClear();
}

QByteArrayList TransferDialog::ToByteArrays(const CommandList& commands)
{
    QByteArrayList list;
    for (const std::string& command : commands)
        list << QByteArray::fromStdString(command);
    return list;
}

} // namespace qvhr
