// Gives the data manager, for as long as it lives, the two dialogs that talk to the PBX.
#pragma once

#include "data/DataTransfer.h"

namespace qvhr {

class Console;

class DialogTransfer : public DataTransfer
{
public:
    explicit DialogTransfer(Console& console);
    ~DialogTransfer() override;
    Q_DISABLE_COPY_MOVE(DialogTransfer)

    TransferOutcome Read(ReadJob& job, const TransferOptions& options) override;
    TransferOutcome Write(const WriteJob& job, const TransferOptions& options) override;

private:
    Console& m_console;
};

} // namespace qvhr
