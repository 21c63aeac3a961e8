#include "screens/system/VoiceMailRule.h"

#include "data/Items.h"

namespace qvhr {

namespace {

enum AptPort { NoPort, FirstJack, BothJacks };

constexpr int VoiceMailGroup = 8;
constexpr int OrdinaryGroup = 1;

int AptPortOf(const ItemSet& record)
{
    return record.Number(PlaceOf(item::VoiceMailAptPort));
}

bool IsAtMostOneJack(int port)
{
    return port == NoPort || port == FirstJack;
}

std::vector<ChangeNotice::Change> GroupValues(bool formed)
{
    const int group = formed ? VoiceMailGroup : OrdinaryGroup;
    return {{PlaceOf(item::ExtensionGroup, FirstVoiceMailPortIndex - 1), group},
            {PlaceOf(item::ExtensionGroup, FirstVoiceMailPortIndex), group},
            {PlaceOf(item::GroupHunting, VoiceMailGroup - 1), formed ? 1 : 0},
            {PlaceOf(item::GroupHuntingType, VoiceMailGroup - 1), formed ? 1 : 0}};
}

} // namespace

VoiceMailMode VoiceMailModeOf(const ItemSet& record)
{
    if (record.Number(PlaceOf(item::VoiceMailDtmf)) == 1)
        return VoiceMailMode::Dtmf;
    return AptPortOf(record) == NoPort ? VoiceMailMode::Disabled : VoiceMailMode::Apt;
}

void SetVoiceMailMode(ItemSet& record, VoiceMailMode mode)
{
    const int port = mode == VoiceMailMode::Apt ? AptPortOf(record) : NoPort;
    record.SetNumber(PlaceOf(item::VoiceMailDtmf), mode == VoiceMailMode::Dtmf ? 1 : 0);
    record.SetNumber(PlaceOf(item::VoiceMailAptPort), port);
    // Under DTMF the user chooses the jacks, and a port that the console does not know says nothing about them.
    if (mode == VoiceMailMode::Dtmf || port < NoPort || port > BothJacks)
        return;
    for (int jack = 0; jack < VoiceMailPortCount; ++jack)
        record.SetNumber(PlaceOf(item::VoiceMailPorts, jack), jack < port ? 1 : 0);
}

std::vector<ChangeNotice::Change> AptPortSideEffects(const ItemSet& before, const ItemSet& after)
{
    if (IsAtMostOneJack(AptPortOf(before)) && AptPortOf(after) == BothJacks)
        return GroupValues(true);
    if (AptPortOf(before) == BothJacks && IsAtMostOneJack(AptPortOf(after)))
        return GroupValues(false);
    return {};
}

} // namespace qvhr
