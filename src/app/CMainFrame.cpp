#include "app/CMainFrame.h"

#include "data/CPbxDataManager.h"
#include "framework/Console.h"
#include "texts/Common.h"

namespace qvhr {

void CMainFrame::ShowAfterLogon()
{
    setWindowTitle(m_console.GetText(text::ProgramName));
    show();
}

void CMainFrame::OnOpenFromOtherInstance(const QString& path)
{
    if (!m_console.IsConnected())
        m_console.SetWorkState(m_console.Data().LoadSystemDataFile(path) ? WorkState::FileOpen : WorkState::NoData);
}

} // namespace qvhr
