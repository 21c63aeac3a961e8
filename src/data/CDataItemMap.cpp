#include "data/CDataItemMap.h"

#include "data/ItemTable.h"

namespace qvhr {

std::size_t CDataItemMap::GetItemSize(ItemId id)
{
    const ItemSpec* spec = FindItem(id);
    return spec && spec->IsCatalogued() ? spec->Size() : 0;
}

const ItemBytes* CDataItemMap::GetItemData(ItemId id) const
{
    return HasItemData(id) ? &m_items.Bytes(id) : nullptr;
}

bool CDataItemMap::SetItemData(ItemId id, ItemBytes bytes)
{
    if (bytes.empty() || bytes.size() != GetItemSize(id))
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
