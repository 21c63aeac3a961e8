// All the settings that one extension has on a screen, on one form.
#pragma once

#include "framework/screen/FormDialog.h"
#include "screens/extension/ExtensionSetting.h"

namespace qvhr {

class ExtensionDetailDialog : public FormDialog
{
protected:
    ExtensionDetailDialog(Console& console, const ItemSet& record, TextId caption, int helpId);

    void AddSettings(const ExtensionSettings& settings, int extension, FormatId<'s', 'd'> named);
};

// Extensions count from 0.
class CDlgExtMain : public ExtensionDetailDialog
{
public:
    CDlgExtMain(Console& console, const ItemSet& record, int extension);
};

class CDlgExtPTPersonal : public ExtensionDetailDialog
{
public:
    CDlgExtPTPersonal(Console& console, const ItemSet& record, int extension);
};

} // namespace qvhr
