// All the settings that one extension has on a screen, on one form.
#pragma once

#include "framework/screen/FormDialog.h"
#include "screens/extension/ExtensionSetting.h"

namespace qvhr {

class ExtensionDetailDialog : public FormDialog
{
protected:
    ExtensionDetailDialog(Console& console, const ItemSet& record, TextId caption, int helpId);

    // Extensions count from 0.
    void AddSettings(const ExtensionSettings& settings, int extension, FormatId<'s', 'd'> named);
};

} // namespace qvhr
