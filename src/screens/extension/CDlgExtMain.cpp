#include "screens/extension/CDlgExtMain.h"

#include "framework/Console.h"
#include "screens/extension/ExtensionMainSettings.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {
constexpr int HelpPage = 2002;
}

CDlgExtMain::CDlgExtMain(Console& console, const ItemSet& record, int extension)
    : ExtensionDetailDialog(console, record, text::ExtMainDetailTitle, HelpPage)
{
    AddSettings(ExtensionMainSettings(console.Variant()), extension, text::ExtMainNamed);
}

} // namespace qvhr
