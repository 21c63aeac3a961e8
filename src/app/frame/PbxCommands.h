// The commands that work on the PBX itself: connecting, whole-system transfers and maintenance.
#pragma once

#include "app/FrameDialogs.h"
#include "app/frame/Command.h"
#include "app/frame/HiddenDialog.h"
#include "data/DataResult.h"

#include <QObject>

#include <vector>

namespace qvhr {

class CommandSet;

class PbxCommands : public QObject
{
    Q_OBJECT

public:
    PbxCommands(Console& console, CommandSet& commands, FrameDialogs dialogs);

    void OpenHiddenDialog(HiddenDialog dialog);

signals:
    void ExchangeFailed(qvhr::ErrorPair error);

private:
    struct Erasure;

    void BindConnection(CommandSet& commands);
    void BindMaintenance(CommandSet& commands);
    void BindDialog(CommandSet& commands, Command command, const FrameDialogs::Maker& make, DialogId id,
                    const std::vector<TextId>& warnings = {});

    void RunDialog(const FrameDialogs::Maker& make, DialogId id);
    void OnDisconnect();
    void OnTransferToPbx();
    void OnTransferFromPbx();
    void FinishTransfer(DataResult result, const QString& path, std::uint16_t place);
    void RunQuickSetup(bool startedFromMenu);
    void RunSoftwareInstall(bool bootProgram, InstallMode mode);
    void RunErasure(const Erasure& erasure);
    void ReportLinkFailure(std::uint16_t place);
    bool Confirm(const std::vector<TextId>& warnings);

    Console& m_console;
    FrameDialogs m_dialogs;
    bool m_quickSetupRuns = false;
    bool m_installRuns = false;
};

} // namespace qvhr
