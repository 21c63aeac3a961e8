#include "screens/extension/ExtensionPagesScreen.h"

#include "framework/screen/FormDialog.h"

namespace qvhr {

namespace {
constexpr int TabControl = 1062;
constexpr int FirstGrid = 101;
} // namespace

void ExtensionPagesScreen::BuildPages(FormSection& form, const ExtensionSettings& settings, FormatId<'d'> pageTitle,
                                      const ExtensionHeadings& headings)
{
    m_settings = settings;
    std::erase_if(m_settings, [](const ExtensionSetting& setting) { return setting.extensions == 0; });
    m_tabs = &form.Tabs(TabControl);
    for (int page = 0; page <= m_settings.back().page; ++page) {
        FormGrid& grid = m_tabs->Page({pageTitle, page + 1})
                             .Grid({.control = FirstGrid + page, .rows = ShownExtensions, .layoutKey = page + 1});
        AddExtensionColumns(grid, GetForm(), headings).OnOpenRow([this](int extension) { EditInDialog(extension); });
        AddColumns(grid, page);
    }
}

void ExtensionPagesScreen::ShowItemOnPage(int page, int key)
{
    m_tabs->TurnTo(page);
    CViewFormBase::ShowItem(key);
}

void ExtensionPagesScreen::AddColumns(FormGrid& grid, int page) const
{
    int grouped = 0;
    for (auto setting = m_settings.begin(); setting != m_settings.end(); ++setting) {
        if (setting->page != page)
            continue;
        grid.Column({.heading = setting->name,
                     .width = setting->width,
                     .hint = setting->hint,
                     .pasteGroup = setting->pasteGroup},
                    InFirstRows(setting->extensions, setting->field));
        if (setting->group == TextId::None)
            continue;
        ++grouped;
        if (const auto next = std::next(setting); next == m_settings.end() || next->group != setting->group)
            grid.Over(std::exchange(grouped, 0), setting->group);
    }
}

void ExtensionPagesScreen::EditInDialog(int extension)
{
    const std::unique_ptr<FormDialog> dialog = MakeDetailDialog(extension);
    if (RunCompanion(*dialog) != DialogResult::Ok)
        return;
    // The record's other items may have been read again while the dialog was open.
    for (const ExtensionSetting& setting : m_settings)
        GetForm().Record().SetBytes(setting.item, dialog->Record().Bytes(setting.item));
}

} // namespace qvhr
