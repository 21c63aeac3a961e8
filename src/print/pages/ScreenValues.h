// The programming of one screen, as its pages show it.
#pragma once

#include "base/ConsoleTypes.h"
#include "base/TextTable.h"
#include "data/ItemSet.h"
#include "data/Items.h"

#include <QStringList>

#include <array>

namespace qvhr {

// A place that the items lack, and so an extension that does not exist, throws std::out_of_range.
struct ScreenValues {
    using SmsLists = std::array<QStringList, SmsLocations>;

    const TextTable& texts;
    ModelCode model;
    ItemSet items;

    // What is worked out from the items before the pages are printed.
    QStringList attendantLines;
    SmsLists smsCoLines;
    SmsLists smsExtensions;

    int Number(const Place& place) const { return items.Number(place); }
    // A secret that is set gives a mask, which does not even tell its length.
    QString Text(const Place& place) const;

    // Extensions count from 0.
    QString ExtensionName(int extension) const;
    int ExtensionNumber(int extension) const;
    // "Office(101)", or the number alone.
    QString FormatExtension(int extension) const;
    // The same with the jack in front.
    QString FormatExtensionJack(int extension) const;
    QString FormatExtensionJack(int extension, FormatId<'d', 's', 'd'> named, FormatId<'d', 'd'> unnamed) const;
};

// `count` items whose ids follow each other.
std::vector<ItemId> ItemRun(ItemId first, int count);

// The programming counts jacks from 1.
constexpr int ExtensionOfJack(int jack)
{
    return jack > 0 ? jack - 1 : -1;
}

} // namespace qvhr
