// The quick setup: it leads through five pages and then writes what they have collected in one go.
#pragma once

#include "framework/DialogCodes.h"

namespace qvhr {

class Console;
class ItemSet;

enum class QuickSetupResult {
    NotRun = 0, // the PBX is of a model that this console cannot set up
    Written = 1,
    NotWritten = 2, // cancelled, or ended after a message
    LinkFailed = 3,
};

// One object serves one run.
class CQuickSetupDriver
{
public:
    explicit CQuickSetupDriver(Console& console);

    void SetStartedFromMenu(bool fromMenu) { m_fromMenu = fromMenu; }
    QuickSetupResult Run();
    // The failure behind QuickSetupResult::LinkFailed.
    ErrorPair GetLastError() const { return m_error; }

private:
    struct Pages;

    // False when the user has not reached Finish.
    bool RunPages(Pages& pages) const;
    ItemSet CollectItems(const Pages& pages) const;
    QuickSetupResult Write(const ItemSet& items);

    Console& m_console;
    bool m_fromMenu = false;
    bool m_countryDiffers = false;
    ErrorPair m_error;
};

} // namespace qvhr
