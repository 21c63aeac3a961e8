#include "tools/hidden/HiddenRows.h"

#include "data/Items.h"
#include "texts/Maintenance.h"

namespace qvhr {

namespace {

using Kind = HiddenRow::Kind;

constexpr int WirelessJacks = 8;
constexpr int FewerWirelessJacks = 4;

HiddenRow OnOff(ItemId item, TextId name)
{
    return {.item = item, .name = name, .kind = Kind::OnOff};
}

HiddenRow UpTo(ItemId item, TextId name, int maximum)
{
    return {.item = item, .name = name, .kind = Kind::Number, .maximum = maximum};
}

HiddenRow OneOf(ItemId item, TextId name, Choices choices)
{
    return {.item = item, .name = name, .kind = Kind::Choice, .choices = std::move(choices)};
}

HiddenRow Character(ItemId item, TextId name, Choices entries)
{
    return {.item = item, .name = name, .kind = Kind::Character, .choices = std::move(entries)};
}

void AddBlock(HiddenRows& rows, HiddenRow row, FormatId<'d'> subLabel, int records, int present)
{
    for (; row.record < records; ++row.record) {
        if (row.record < present) {
            row.subLabel = Label(subLabel, row.record + 1);
        } else {
            row.subLabel = {};
            row.kind = Kind::Absent;
        }
        rows.push_back(row);
    }
}

HiddenRows FirstPage()
{
    return {
        OnOff(item::Hidden366, text::HiddenName366),
        OnOff(item::Hidden911, text::HiddenName911),
        OneOf(item::Hidden912, text::HiddenName912, text::Hidden912Entries),
        UpTo(item::Hidden950, text::HiddenName950, 255),
        UpTo(item::Hidden951, text::HiddenName951, 255),
        OneOf(item::Hidden953, text::HiddenName953, text::HiddenTenEntries),
        OneOf(item::Hidden954, text::HiddenName954, text::HiddenTenEntries),
        OneOf(item::Hidden955, text::HiddenName955, text::HiddenTenEntries),
        OnOff(item::Hidden956, text::HiddenName956),
        OneOf(item::Hidden957, text::HiddenName957, text::HiddenTenEntries),
        UpTo(item::Hidden958, text::HiddenName958, 255),
        UpTo(item::Hidden959, text::HiddenName959, 6000),
        OneOf(item::Hidden960, text::HiddenName960, text::Hidden960Entries),
        OneOf(item::Hidden961, text::HiddenName961, text::Hidden961Entries),
        OneOf(item::Hidden962, text::HiddenName962, text::Hidden962Entries),
        OneOf(item::Hidden964, text::HiddenName964, text::Hidden964Entries),
        OneOf(item::Hidden965, text::HiddenName965, text::Hidden965Entries),
        OnOff(item::Hidden969, text::HiddenName969),
        OnOff(item::Hidden970, text::HiddenName970),
        OnOff(item::Hidden971, text::HiddenName971),
        OneOf(item::Hidden972, text::HiddenName972, {{0, text::Hidden972Zero}, {1, text::Hidden972One}}),
        OneOf(item::Hidden973, text::HiddenName973, text::Hidden973Entries),
        OneOf(item::Hidden974, text::HiddenName974, text::Hidden974Entries),
        OnOff(item::Hidden975, text::HiddenName975),
        OnOff(item::Hidden976, text::HiddenName976),
        OneOf(item::Hidden977, text::HiddenName977, text::Hidden977Entries),
        Character(item::Hidden978, text::HiddenName978, text::Hidden978Entries),
        Character(item::Hidden979, text::HiddenName979, text::Hidden979Entries),
        OneOf(item::Hidden980, text::HiddenName980, text::Hidden980Entries),
        OneOf(item::Hidden981, text::HiddenName981,
              Choices(text::Hidden981LowEntries) + Choices(text::Hidden981HighEntries, 17)),
    };
}

HiddenRows SecondPage(const PbxVariant& variant)
{
    const bool fewerJacks = variant.model == 22 && variant.pbxType == PbxType::Larger;
    HiddenRows rows;
    AddBlock(rows, OneOf(item::WirelessPtPort, text::HiddenName617, text::Hidden617Entries), text::HiddenJack,
             WirelessJacks, fewerJacks ? FewerWirelessJacks : WirelessJacks);
    rows.push_back(OneOf(item::CallerIdWaitingTime, text::HiddenName908, text::Hidden908Entries));
    AddBlock(rows, OnOff(item::CallerIdWaiting, text::HiddenName913), text::HiddenCoLine, ShownCoLines, ShownCoLines);
    rows.push_back(OneOf(item::CallerIdCas, text::HiddenName914, text::Hidden914Entries));
    rows.push_back(OnOff(item::CallerIdChecksum, text::HiddenName915));
    return rows;
}

} // namespace

std::vector<HiddenRows> HiddenPages(const PbxVariant& variant)
{
    return {FirstPage(), SecondPage(variant)};
}

} // namespace qvhr
