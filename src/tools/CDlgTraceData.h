// Collects the PBX's trace data into a file that the user names.
#pragma once

#include "base/CFileAccess.h"
#include "framework/DialogBase.h"

namespace qvhr {

class BusyAnimation;

// Ends with Ok after a complete trace, with Cancel after a stopped or refused one, or with LinkFailed.
class CDlgTraceData : public DialogBase
{
public:
    explicit CDlgTraceData(Console& console);

private:
    void OnInitDialog() override;
    // Asks the PBX to stop. The dialog stays until the answer has come.
    void OnCancel() override;

    bool CreateDump();
    bool StartTrace();
    void OnAnswer();
    FileResult WriteDump(QByteArray trace);
    QString NotCompletedText() const;

    BusyAnimation* m_animation;
    QPushButton* m_cancel = nullptr;
    CFileAccess m_file; // a file that exists stays as it is until there is a dump to replace it
    bool m_stopped = false;
};

} // namespace qvhr
