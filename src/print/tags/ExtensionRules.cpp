// The tags of the extension screens' pages, but for those of the keys.
#include "framework/choices/ExtensionChoices.h"
#include "print/tags/TagRules.h"
#include "texts/Extension.h"
#include "texts/Print.h"

#include <cstdlib>

namespace qvhr::tags {
namespace {

// Adds the tags that every page with a row for each extension has.
RuleSet ExtensionPage(const CellIndex& extension, RuleSet rules)
{
    rules.texts.push_back({"%extension", Extension(extension)});
    rules.texts.push_back({"%Prohibit", NotAvailable()});
    return rules;
}

RuleSet MainPage1()
{
    const CellIndex extension = Row - 1;
    return {{"ExtMainP1", "ExtMainP1_TW", "ExtMainP1_HRC"},
            {
                {"%extension", Extension(extension)},
                {.tag = "%Prohibit", .rule = NotAvailable(), .centresCell = true},
                {"%account", Choice({item::AccountCodeMode, extension}, text::AccountCodeModeEntries)},
            },
            {
                {"%chk_transco", {item::TransferToCo, extension}},
                {"%chk_fwdco", {item::ForwardingToCo, extension}},
                {"%chk_busyover", {item::BusyOverride, extension}},
                {"%chk_dndover", {item::DndOverride, extension}},
                {"%chk_telring", {item::ParallelTelephone, extension}},
            }};
}

RuleSet MainPage2()
{
    const CellIndex extension = Row - 1;
    return ExtensionPage(extension,
                         {{"ExtMainP2", "ExtMainP2_HRC_NOLANG", "ExtMainP2_HRC", "ExtMainP2_NOLANG", "ExtMainP2_TW"},
                          {
                              {"%language", Choice({item::LcdLanguage, extension}, choices::LcdLanguage())},
                              {"%ptport", Choice({item::WirelessPtPort, extension}, text::WirelessPtPortEntries)},
                          },
                          {
                              {"%chk_tam", {item::TamExtension, extension}},
                              {"%chk_roommon", {item::RoomMonitorAllowed, extension}},
                              {"%chk_extcolimit", {item::CoDurationLimited, extension}},
                              {"%chk_internal", {item::InternalPulseDetection, extension}},
                          }});
}

RuleSet MainPage3()
{
    const CellIndex extension = Row - 1;
    return ExtensionPage(extension,
                         {{"ExtMainP3", "ExtMainP3_M", "ExtMainP3_HRC", "ExtMainP3_TW"},
                          {{"%lcsrec", Choice({item::LcsRecordingMode, extension}, text::LcsRecordingModeEntries)}},
                          {
                              {"%chk_mwextension", {item::MessageWaitingForOther, extension}},
                              {"%chk_sltmw", {item::SltMessageWaiting, extension}},
                              {"%chk_bgm", {item::BgmControl, extension}},
                              {"%chk_fwdselection", {item::ForwardSelection, extension}},
                          }});
}

Rule InternalDestination(const Source& destination)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        const std::string number = values.items.Text(destination.PlaceFor(cell));
        if (number == "570")
            return values.texts.GetText(text::ForwardTo570);
        return values.texts.Format(text::ForwardToExtension, std::strtoll(number.c_str(), nullptr, 10));
    };
}

RuleSet FeaturePage1()
{
    const CellIndex extension = Row - 2;
    const Source type{item::CallForwarding, extension, field::Mode};
    const Source destination = type.Field(field::Value);
    const Rule destinationOfType =
        ByValue(type, {{{0, 4}, NotAvailable()}, {{1, 2}, InternalDestination(destination)}, {{3}, Text(destination)}});
    return ExtensionPage(extension, {{"ExtFeatureP1"},
                                     {
                                         {"%fwdtype", Choice(type, text::ForwardTypeEntries)},
                                         {"%fwddest", destinationOfType},
                                     },
                                     {
                                         {"%chk_pickupdeny", {item::CallPickupDeny, extension}},
                                         {"%chk_waitout", {item::CallWaitingOutside, extension}},
                                         {"%chk_waitin", {item::CallWaitingIntercom, extension}},
                                     }});
}

RuleSet FeaturePage2()
{
    const CellIndex extension = Row - 2;
    const Source lock{item::StationLock, extension, field::Mode};
    return ExtensionPage(extension,
                         {{"ExtFeatureP2", "ExtFeatureP2_TW"},
                          {
                              {"%lcspassword", Text({item::LcsPassword, extension, field::Value})},
                              {"%loginout", Choice({item::LogInOut, extension}, text::LogInOutEntries)},
                              {"%lockcode", ByValue(lock, {{{0}, NotAvailable()}}, Text(lock.Field(field::Value)))},
                          },
                          {
                              {"%chk_sequrity", {item::DataLineSecurity, extension}},
                              {"%chk_busyover", {item::BusyOverrideAccepted, extension}, 0},
                              {"%chk_deny", {item::ExtensionDeny, extension}},
                              {"%chk_ptset", {item::PtSetting, extension}},
                              {"%chk_remotelock", {item::RemoteStationLock, extension}},
                              {"%chk_lock", lock},
                          }});
}

RuleSet FeaturePage3()
{
    const CellIndex extension = Row - 2;
    const Source hotLine{item::HotLine, extension, field::Mode};
    const Source reminder{item::TimedReminder, extension, field::Mode};
    return ExtensionPage(
        extension, {{"ExtFeatureP3", "ExtFeatureP3_TW"},
                    {
                        {"%hotlineno", Text(hotLine.Field(field::Value))},
                        {"%reminderset", Choice(reminder, text::TimedReminderEntries)},
                        {"%remindertime", Time(reminder.Field(field::Value))},
                        {"%voicemail", Choice({item::VoiceMailForwarding, extension}, text::VoiceMailForwardEntries)},
                    },
                    {{"%chk_hotlineset", hotLine}}});
}

Rule PreferredLine(const Source& mode, const Choices& modes, FormatId<'d'> coLine)
{
    return ByValue(mode, {{{choices::PreferredCoLineMode}, Numbered(mode.Field(field::Value), coLine)}},
                   Choice(mode, modes));
}

RuleSet PtPage1()
{
    const CellIndex extension = Row - 2;
    const Source outgoing{item::PreferredOutgoingLine, extension};
    const Source incoming{item::PreferredIncomingLine, extension};
    return ExtensionPage(
        extension,
        {{"ExtPTP1", "ExtPTHRCP1"},
         {
             {"%lineout", PreferredLine(outgoing, choices::PreferredOutgoingModes(), text::PreferredOutgoingCo)},
             {"%lineincom", PreferredLine(incoming, choices::PreferredIncomingModes(), text::PreferredIncomingCo)},
         },
         {{"%chk_outline?", {item::OutsideLineRinging, extension, TagDigit(-1) - 1}}}});
}

RuleSet PtPage2()
{
    const CellIndex extension = Row - 1;
    return ExtensionPage(
        extension, {{"ExtPTP2", "ExtPTP2_JP", "ExtPTHRCP2"},
                    {
                        {"%password", Text({item::ExtensionPasswords, extension})},
                        {"%voice", Choice({item::IntercomAlert, extension}, text::IntercomAlertEntries)},
                        {"%tonetype", Choice({item::CallWaitingToneType, extension}, text::CallWaitingToneTypeEntries)},
                        {"%lcsmode", Choice({item::LcsMode, extension}, text::LcsModeEntries)},
                    }});
}

RuleSet Groups()
{
    const CellIndex extension = Row - 2 + ExtensionsPerHalf * FromColumn(4);
    const CellIndex group = Row - 2;
    return ExtensionPage(extension,
                         {{"ExtGroup", "ExtGroup_M"},
                          {
                              {"%groupno", Number({item::ExtensionGroup, extension})},
                              {"%huntingtype", Choice({item::GroupHuntingType, group}, text::GroupHuntingTypeEntries)},
                          },
                          {
                              {"%chk_huntingset", {item::GroupHunting, group}},
                              {"%chk_pickup", {item::GroupPickup, group}},
                          }});
}

} // namespace

std::vector<RuleSet> ExtensionRules()
{
    return {MainPage1(),    MainPage2(), MainPage3(), FeaturePage1(), FeaturePage2(),
            FeaturePage3(), PtPage1(),   PtPage2(),   Groups()};
}

} // namespace qvhr::tags
