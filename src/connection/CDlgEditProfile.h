// Edits one connection profile. Saving under another name adds a profile and keeps the old one.
#pragma once

#include "framework/DialogBase.h"

#include <QButtonGroup>

class QLineEdit;

namespace qvhr {

class CProfileStore;
class CTabPageEditProfileModem;
class CTabPageEditProfileRs232c;
struct ConnectionProfileRecord;

// Ends with Ok when the profile has been saved.
class CDlgEditProfile : public DialogBase
{
public:
    // Without a name it makes a new profile.
    CDlgEditProfile(Console& console, CProfileStore& store, const QByteArray& name = {});

    QByteArray GetProfileName() const;

private:
    void OnOK() override;
    void LayOut();
    void ShowProfile(const ConnectionProfileRecord& profile);
    void ForceUsbDefault();
    ConnectionProfileRecord BuildProfileRecord() const;
    bool IsNameAcceptable(const QByteArray& name) const;

    CProfileStore& m_store;
    QByteArray m_openingName;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QButtonGroup m_links;
    CTabPageEditProfileRs232c* m_rs232c = nullptr;
    CTabPageEditProfileModem* m_modem = nullptr;
};

} // namespace qvhr
