#include "app/FrameDialogs.h"

#include "connection/CDlgLoginPBX.h"
#include "connection/CDlgPBXInf.h"
#include "connection/CDlgProfileList.h"
#include "print/CPrintJob.h"
#include "tools/CDlgProgrammerCode.h"
#include "tools/CDlgSetModel.h"
#include "tools/CDlgSysDataClear.h"
#include "tools/CDlgSystemReset.h"
#include "tools/CDlgTraceData.h"
#include "tools/hidden/CDlgHiddenProg.h"
#include "tools/install/CDlgInstallReport.h"
#include "tools/memory/CDlgMemory.h"
#include "tools/wizard/CQuickSetupDriver.h"

namespace qvhr {
namespace {

FrameDialogs::Maker LoginMaker(ConnectPhase phase)
{
    return [phase](Console& console) {
        auto dialog = std::make_unique<CDlgLoginPBX>(console);
        dialog->SetConnectPhase(phase);
        return dialog;
    };
}

std::optional<ErrorPair> RunQuickSetup(Console& console, bool startedFromMenu)
{
    CQuickSetupDriver driver(console);
    driver.SetStartedFromMenu(startedFromMenu);
    return driver.Run() == QuickSetupResult::LinkFailed ? std::optional(driver.GetLastError()) : std::nullopt;
}

} // namespace

FrameDialogs ProductDialogs()
{
    FrameDialogs dialogs;

    // Connection
    dialogs.connect = LoginMaker(ConnectPhase::Connect);
    dialogs.disconnect = LoginMaker(ConnectPhase::Disconnect);
    dialogs.profileSetup = MakerOf<CDlgProfileList>();
    dialogs.pbxInformation = MakerOf<CDlgPBXInf>();

    // Tools
    dialogs.quickSetup = RunQuickSetup;
    dialogs.traceData = MakerOf<CDlgTraceData>();
    dialogs.memory = MakerOf<CDlgMemory>();
    dialogs.hiddenProgramming = MakerOf<CDlgHiddenProg>();
    dialogs.softwareInstall = [](Console& console, bool bootProgram, InstallMode mode) {
        const InstallKind kind = bootProgram ? InstallKind::BootProgram : InstallKind::Software;
        return std::make_unique<CDlgInstallReport>(console, kind, mode);
    };
    dialogs.installerCode = MakerOf<CDlgProgrammerCode>(Level::Installer);
    dialogs.userCode = MakerOf<CDlgProgrammerCode>(Level::User);
    dialogs.resetNormal = MakerOf<CDlgSystemReset>(ResetMode::Normal);
    dialogs.resetDefault = MakerOf<CDlgSystemReset>(ResetMode::Default);
    dialogs.systemDataClear = MakerOf<CDlgSysDataClear>();
    dialogs.countrySetting = MakerOf<CDlgSetModel>(ModelSetting::ConsoleCountry);
    dialogs.modelSetting = MakerOf<CDlgSetModel>(ModelSetting::AnyArea);

    // Printing. The pages that have been read stay for as long as the frame does.
    const auto formats = std::make_shared<PageFormatMap>();
    dialogs.printScreen = [formats](Console& console) { CPrintJob(console, *formats).PrintCurrentScreen(); };
    dialogs.printAll = [formats](Console& console) { CPrintJob(console, *formats).PrintSelectedScreens(); };

    return dialogs;
}

} // namespace qvhr
