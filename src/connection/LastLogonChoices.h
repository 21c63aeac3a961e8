// What the user chose at the last logon or connect, kept in a file of 36 bytes.
#pragma once

#include "connection/ProfileLink.h"

#include <QString>

namespace qvhr {

struct LastLogonChoices {
    bool connect = false;
    ProfileLink link = ProfileLink::Rs232c;
    bool useProfile = false;
    QByteArray profileName;
};

// A missing or short file gives the values above.
LastLogonChoices LoadLastLogonChoices(const QString& path);
// The choices are only a convenience, so a failure is not reported.
void SaveLastLogonChoices(const QString& path, const LastLogonChoices& choices);

} // namespace qvhr
