// The data image: the items held so far, in the order of first storage, each at exactly its catalogue size.
#pragma once

#include "data/ItemSet.h"

namespace qvhr {

class CDataItemMap
{
public:
    // 0 for an id that is not in the catalogue.
    static std::size_t GetItemSize(ItemId id);
    // False for an unknown id and for any other size than the catalogue's.
    static bool Accepts(ItemId id, const ItemBytes& bytes);

    bool HasItemData(ItemId id) const { return m_items.Contains(id); }
    // Null when the item is not held.
    const ItemBytes* GetItemData(ItemId id) const;
    // Fills every item of the set, or none when one is not held.
    bool CopyInto(ItemSet& items) const;
    // Stores only what the catalogue accepts.
    bool SetItemData(ItemId id, ItemBytes bytes);
    // Stores every item of the other image.
    void Merge(const CDataItemMap& other);

    void RemoveItem(ItemId id) { m_items.Remove(id); }

    std::size_t GetCount() const { return m_items.Ids().size(); }
    const ItemSet& Items() const { return m_items; }

    bool operator==(const CDataItemMap&) const = default;

private:
    ItemSet m_items;
};

} // namespace qvhr
