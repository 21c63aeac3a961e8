// A screen of tab pages that each hold a grid: one row for each extension, one column for each setting. A double click
// on a row's heading opens the extension's detail dialog.
#pragma once

#include "framework/screen/CViewFormBase.h"
#include "screens/extension/ExtensionSetting.h"

namespace qvhr {

class FormDialog;

class ExtensionPagesScreen : public CViewFormBase
{
protected:
    using CViewFormBase::CViewFormBase;

    void BuildPages(FormSection& form, const ExtensionSettings& settings, FormatId<'d'> pageTitle,
                    const ExtensionHeadings& headings);
    virtual std::unique_ptr<FormDialog> MakeDetailDialog(int extension) const = 0;
    // A key that has no column on this PBX still chooses the page.
    void ShowItemOnPage(int page, int key);

private:
    void AddColumns(FormGrid& grid, int page) const;
    void EditInDialog(int extension);

    ExtensionSettings m_settings;
    FormTabs* m_tabs = nullptr;
};

} // namespace qvhr
