#include "data/DefaultData.h"

#include "base/Settings.h"
#include "data/ExtensionNumbers.h"
#include "data/ItemTable.h"

namespace qvhr {
namespace {

// What one field holds in every record of its item.
struct DefaultNumber {
    ItemId item;
    int value;
    int field = 0;
};

constexpr int MessageKeyType = 5;
constexpr int FirstExtensionNumber = 101;
constexpr int FirstAccessCode = 8101;

constexpr DefaultNumber DefaultNumbers[] = {
    {item::Operator, 1},
    {item::DtmfReceiverCheck, 1},
    {item::MusicOnHold, 1}, // the one source that every model has
    {item::GroupPickup, 1},
    {item::CoToCoDurationLimit, 15},
    {item::CoDurationLimit, 15},
    {item::VoiceMessageRecordingTime, 3},
    {item::OgmRecordingTime, 3},
    {item::ArsTime, 4},
    {item::CoConnection, 1},
    {item::CoGroup, 1},
    {item::DisaIncomingExtensions, 1},
    {item::UcdInterval, 1, field::Amount},
    {item::ExtensionGroup, 1},
    {item::TrsClassDay, 1},
    {item::TrsClassNight, 1},
    {item::TrsClassLunch, 1},
    {item::SmdrPort, 4, field::BaudRate},
    {item::SmdrPage, 60, field::PageLength},
    {item::Hidden978, '0'},
    {item::Hidden979, '0'},
    {item::CoKeys, TextKeyType, field::Mode},
    {item::FeatureKeys, TextKeyType, field::Mode},
    {item::MessageKeys, MessageKeyType, field::Mode},
    {item::DssKeys, TextKeyType, field::Mode},
    {item::DssFeatureKeys, TextKeyType, field::Mode},
    {item::CurrentTimeService, 1},
};

// Every extension may dial out on every line, and rings for it and for the doorphones.
constexpr ItemId OpenToEveryExtension[] = {
    item::CoOutgoingDay, item::CoOutgoingNight, item::CoOutgoingLunch, item::CoRingDay,     item::CoRingNight,
    item::CoRingLunch,   item::DoorRingDay,     item::DoorRingNight,   item::DoorRingLunch,
};

void FillField(ItemSet& items, ItemId id, int field, int value)
{
    for (int record = 0; record < RecordCount(id); ++record)
        items.SetNumber(PlaceOf(id, record, field), value);
}

void SetDefaults(ItemSet& items, int model)
{
    for (const DefaultNumber& number : DefaultNumbers)
        FillField(items, number.item, number.field, number.value);
    for (const ItemId id : OpenToEveryExtension) {
        for (int extension = 0; extension < FieldCount(id); ++extension)
            FillField(items, id, extension, 1);
    }

    // The same as the quick setup starts from.
    items.SetText(PlaceOf(item::DateTime, 0, field::Date), "0401014");
    items.SetText(PlaceOf(item::DateTime, 0, field::Time), "12000");
    items.SetText(PlaceOf(item::SystemPassword), InitialSystemPassword);
    items.SetNumber(PlaceOf(item::CoAccessDigit), model == 1 ? 1 : 0);

    items.SetNumber(NumberingPlanPlace(), 1);
    NumberInTurn(items, FirstExtensionNumber);
    for (int extension = 0; extension < RecordCount(item::VoiceMessageAccessCodes); ++extension)
        items.SetText(PlaceOf(item::VoiceMessageAccessCodes, extension), std::to_string(FirstAccessCode + extension));

    for (int port = 0; port < VoiceMailPortCount; ++port)
        items.SetNumber(PlaceOf(item::VoiceMailPorts, port, field::PortIndex), FirstVoiceMailPortIndex + port);
}

} // namespace

CDataItemMap MakeDefaultImage(int model)
{
    ItemSet items;
    for (const ItemSpec& spec : ItemTable()) {
        if (spec.IsReadable())
            items.Add(spec.id);
    }
    SetDefaults(items, model);

    CDataItemMap image;
    for (const ItemId id : items.Ids())
        image.SetItemData(id, items.Bytes(id));
    return image;
}

} // namespace qvhr
