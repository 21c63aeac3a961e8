#include "print/CDlgPrintDone.h"

#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "platform/Clock.h"
#include "texts/Print.h"

#include <QBoxLayout>
#include <QLabel>

namespace qvhr {
namespace {

constexpr int NoticeControl = 1152;
constexpr int NoticeMargin = 20;

// Long enough for the dialog to be drawn, and to be seen after a short job.
constexpr std::chrono::milliseconds Delay{100};

} // namespace

CDlgPrintDone::CDlgPrintDone(Console& console, std::function<void()> print)
    : DialogBase(console), m_print(std::move(print))
{
    SetCaption(text::PrintCaption);
    auto* notice = MakeControl<QLabel>(NoticeControl, console.GetText(text::PrintingNotice), this);
    notice->setMargin(NoticeMargin);
    QBoxLayout* page = MakeFixedPage();
    page->addWidget(notice);
}

void CDlgPrintDone::OnInitDialog()
{
    m_console.GetClock().CallAfter(Delay, this, [this] { Print(); });
}

void CDlgPrintDone::OnCancel()
{
    if (!m_started)
        DialogBase::OnCancel();
}

void CDlgPrintDone::Print()
{
    if (HasEnded())
        return;
    m_started = true;
    m_print();
    m_console.GetClock().CallAfter(Delay, this, [this] { EndDialog(DialogResult::Ok); });
}

} // namespace qvhr
