// What the getting and the setting dialog share: the progress display, the start and the ways to end.
#pragma once

#include "comm/Status.h"
#include "connection/BusyAnimation.h"
#include "connection/InteractiveLog.h"
#include "data/CommandBlock.h"
#include "data/DataTransfer.h"
#include "framework/DialogBase.h"
#include "platform/SingleShotTimer.h"

class QLabel;
class QProgressBar;

namespace qvhr {

class TransferDialog : public DialogBase
{
public:
    // Runs the dialog modally, once.
    TransferOutcome Transfer();

protected:
    struct Look {
        TextId caption;
        TextId activity;
        FormatId<'d'> percentage;
        TextId caution = TextId::None; // a dialog shows either this or the Cancel button
        TextId cancel = TextId::None;
        BusyAnimation::Direction direction;
        int barControl;
        int animationControl;
    };

    TransferDialog(Console& console, const TransferOptions& options, const Look& look);

    virtual void SendNextBlock() = 0;
    void SendNextBlockAfter(std::chrono::milliseconds pause);

    void SetProgress(std::size_t done, std::size_t total);
    // Leaves 100 % standing for a moment before the dialog ends.
    void Succeed();
    void Fail(Status status);
    void EndCancelled();
    bool IsOver() const { return m_over; }

    static QByteArrayList ToByteArrays(const CommandList& commands);

    InteractiveLog m_log;

private:
    void BuildControls(const Look& look);
    void OnInitDialog() final;
    void OnOK() final {}
    void Conclude(TransferOutcome::End end, Status status);

    const FormatId<'d'> m_percentageFormat;
    SingleShotTimer m_timer;
    TransferOutcome m_outcome;
    bool m_over = false;
    BusyAnimation* m_animation = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_percentage = nullptr;
};

} // namespace qvhr
