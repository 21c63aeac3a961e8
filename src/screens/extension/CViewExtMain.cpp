#include "screens/extension/CViewExtMain.h"

#include "framework/Console.h"
#include "screens/extension/CDlgExtMain.h"
#include "screens/extension/ExtensionMainSettings.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {

ItemSet ItemsOf(const ExtensionSettings& settings)
{
    ItemSet items;
    for (const ExtensionSetting& setting : settings)
        items.Add(setting.item);
    return items;
}

} // namespace

CViewExtMain::CViewExtMain(Console& console)
    : ExtensionPagesScreen(console, ScreenNumber::ExtMain,
                           {.items = ItemsOf(ExtensionMainSettings(console.Variant())),
                            .readOnly = ExtensionNameItems(),
                            .steps = {.read = 0x8D02, .write = 0x8D03, .reread = 0x8D04},
                            .follows = {FollowExtensionNames()},
                            .pasteRefused = MessageCode{0x01208D01}})
{}

void CViewExtMain::Build(FormSection& form)
{
    BuildPages(form, ExtensionMainSettings(m_console.Variant()), text::ExtMainPage,
               {text::ExtMainJack, text::ExtMainExtension, text::ExtMainNamed});
}

void CViewExtMain::ShowItem(int key)
{
    const ExtensionSettings settings = ExtensionMainSettings(m_console.Variant());
    const auto setting = std::ranges::find(settings, key, &ExtensionSetting::hint);
    if (key <= settings.front().hint)
        ShowItemOnPage(settings.front().page, settings.front().hint);
    else if (setting == settings.end())
        ShowItemOnPage(settings.back().page, 0);
    else if (setting->extensions > 0)
        ShowItemOnPage(setting->page, key);
}

std::unique_ptr<FormDialog> CViewExtMain::MakeDetailDialog(int extension) const
{
    return std::make_unique<CDlgExtMain>(m_console, Record(), extension);
}

} // namespace qvhr
