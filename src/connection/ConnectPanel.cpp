#include "connection/ConnectPanel.h"

#include "connection/CDlgSetupModemInfo.h"
#include "connection/CDlgSetupRs232cInfo.h"
#include "connection/FormControls.h"
#include "connection/LineSettings.h"
#include "controls/CEditCtrlEx.h"
#include "data/Items.h"
#include "framework/Console.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace qvhr {

ConnectPanel::ConnectPanel(Console& console, const Texts& texts, DialogId setupId, QWidget* parent)
    : QWidget(parent), m_console(console), m_setupId(setupId),
      m_last(LoadLastLogonChoices(console.Paths().lastCommPathName)),
      m_linkSettings(LoadLinkSettings(console.Paths().commPathName)), m_store(console.Paths().profilePath),
      m_useProfile(MakeChoiceButton<QCheckBox>(1067, console.GetText(texts.useProfile), this)),
      m_profiles(MakeControl<QComboBox>(1069, this)), m_password(MakePasswordEdit(1071, this))
{
    LayOut(texts);
    FillProfileList();
    OnUseProfile();

    connect(m_useProfile, &QCheckBox::toggled, this, &ConnectPanel::OnUseProfile);
    connect(m_profiles, &QComboBox::currentIndexChanged, this, &ConnectPanel::LoadSelectedProfile);
    connect(m_password, &QLineEdit::textChanged, this, &ConnectPanel::PasswordChanged);
    connect(&m_links, &QButtonGroup::idToggled, this, &ConnectPanel::UpdateSetupButton);
    connect(m_setup, &QPushButton::clicked, this, &ConnectPanel::OnSetup);
}

void ConnectPanel::LayOut(const Texts& texts)
{
    QBoxLayout* links = MakeRadioRow(
        m_links, 1072, {m_console.GetText(texts.rs232c), m_console.GetText(texts.usb), m_console.GetText(texts.modem)},
        this);
    m_setup = MakeControl<QPushButton>(1075, m_console.GetText(texts.setup), this);
    constexpr int GapBeforeSetup = 24;
    links->addSpacing(GapBeforeSetup);
    links->addWidget(m_setup);

    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    form->addRow(m_useProfile, m_profiles);
    AddRow(*form, 1070, m_console.GetText(texts.password), m_password);
    form->addRow(links);
}

void ConnectPanel::FillProfileList()
{
    const QByteArrayList names = m_store.GetProfileNames();
    for (const QByteArray& name : names)
        m_profiles->addItem(m_console.ToUnicode(name), name);
    m_useProfile->setEnabled(!names.isEmpty());
    if (m_last.useProfile && names.contains(m_last.profileName)) {
        m_profiles->setCurrentIndex(static_cast<int>(names.indexOf(m_last.profileName)));
        m_useProfile->setChecked(true);
    }
}

bool ConnectPanel::HasPassword() const
{
    return m_password->text().size() >= ShortestPassword && m_password->text().size() <= LongestPassword;
}

void ConnectPanel::SelectPassword()
{
    m_password->setFocus();
    m_password->selectAll();
}

SConnectInfo ConnectPanel::GetConnectInfo() const
{
    LinkSettings settings =
        m_useProfile->isChecked() ? LinkSettings{m_profile.serial, m_profile.modem} : m_linkSettings;
    if (settings.modem.initString.Text().isEmpty())
        settings.modem.initString = DefaultModemInit;

    SConnectInfo info{.linkKind = LinkKind::Usb};
    if (ChosenLink() == ProfileLink::Rs232c)
        info = BuildRs232cConnectInfo(settings.rs232c);
    else if (ChosenLink() == ProfileLink::Modem)
        info = BuildModemConnectInfo(settings.modem);
    info.password = m_console.ToBytes(m_password->text());
    return info;
}

void ConnectPanel::SaveLastChoices()
{
    m_last.link = ChosenLink();
    m_last.useProfile = m_useProfile->isChecked();
    SaveLastLogonChoices(m_console.Paths().lastCommPathName, m_last);
}

void ConnectPanel::OnUseProfile()
{
    m_profiles->setEnabled(m_useProfile->isChecked());
    if (m_useProfile->isChecked()) {
        LoadSelectedProfile();
    } else {
        m_password->clear();
        CheckRadio(m_links, static_cast<int>(m_last.link));
    }
    UpdateSetupButton();
}

void ConnectPanel::LoadSelectedProfile()
{
    m_last.profileName = m_profiles->currentData().toByteArray();
    if (const auto profile = m_store.GetProfile(m_last.profileName)) {
        m_profile = *profile;
        m_password->setText(m_console.ToUnicode(m_profile.password.Text()));
        CheckRadio(m_links, m_profile.linkKind.value);
    }
}

void ConnectPanel::OnSetup()
{
    const auto run = [this](LinkSetupDialog&& dialog) {
        dialog.SetDialogId(m_setupId);
        dialog.DoModal();
    };
    if (ChosenLink() == ProfileLink::Rs232c)
        run(CDlgSetupRs232cInfo(m_console, m_linkSettings));
    else if (ChosenLink() == ProfileLink::Modem)
        run(CDlgSetupModemInfo(m_console, m_linkSettings));
}

void ConnectPanel::UpdateSetupButton()
{
    m_setup->setEnabled(!m_useProfile->isChecked() && ChosenLink() != ProfileLink::Usb);
}

ProfileLink ConnectPanel::ChosenLink() const
{
    return static_cast<ProfileLink>(m_links.checkedId());
}

} // namespace qvhr
