#include "data/ItemAdjustments.h"

#include "base/ConsoleTypes.h"
#include "data/ItemTable.h"
#include "data/PlaceAccess.h"

#include <algorithm>
#include <functional>

namespace qvhr {
namespace {

// The larger type has no built-in voice messages, and takes a console on its first jacks only.
constexpr std::string_view VoiceMessageNumber = "725";
constexpr int FirstVoiceMessageLineMode = 6;
constexpr int LastConsoleJack = 4;

void ChangeIfHeld(CDataItemMap& items, ItemId id, const std::function<void(ItemBytes&)>& change)
{
    if (const ItemBytes* held = items.GetItemData(id)) {
        ItemBytes bytes = *held;
        change(bytes);
        items.SetItemData(id, std::move(bytes));
    }
}

using FieldTest = std::function<bool(const ItemBytes&, const Place&)>;

void ClearRecordsWhere(CDataItemMap& items, ItemId id, int field, const FieldTest& test)
{
    ChangeIfHeld(items, id, [&](ItemBytes& bytes) {
        const int size = SpecOf(id).layout.size;
        for (int record = 0; record < RecordCount(id); ++record) {
            if (test(bytes, PlaceOf(id, record, field)))
                std::fill_n(bytes.begin() + record * size, size, 0);
        }
    });
}

FieldTest AtLeast(int limit)
{
    return [limit](const ItemBytes& bytes, const Place& place) { return LoadNumber(bytes, place) >= limit; };
}

void ClearMenuStatesOf(CDataItemMap& items, ItemId id)
{
    ChangeIfHeld(items, id, [id](ItemBytes& bytes) {
        for (int digit = 0; digit < MenuDigits; ++digit) {
            if (LoadNumber(bytes, PlaceOf(id, digit, field::Mode)) == MenuMode)
                StoreNumber(bytes, PlaceOf(id, digit, field::MenuState), 0);
        }
    });
}

} // namespace

void AdjustItemsForPbxType(CDataItemMap& items, int pbxType)
{
    if (pbxType != static_cast<int>(PbxType::Larger))
        return;
    ClearRecordsWhere(items, item::CallForwarding, field::Value, [](const ItemBytes& bytes, const Place& place) {
        return LoadText(bytes, place) == VoiceMessageNumber;
    });
    for (const ItemId id : {item::CoModeDay, item::CoModeNight, item::CoModeLunch})
        ClearRecordsWhere(items, id, field::Mode, AtLeast(FirstVoiceMessageLineMode));
    for (const ItemId id : {item::DssConsolePort, item::DssPairedExtension})
        ClearRecordsWhere(items, id, 0, AtLeast(LastConsoleJack + 1));
}

void ClearMenuStates(CDataItemMap& items)
{
    ClearMenuStatesOf(items, item::AttendantMenu);
    for (int digit = 0; digit < MenuDigits; ++digit)
        ClearMenuStatesOf(items, item::AttendantSubMenus + digit);
}

} // namespace qvhr
