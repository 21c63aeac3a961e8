#include "screens/extension/CViewExtPTPersonal.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "screens/extension/CDlgExtPTPersonal.h"
#include "screens/extension/PersonalSettings.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {
// The keys from the ringing up to the password stand for the ringing of the eight CO lines.
enum ItemKey { OutgoingKey = 101, RingingKey = 103, PasswordKey = 111 };
} // namespace

CViewExtPTPersonal::CViewExtPTPersonal(Console& console)
    : ExtensionPagesScreen(
          console, ScreenNumber::ExtPTPersonal,
          {.items = {item::ExtensionPasswords, item::PreferredOutgoingLine, item::PreferredIncomingLine,
                     item::OutsideLineRinging, item::IntercomAlert, item::CallWaitingToneType, item::LcsMode,
                     item::RemoteStationLock},
           .readOnly = ExtensionNameItems(),
           .steps = {.read = 0x8E04, .write = 0x8E05, .reread = 0x8E06},
           .follows = {FollowExtensionNames(), {item::RemoteStationLock, {item::RemoteStationLock}, 0x8E09}},
           .announces = {item::ExtensionPasswords},
           .pasteRefused = MessageCode{0x01208E03}})
{}

void CViewExtPTPersonal::Build(FormSection& form)
{
    BuildPages(form, PersonalSettings(m_console.Variant()), text::PtPersonalPage,
               {text::PtPersonalJack, text::PtPersonalExtension, text::PtPersonalNamed});
}

void CViewExtPTPersonal::Gather(ItemSet& outgoing) const
{
    NormalisePreferredLines(outgoing, m_console.Variant());
}

std::optional<Objection> CViewExtPTPersonal::Check(const ItemSet& outgoing) const
{
    return CheckExtensionPasswords(outgoing);
}

bool CViewExtPTPersonal::BeforeWrite(ItemSet& outgoing, Commit commit)
{
    if (!ReleasesRemoteLocks(Snapshot(), outgoing))
        return true;
    // Cancel has asked its own question already.
    if (commit != Commit::Cancel &&
        !Confirm(m_console.GetTextRange(text::RemoteLocksClearedFirst, text::RemoteLocksClearedLast))) {
        GetForm().FocusPlace(PlaceOf(item::ExtensionPasswords, 0));
        return false;
    }
    ReleaseRemoteLocks(outgoing);
    return true;
}

void CViewExtPTPersonal::ShowItem(int key)
{
    if (key >= PasswordKey)
        ShowItemOnPage(1, key);
    else
        ShowItemOnPage(0, std::clamp<int>(key, OutgoingKey, RingingKey));
}

std::unique_ptr<FormDialog> CViewExtPTPersonal::MakeDetailDialog(int extension) const
{
    return std::make_unique<CDlgExtPTPersonal>(m_console, Record(), extension);
}

} // namespace qvhr
