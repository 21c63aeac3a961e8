#include "screens/feature/CViewCIDMain.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/screen/RowFields.h"
#include "texts/CallerId.h"

namespace qvhr {

namespace {

constexpr int AreaCodeCount = 5;
// The digits to add can be jumped to, but they share their hint with the digits to remove.
constexpr int AddedNumberKey = 113;

// The two modification grids stand one above the other, column under column.
constexpr int NumberWidth = 44;
constexpr int AreaCodeWidth = 140;
constexpr int RemovedWidth = 118;
constexpr int AddedWidth = 147;

void BuildLines(FormSection& group, PbxVariant pbx)
{
    auto& grid = group.Grid({.control = 100, .rows = ShownCoLines, .layoutKey = 100});
    grid.Labels({.heading = text::CidCoHeading, .width = NumberWidth}, RowNumber);
    grid.Column({.heading = text::CidDetectionHeading, .width = AreaCodeWidth, .hint = 101},
                FlagPerRecord(item::CallerIdDetection));
    if (pbx.model == 1) {
        grid.Column({.heading = text::CidWaitingHeading, .width = RemovedWidth, .hint = 103},
                    FlagPerRecord(item::CallerIdWaiting));
    } else if (pbx.model != 14) {
        grid.Column({.heading = text::CidTypeHeading, .width = RemovedWidth, .hint = 102},
                    ChoicePerRecord(item::CallerIdType, text::CidTypeEntries));
    }
}

void AddModificationColumns(FormGrid& grid, ItemId modification, int hint, PbxVariant pbx)
{
    const int usuallyRemoved = pbx.IsModel({1, 12}) ? 3 : 0;
    grid.Column({.heading = text::CidRemovedHeading, .width = RemovedWidth, .hint = hint}, [&](int entry) {
        return Choice(PlaceOf(modification, entry, field::RemovedDigits), text::CidRemovedEntries)
            .OrElse(usuallyRemoved);
    });
    grid.Column({.heading = text::CidAddedHeading, .width = AddedWidth, .hint = hint},
                [&](int entry) { return Text(PlaceOf(modification, entry, field::AddedNumber), CharMask::DialKeys); });
}

void BuildModification(FormSection& group, PbxVariant pbx)
{
    auto& byArea = group.Grid({.control = 101, .rows = AreaCodeCount, .layoutKey = 101});
    byArea.Labels({.heading = text::CidEntryHeading, .width = NumberWidth}, RowNumber);
    byArea.Column({.heading = text::CidAreaCodeHeading, .width = AreaCodeWidth, .hint = 104},
                  [](int entry) { return Text(PlaceOf(item::CallerIdAreaCodes, entry), CharMask::Digits); });
    byArea.Over(2, text::CidAreaCallsHeading);
    AddModificationColumns(byArea, item::CallerIdModification, 112, pbx);

    auto& local = group.Grid({.control = 103, .rows = 1, .layoutKey = 103, .copy = RowCopy::Off});
    local.Labels({.width = NumberWidth + AreaCodeWidth}, [](int) { return Label(text::CidLocalCalls); });
    AddModificationColumns(local, item::CallerIdOtherModification, 114, pbx);
}

void BuildSystemSettings(FormSection& group, PbxVariant pbx)
{
    auto& grid = group.Grid({.control = 102, .copy = RowCopy::Off});
    grid.Labels({.width = NumberWidth + AreaCodeWidth + RemovedWidth, .alignment = Qt::AlignLeft});
    grid.Column({.width = AddedWidth});
    const auto add = [&grid](TextId label, int hint, const Field& field) {
        grid.Row({label, hint}, [&field](int) { return field; });
    };
    add(text::CidSmdrFormat, 107, Choice(item::CallerIdSmdrFormat, text::CidSmdrFormatEntries));
    add(text::CidSmdrIncoming, 108, Flag(item::CallerIdSmdrIncoming).Normalised());
    if (pbx.model == 1) {
        add(text::CidWaitingTime, 109, Choice(item::CallerIdWaitingTime, text::CidWaitingTimeEntries));
        add(text::CidCas, 110, Choice(item::CallerIdCas, text::CidCasEntries));
        add(text::CidChecksum, 111, Flag(item::CallerIdChecksum).Normalised());
    } else if (pbx.model != 14) {
        add(text::CidAddition, 116, Flag(item::CallerIdAddition).Normalised());
    }
}

} // namespace

CViewCIDMain::CViewCIDMain(Console& console)
    : CViewFormBase(console, ScreenNumber::CIDMain,
                    {.items = {item::CallerIdDetection, item::CallerIdType, item::CallerIdWaiting,
                               item::CallerIdAreaCodes, item::CallerIdModification, item::CallerIdOtherModification,
                               item::CallerIdSmdrFormat, item::CallerIdSmdrIncoming, item::CallerIdWaitingTime,
                               item::CallerIdCas, item::CallerIdChecksum, item::CallerIdAddition},
                     .steps = {.read = 0x7F02, .write = 0x7F03},
                     .pasteRefused = MessageCode{0x01217F01}})
{}

void CViewCIDMain::Build(FormSection& form)
{
    const PbxVariant pbx = m_console.Variant();
    BuildLines(form.Group(text::CidLineSettings), pbx);
    BuildModification(form.Group(text::CidModification), pbx);
    BuildSystemSettings(form.Group(text::CidSystemSettings), pbx);
}

void CViewCIDMain::ShowItem(int key)
{
    if (key == AddedNumberKey)
        GetForm().FocusPlace(PlaceOf(item::CallerIdModification, 0, field::AddedNumber));
    else
        CViewFormBase::ShowItem(key);
}

} // namespace qvhr
