// The commands that work on the PBX itself: connecting, whole-system transfers and maintenance.
#pragma once

#include "app/frame/HiddenDialog.h"
#include "base/TextId.h"
#include "framework/DialogCodes.h"
#include "framework/InstallMode.h"

#include <QObject>

#include <vector>

namespace qvhr {

class CommandSet;
class Console;
class DialogBase;
struct DataOutcome;
enum class InstallKind : std::uint8_t;
enum class ResetMode : std::uint8_t;

class PbxCommands : public QObject
{
    Q_OBJECT

public:
    PbxCommands(Console& console, CommandSet& commands);

    void OpenHiddenDialog(HiddenDialog dialog);

signals:
    void ExchangeFailed(qvhr::ErrorPair error);

private:
    struct Erasure;

    void BindConnection(CommandSet& commands);
    void BindMaintenance(CommandSet& commands);

    void RunDialog(DialogBase&& dialog, DialogId id);
    void OnDisconnect();
    void OnTransferToPbx();
    void OnTransferFromPbx();
    void FinishTransfer(const DataOutcome& outcome, const QString& path, std::uint16_t place);
    void RunQuickSetup(bool startedFromMenu);
    void RunSoftwareInstall(InstallKind kind, InstallMode mode);
    void RunReset(ResetMode mode, const std::vector<TextId>& question);
    void RunErasure(const Erasure& erasure);
    bool Confirm(const std::vector<TextId>& question);

    Console& m_console;
    bool m_quickSetupRuns = false;
    bool m_installRuns = false;
};

} // namespace qvhr
