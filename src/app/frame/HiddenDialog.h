// The maintenance dialogs that no menu offers. The installer reaches them by a keyword in the About box.
#pragma once

namespace qvhr {

enum class HiddenDialog {
    ModelSetting,
    BootProgramInstall,
    InstallRecovery,
    TraceData,
    Memory,
    AdditionalInformation,
    HiddenProgramming,
    PbxInformation,
};

} // namespace qvhr
