// What the data manager needs from the layer that talks to the PBX.
#pragma once

#include <QString>

namespace qvhr {

class ReadJob;
class WriteJob;

struct TransferOptions {
    bool showProgress = true;
    bool canCancel = true; // a write can never be cancelled
    QString logPath;       // empty when the interactive log is off
};

struct TransferOutcome {
    enum class End { Done, Cancelled, Failed };
    static constexpr int NotStarted = -1;

    End end = End::Failed;
    int status = NotStarted; // of a failure: the communication library's status
};

// Both calls return when the exchange has ended. The manager mends its image after a failure or a cancel.
class DataTransfer
{
public:
    virtual ~DataTransfer() = default;

    // Asks for the job's blocks and hands it every reply line.
    virtual TransferOutcome Read(ReadJob& job, const TransferOptions& options) = 0;
    // Sends the job's blocks in order; there is at least one.
    virtual TransferOutcome Write(const WriteJob& job, const TransferOptions& options) = 0;
};

} // namespace qvhr
