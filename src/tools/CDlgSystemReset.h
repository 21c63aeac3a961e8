// Restarts the PBX and waits for its answer. The dialog never shows: it only keeps the user out meanwhile.
#pragma once

#include "comm/Status.h"
#include "framework/DialogBase.h"

namespace qvhr {

enum class ResetMode : std::uint8_t {
    Normal = 0,
    Default = 1,
    ForDownload = 16, // the software install's: it shows no message and leaves the work state alone
};

// Ends with Ok and disconnected, with Cancel when the PBX has refused, or with LinkFailed.
class CDlgSystemReset : public DialogBase
{
public:
    CDlgSystemReset(Console& console, ResetMode mode);

    bool RunSystemReset() { return DoModal() == DialogResult::Ok; }
    // The PBX's answer; Ok when the request could not be sent.
    Status GetStatus() const { return m_status; }

private:
    void OnInitDialog() override;
    void OnAnswer();
    void EndLinkFailed(Status status, TextId text, std::uint16_t place);
    TextId FailureText() const;

    ResetMode m_mode;
    Status m_status = Status::Ok;
};

} // namespace qvhr
