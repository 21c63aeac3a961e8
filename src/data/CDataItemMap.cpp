#include "data/CDataItemMap.h"

#include "data/ItemTable.h"

#include <algorithm>

namespace qvhr {

std::size_t CDataItemMap::GetItemSize(ItemId id)
{
    const ItemSpec* spec = FindItem(id);
    return spec && spec->IsCatalogued() ? spec->Size() : 0;
}

bool CDataItemMap::Accepts(ItemId id, const ItemBytes& bytes)
{
    return !bytes.empty() && bytes.size() == GetItemSize(id);
}

bool CDataItemMap::CopyInto(ItemSet& items) const
{
    if (!std::all_of(items.Ids().begin(), items.Ids().end(), [this](ItemId id) { return HasItemData(id); }))
        return false;
    for (const ItemId id : items.Ids())
        items.SetBytes(id, m_items.Bytes(id));
    return true;
}

const ItemBytes* CDataItemMap::GetItemData(ItemId id) const
{
    return HasItemData(id) ? &m_items.Bytes(id) : nullptr;
}

bool CDataItemMap::SetItemData(ItemId id, ItemBytes bytes)
{
    if (!Accepts(id, bytes))
        return false;
    m_items.SetBytes(id, std::move(bytes));
    return true;
}

void CDataItemMap::Merge(const CDataItemMap& other)
{
    for (const ItemId id : other.m_items.Ids())
        m_items.SetBytes(id, other.m_items.Bytes(id));
}

} // namespace qvhr
