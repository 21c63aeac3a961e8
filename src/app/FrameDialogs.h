// The dialogs and jobs of the other layers that the main frame's commands run.
#pragma once

#include "framework/DialogBase.h"
#include "framework/InstallMode.h"

#include <functional>
#include <memory>
#include <optional>

namespace qvhr {

// The frame asks its questions, runs the dialog under the right id and reports a failed exchange.
// A command is disabled while its entry is empty.
struct FrameDialogs {
    using Maker = std::function<std::unique_ptr<DialogBase>(Console&)>;

    Maker connect;
    Maker disconnect;
    Maker profileSetup;
    Maker installerCode;
    Maker userCode;
    Maker resetNormal;
    Maker resetDefault;
    Maker systemDataClear;
    Maker countrySetting;

    // Behind the keywords of the About box.
    Maker modelSetting;
    Maker traceData;
    Maker memory;
    Maker hiddenProgramming;
    Maker pbxInformation;

    // DialogResult::Cancel makes the frame disconnect.
    std::function<std::unique_ptr<DialogBase>(Console&, bool bootProgram, InstallMode)> softwareInstall;
    // Returns the failed exchange, if there was one.
    std::function<std::optional<ErrorPair>(Console&, bool startedFromMenu)> quickSetup;
    std::function<void(Console&)> printScreen;
    std::function<void(Console&)> printAll;
};

// Makes a `Dialog(console, arguments...)`.
template <class Dialog, class... Arguments>
FrameDialogs::Maker MakerOf(Arguments... arguments)
{
    return [=](Console& console) { return std::make_unique<Dialog>(console, arguments...); };
}

FrameDialogs ProductDialogs();

} // namespace qvhr
