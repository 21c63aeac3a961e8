// What the console does about a failed exchange that nobody else deals with: it says so, disconnects, and drops the
// data of the connection once no dialog is using them.
#pragma once

#include "framework/DialogCodes.h"

#include <QObject>

namespace qvhr {

class Console;

class LinkLoss : public QObject
{
public:
    explicit LinkLoss(Console& console);

    void OnCommResult(ErrorPair error);

private:
    enum class Step { Idle, Reporting, WaitingForDialogs };

    void CancelDialogs();
    void CloseDataWhenFree();

    Console& m_console;
    Step m_step = Step::Idle;
};

} // namespace qvhr
