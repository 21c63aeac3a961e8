// An ordered list of items with their bytes: the working record of a screen, the wizard or a printout.
#pragma once

#include "data/Place.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvhr {

using ItemBytes = std::vector<std::uint8_t>;

// Asking for an item that the set lacks, or for a place outside its item, throws std::out_of_range.
class ItemSet
{
public:
    ItemSet() = default;
    ItemSet(std::initializer_list<ItemId> ids);
    explicit ItemSet(std::span<const ItemId> ids);

    // Appends the item filled with zeros, at the item table's size or the given one. One already there is left alone.
    void Add(ItemId id);
    void Add(ItemId id, std::size_t size);
    void Remove(ItemId id);

    bool Contains(ItemId id) const;
    bool IsEmpty() const { return m_ids.empty(); }
    const std::vector<ItemId>& Ids() const { return m_ids; }

    const ItemBytes& Bytes(ItemId id) const;
    // Replaces the item's bytes, or appends the item.
    void SetBytes(ItemId id, ItemBytes bytes);

    // For a word or a single byte.
    int Number(const Place& place) const;
    void SetNumber(const Place& place, int value);

    // Texts are bytes in the model's code page. A longer text is cut to the width; a full field has no terminator.
    std::string Text(const Place& place) const;
    void SetText(const Place& place, std::string_view text);
    // Does nothing when the text is there already: what lies behind its end must not make it look changed.
    void ChangeText(const Place& place, std::string_view text);

    bool operator==(const ItemSet&) const = default;

private:
    std::size_t IndexOf(ItemId id) const;

    std::vector<ItemId> m_ids;
    std::vector<ItemBytes> m_bytes;
};

} // namespace qvhr
