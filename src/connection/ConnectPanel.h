// The controls that say how to reach the PBX: a profile or the link settings, the system password and the link.
#pragma once

#include "base/TextId.h"
#include "comm/SConnectInfo.h"
#include "connection/LastLogonChoices.h"
#include "connection/LinkSettings.h"
#include "data/CProfileStore.h"
#include "framework/DialogCodes.h"

#include <QButtonGroup>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qvhr {

class Console;

class ConnectPanel : public QWidget
{
    Q_OBJECT

public:
    struct Texts {
        TextId password, useProfile, rs232c, usb, modem, setup;
    };

    // Starts with the last choices. The set-up dialogs are registered as `setupId`.
    ConnectPanel(Console& console, const Texts& texts, DialogId setupId, QWidget* parent);

    // Whether the password has a length that the PBX can accept.
    bool HasPassword() const;
    void SelectPassword();
    SConnectInfo GetConnectInfo() const;

    LastLogonChoices& LastChoices() { return m_last; }
    // Stores what the controls show, with `connect` as it stands in LastChoices.
    void SaveLastChoices();

signals:
    void PasswordChanged();

private:
    void LayOut(const Texts& texts);
    void FillProfileList();
    void OnUseProfile();
    void LoadSelectedProfile();
    void OnSetup();
    void UpdateSetupButton();
    ProfileLink ChosenLink() const;

    Console& m_console;
    DialogId m_setupId;
    LastLogonChoices m_last;
    LinkSettings m_linkSettings;
    CProfileStore m_store;
    ConnectionProfileRecord m_profile;
    QCheckBox* m_useProfile;
    QComboBox* m_profiles;
    QLineEdit* m_password;
    QButtonGroup m_links;
    QPushButton* m_setup = nullptr;
};

} // namespace qvhr
