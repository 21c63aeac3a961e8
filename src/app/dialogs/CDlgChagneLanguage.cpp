#include "app/dialogs/CDlgChagneLanguage.h"

#include "base/CFileAccess.h"
#include "framework/Console.h"
#include "framework/HelpLauncher.h"
#include "framework/Messages.h"
#include "framework/ScreenLayoutFile.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace qvhr {
namespace {

enum ControlId { HelpButton = 1023, LanguageList = 1024 };

constexpr int HelpPage = 4002;
constexpr MessageCode LoadFailed{0x01212101};
constexpr MessageCode NoRoomForChoice{0x01062101};
constexpr MessageCode ChoiceTooLarge{0x01082101};

std::vector<std::pair<Language, QString>> LanguageNames(const Console& console)
{
    const QString english = console.GetText(text::LanguageEnglish);
    return {
        {Language::American, console.Format(text::LanguageAmerican, english)},
        {Language::British, console.Format(text::LanguageBritish, english)},
        {Language::Spanish, console.GetText(text::LanguageSpanish)},
        {Language::Italian, console.GetText(text::LanguageItalian)},
        {Language::Japanese, console.GetText(text::LanguageJapanese)},
        {Language::Russian, console.GetText(text::LanguageRussian)},
    };
}

} // namespace

CDlgChagneLanguage::CDlgChagneLanguage(Console& console) : DialogBase(console), m_languages(new QComboBox)
{
    SetDialogId(DialogId::Preferences);
    SetCaption(text::LanguageCaption);
    SetHelpId(HelpPage);

    m_languages->setObjectName(QString::number(LanguageList));
    for (const auto& [language, name] : LanguageNames(console)) {
        const auto bit = static_cast<std::uint32_t>(language);
        if ((console.GetInstallLanguage() & bit) != 0)
            m_languages->addItem(name, bit);
    }
    m_languages->setCurrentIndex(m_languages->findData(static_cast<std::uint32_t>(console.GetLanguage())));

    auto* label = new QLabel(console.GetText(text::LanguageLabel));
    label->setBuddy(m_languages);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_languages, 1);

    QBoxLayout* page = MakeFixedPage();
    page->addLayout(row);
    AddButtonRow(
        *page, {.ok = {text::LanguageOk}, .cancel = {text::LanguageCancel}, .help = {text::LanguageHelp, HelpButton}});
}

void CDlgChagneLanguage::OnOK()
{
    const auto chosen = static_cast<Language>(m_languages->currentData().toUInt());
    const Language previous = m_console.GetLanguage();
    if (m_languages->currentIndex() >= 0 && chosen != previous) {
        // Without its help table the next start would fail, so such a language is as good as missing.
        const WriteResult loaded = m_console.LoadLanguage(chosen);
        if (!loaded || !m_console.Help().LoadScreenHelpTable()) {
            if (m_console.GetLanguage() != previous)
                m_console.LoadLanguage(previous);
            // Without room or past the size of files that the system allows, the texts were there: only the choice
            // could not be kept for the next start.
            if (const FileResult refused = RefusedWrite(loaded.Refusal()); refused != FileResult::NotWritten)
                ShowError(m_console, WriteFailureText(refused),
                          refused == FileResult::DiskFull ? NoRoomForChoice : ChoiceTooLarge);
            else
                ShowError(m_console, text::LanguageNotLoaded, LoadFailed);
            return;
        }
        // The saved sizes were chosen for the texts of the old language.
        m_console.Layout().Remove();
    }
    EndDialog(DialogResult::Ok);
}

} // namespace qvhr
