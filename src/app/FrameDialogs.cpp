#include "app/FrameDialogs.h"

#include "connection/CDlgLoginPBX.h"
#include "connection/CDlgPBXInf.h"
#include "connection/CDlgProfileList.h"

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

    // Printing

    return dialogs;
}

} // namespace qvhr
