// Gives the data manager the console's state, its message dialog and its file history.
#pragma once

#include "data/DataHost.h"

namespace qvhr {

class Console;

// True when a question was answered with Yes.
bool ShowDataMessage(Console& console, const DataMessage& message);

class ConsoleDataHost : public DataHost
{
public:
    explicit ConsoleDataHost(Console& console) : m_console(console) {}

    DataContext Context() const override;
    bool ShowMessage(const DataMessage& message) override { return ShowDataMessage(m_console, message); }
    void RememberFile(const QString& path) override;
    void ForgetFile(const QString& path) override;
    void OnSystemPasswordWritten(const QByteArray& password) override;

private:
    Console& m_console;
};

} // namespace qvhr
