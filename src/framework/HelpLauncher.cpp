#include "framework/HelpLauncher.h"

#include "base/DelimitedFields.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "platform/Files.h"
#include "texts/Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>

namespace qvhr {

namespace {
constexpr int IndexPage = 1;
constexpr MessageCode PageNotShown{0x012F6103};
} // namespace

bool HelpLauncher::LoadScreenHelpTable()
{
    m_pages.clear();
    m_folder = m_console.GetHelpFolder();
    const auto content = ReadFileContent(m_folder + "/Screenhelp.ini");
    if (!content)
        return false;
    for (const QByteArray& line : SplitLines(*content)) {
        const QByteArrayList fields = SplitDelimitedFields(line, ',');
        if (!fields.value(1).isEmpty())
            m_pages[fields[0].toInt()] = m_folder + '/' + m_console.ToUnicode(fields[1]);
    }
    return true;
}

QString HelpLauncher::GetScreenHelpFile(int helpId)
{
    if (m_pages.empty() || m_folder != m_console.GetHelpFolder())
        LoadScreenHelpTable();
    if (helpId == 0)
        helpId = static_cast<int>(m_console.Registry().GetCurrentScreenNumber());
    // Until a screen has been opened there is no current one.
    const auto found = m_pages.find(helpId != 0 ? helpId : IndexPage);
    return found == m_pages.end() ? QString() : found->second;
}

void HelpLauncher::ShowHelpPage(int helpId)
{
    const QString path = GetScreenHelpFile(helpId);
    if (!path.isEmpty() && !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ReportNotShown(path);
}

void HelpLauncher::ReportNotShown(const QString& path)
{
    if (std::ranges::none_of(m_pages, [&](const auto& page) { return page.second == path; }))
        return;
    ShowWarning(m_console, m_console.Format(text::HelpNotShown, QDir::toNativeSeparators(path)), PageNotShown);
}

void HelpLauncher::ShowHelpIndex()
{
    ShowHelpPage(IndexPage);
}

} // namespace qvhr
