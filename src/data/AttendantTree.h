// The menus of the automated attendant: up to three levels of ten digits, spread over item::AttendantMenu and the ten
// item::AttendantSubMenus.
#pragma once

#include "data/ItemSet.h"

namespace qvhr {

enum class AAKind { NotStored, Extension, Group, Menu };

struct AAEntry {
    AAKind kind = AAKind::NotStored;
    int value = 0; // the jack or the group, from 1; that of a menu belongs to the PBX
    int state = 0; // of a menu; only the PBX sets it

    bool operator==(const AAEntry&) const = default;
};

// The digits that a caller dials to reach an entry.
using AAPath = std::vector<int>;

inline constexpr std::size_t AttendantLevels = 3;

// The eleven items that hold the menus.
ItemSet AttendantMenuItems();

// The ten entries of the menu at `path`, in the order of their digits. The empty path is the top menu.
std::vector<AAPath> PathsBelow(const AAPath& path);
// As it is stored, so the kind may be none of the four.
AAEntry EntryAt(const ItemSet& items, const AAPath& path);
// The last level opens nothing, whatever it holds.
bool OpensMenu(const ItemSet& items, const AAPath& path);

// A menu starts empty, and takes its entries along when it goes. One that `saved` has in the same place gets back the
// value and the state that the PBX gave it.
void AssignEntry(ItemSet& items, const ItemSet& saved, const AAPath& path, AAKind kind, int value);

} // namespace qvhr
