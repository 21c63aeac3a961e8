#include "screens/extension/CDlgExtPTPersonal.h"

#include "framework/Console.h"
#include "framework/ScreenNumber.h"
#include "screens/extension/PersonalSettings.h"
#include "texts/Extension.h"

namespace qvhr {

CDlgExtPTPersonal::CDlgExtPTPersonal(Console& console, const ItemSet& record, int extension)
    : ExtensionDetailDialog(console, record, text::PtPersonalDetailTitle, ToInt(ScreenNumber::ExtPTPersonal))
{
    AddSettings(PersonalSettings(console.Variant()), extension, text::PtPersonalNamed);
}

} // namespace qvhr
