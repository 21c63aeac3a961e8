// Keeps the computer from suspending, which would cut the link in the middle of an exchange.
#pragma once

#include <QProcess>

namespace qvhr {

// Does nothing on a system without a login manager to ask.
class SleepInhibitor
{
public:
    ~SleepInhibitor() { Release(); }

    // The desktop shows both texts to a user who tries to suspend.
    void Hold(const QString& who, const QString& why);
    void Release();

private:
    QProcess m_holder;
};

} // namespace qvhr
