#include "data/AttendantTree.h"

#include "data/Items.h"

namespace qvhr {

namespace {

Place PlaceAt(const AAPath& path, int field)
{
    if (path.size() == 1)
        return PlaceOf(item::AttendantMenu, path[0], field);
    const int record = path.size() == 2 ? path[1] : SubMenuRecord(path.at(1), path.at(2));
    return PlaceOf(item::AttendantSubMenus + path[0], record, field);
}

void Store(ItemSet& items, const AAPath& path, const AAEntry& entry)
{
    items.SetNumber(PlaceAt(path, field::Mode), static_cast<int>(entry.kind));
    items.SetNumber(PlaceAt(path, field::Value), entry.value);
    items.SetNumber(PlaceAt(path, field::MenuState), entry.state);
}

// A menu that goes takes along what can be dialled through it: its ten entries, and those of the menus among them.
// Entries below one that is no menu cannot be reached, so they are left as the PBX keeps them and cost no commands.
// A new menu empties only its own ten entries, since nothing deeper can be reached until one of them becomes a menu in
// turn, and that one then empties its own.
void ClearBelow(ItemSet& items, const AAPath& path, bool wholeBranch)
{
    if (path.size() == AttendantLevels)
        return;
    for (const AAPath& below : PathsBelow(path)) {
        if (wholeBranch && OpensMenu(items, below))
            ClearBelow(items, below, wholeBranch);
        Store(items, below, {});
    }
}

} // namespace

ItemSet AttendantMenuItems()
{
    ItemSet items{item::AttendantMenu};
    for (int digit = 0; digit < MenuDigits; ++digit)
        items.Add(item::AttendantSubMenus + digit);
    return items;
}

std::vector<AAPath> PathsBelow(const AAPath& path)
{
    std::vector<AAPath> paths(MenuDigits, path);
    for (int digit = 0; digit < MenuDigits; ++digit)
        paths[digit].push_back(digit);
    return paths;
}

AAEntry EntryAt(const ItemSet& items, const AAPath& path)
{
    return {.kind = static_cast<AAKind>(items.Number(PlaceAt(path, field::Mode))),
            .value = items.Number(PlaceAt(path, field::Value)),
            .state = items.Number(PlaceAt(path, field::MenuState))};
}

bool OpensMenu(const ItemSet& items, const AAPath& path)
{
    return path.size() < AttendantLevels && EntryAt(items, path).kind == AAKind::Menu;
}

void AssignEntry(ItemSet& items, const ItemSet& saved, const AAPath& path, AAKind kind, int value)
{
    const bool wasMenu = OpensMenu(items, path);
    const bool isMenu = kind == AAKind::Menu;
    if (wasMenu && isMenu)
        return;
    if (wasMenu || isMenu)
        ClearBelow(items, path, wasMenu);
    Store(items, path, isMenu && OpensMenu(saved, path) ? EntryAt(saved, path) : AAEntry{kind, value});
}

} // namespace qvhr
