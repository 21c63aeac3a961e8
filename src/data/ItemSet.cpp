#include "data/ItemSet.h"

#include "data/ItemTable.h"
#include "data/PlaceAccess.h"

#include <algorithm>

namespace qvhr {

ItemSet::ItemSet(std::initializer_list<ItemId> ids) : ItemSet(std::span(ids.begin(), ids.size())) {}

ItemSet::ItemSet(std::span<const ItemId> ids)
{
    for (const ItemId id : ids)
        Add(id);
}

void ItemSet::Add(ItemId id)
{
    // An unknown id gets no bytes; it is the data manager that reports it.
    const ItemSpec* spec = FindItem(id);
    Add(id, spec ? spec->Size() : 0);
}

void ItemSet::Add(ItemId id, std::size_t size)
{
    if (!Contains(id))
        SetBytes(id, ItemBytes(size));
}

void ItemSet::Remove(ItemId id)
{
    if (!Contains(id))
        return;
    const std::size_t index = IndexOf(id);
    m_ids.erase(m_ids.begin() + index);
    m_bytes.erase(m_bytes.begin() + index);
}

bool ItemSet::Contains(ItemId id) const
{
    return IndexOf(id) < m_ids.size();
}

const ItemBytes& ItemSet::Bytes(ItemId id) const
{
    return m_bytes.at(IndexOf(id));
}

void ItemSet::SetBytes(ItemId id, ItemBytes bytes)
{
    const std::size_t index = IndexOf(id);
    if (index < m_ids.size()) {
        m_bytes[index] = std::move(bytes);
        return;
    }
    m_ids.push_back(id);
    m_bytes.push_back(std::move(bytes));
}

int ItemSet::Number(const Place& place) const
{
    return LoadNumber(Bytes(place.item), place);
}

void ItemSet::SetNumber(const Place& place, int value)
{
    StoreNumber(m_bytes.at(IndexOf(place.item)), place, value);
}

std::string ItemSet::Text(const Place& place) const
{
    return LoadText(Bytes(place.item), place);
}

void ItemSet::SetText(const Place& place, std::string_view text)
{
    StoreText(m_bytes.at(IndexOf(place.item)), place, text);
}

void ItemSet::ChangeText(const Place& place, std::string_view text)
{
    if (Text(place) != text)
        SetText(place, text);
}

std::size_t ItemSet::IndexOf(ItemId id) const
{
    return std::find(m_ids.begin(), m_ids.end(), id) - m_ids.begin();
}

} // namespace qvhr
