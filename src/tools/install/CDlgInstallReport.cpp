#include "tools/install/CDlgInstallReport.h"

#include "connection/ProgressRow.h"
#include "framework/CScreenRegistry.h"
#include "texts/Install.h"
#include "tools/CDlgSystemReset.h"
#include "tools/install/CDlgInstallError.h"
#include "tools/install/CDlgInstallSelect.h"
#include "tools/install/InstallNote.h"

#include <QProgressBar>

namespace qvhr {

namespace {

enum ControlId {
    Caution = 1181,
    FirstLine = 1182,
    SecondLine = 1183,
    ThirdLine = 1184,
    Percentage = 1185,
    ProgressBar = 1186,
};

} // namespace

CDlgInstallReport::CDlgInstallReport(Console& console, InstallKind kind, InstallMode state)
    : DialogBase(console), m_install(console, *this, kind), m_firstState(state),
      m_bar(MakeControl<QProgressBar>(ProgressBar, this)),
      m_percentage(MakeControl<QLabel>(Percentage, console.Format(text::InstallPercentage, 100), this))
{
    const bool bootProgram = kind == InstallKind::BootProgram;
    SetCaption(bootProgram ? text::BootCaption : text::InstallReportCaption);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SetRunsHidden(true);

    QBoxLayout* page = MakeFixedPage();
    page->setContentsMargins(ProgressPageMargins);
    page->setSpacing(ProgressPageSpacing);
    AddStepLines(*page, kind);
    page->addLayout(MakeProgressRow(*m_bar, *m_percentage));
    page->addWidget(MakeInstallNote(console, Caution, bootProgram ? text::BootCaution : text::InstallCaution));
}

void CDlgInstallReport::AddStepLines(QBoxLayout& page, InstallKind kind)
{
    const auto add = [&](InstallStep step, ControlId control, TextId text) {
        page.addWidget(m_stepLines[step] = MakeControl<QLabel>(control, m_console.GetText(text)));
    };
    if (kind == InstallKind::BootProgram) {
        add(InstallStep::Download, SecondLine, text::BootStepDownload);
    } else if (m_firstState == InstallMode::Download || m_firstState == InstallMode::Restore) {
        add(InstallStep::Download, FirstLine, text::RecoveryStep1Download);
        add(InstallStep::Restore, SecondLine, text::RecoveryStep2Restore);
    } else {
        add(InstallStep::Backup, FirstLine, text::InstallStep1Backup);
        add(InstallStep::Download, SecondLine, text::InstallStep2Download);
        add(InstallStep::Restore, ThirdLine, text::InstallStep3Restore);
    }
}

void CDlgInstallReport::OnInitDialog()
{
    // From the event loop, since the first step must find this dialog running.
    const auto start = [this] {
        if (!HasEnded())
            m_install.Start(m_firstState);
    };
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

void CDlgInstallReport::ShowStep(InstallStep step)
{
    for (const auto& [stepOfLine, line] : m_stepLines)
        line->setEnabled(stepOfLine == step);
    SetRunsHidden(false);
}

void CDlgInstallReport::ShowProgress(std::uint32_t done, std::uint32_t total)
{
    m_bar->setRange(0, static_cast<int>(total));
    m_bar->setValue(static_cast<int>(done));
    m_percentage->setText(m_console.Format(text::InstallPercentage, static_cast<int>(done * 100ULL / total)));
}

RomSelection CDlgInstallReport::SelectRom(SelectionMode mode)
{
    CDlgInstallSelect selection(m_console, mode);
    const DialogResult result = selection.DoModal();
    return {result, selection.GetRom()};
}

DialogResult CDlgInstallReport::ResetForDownload()
{
    return CDlgSystemReset(m_console, ResetMode::ForDownload).DoModal();
}

Reconnection CDlgInstallReport::Reconnect()
{
    return ReconnectToPbx(m_console);
}

bool CDlgInstallReport::AskRetry(Status failure)
{
    return CDlgInstallError(m_console, failure).DoModal() == DialogResult::Ok;
}

bool CDlgInstallReport::IsClosing() const
{
    return HasEnded() || m_console.Registry().IsToBeCancelled(*this);
}

} // namespace qvhr
