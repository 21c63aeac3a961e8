#include "screens/feature/CViewPayTone.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/choices/PayToneChoices.h"
#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"
#include "texts/Common.h"
#include "texts/Extension.h"
#include "texts/PayTone.h"

namespace qvhr {

namespace {

constexpr int ExtensionsPerGrid = 12;
constexpr int AmountDigits = 7; // The eighth character is for the decimal point.

Field Switch(const Value& value)
{
    return Flag(value).AnyNonZero().Normalised();
}

int ChargeLength(const ItemSet& record)
{
    const bool hasPoint = record.Text(PlaceOf(item::PayToneCharge)).find_first_of(".,") != std::string::npos;
    return hasPoint ? AmountDigits + 1 : AmountDigits;
}

void BuildLines(FormSection& section)
{
    section.Grid({.control = 102, .rows = RecordCount(item::PayToneDetection), .layoutKey = 102})
        .Labels({.heading = text::PayToneCoHeading, .width = 45}, RowNumber)
        .Column({.heading = text::PayToneDetection, .width = 145, .hint = 101, .pasteGroup = 1},
                [](int line) { return Switch(PlaceOf(item::PayToneDetection, line)); })
        .Column({.heading = text::PayToneFlash, .width = 145, .hint = 102, .pasteGroup = 1},
                [](int line) { return Switch(PlaceOf(item::PayToneFlash, line)); });
    section.Edit({.control = 1086, .hint = 103, .label = text::PayToneCurrency}, Text(PlaceOf(item::PayToneCurrency)));
    section.Edit({.control = 1087, .hint = 104, .label = text::PayToneCharge},
                 Text(PlaceOf(item::PayToneCharge), CharMask::Digits | CharMask::Decimal).MaxLength(ChargeLength));
}

void BuildPrinting(FormSection& section)
{
    const Field charge = Choice(item::PayToneSmdrCharge, choices::PayToneSmdrCharge()).OrElse(1);
    auto& first = section.Group(text::PayToneSmdrFormat1);
    first.Radio({.control = 1082, .hint = 105}, charge, 1);
    first.Radio({.control = 1083, .hint = 105}, charge, 0);

    const Field zeros = Choice(item::PayToneSmdrZeros, text::PayToneZerosEntries).OrElse(1);
    auto& second = section.Group(text::PayToneSmdrFormat2);
    second.Radio({.control = 1084, .hint = 106}, zeros, 0);
    second.Radio({.control = 1085, .hint = 106}, zeros, 1);

    section.Check({.control = 1088, .hint = 107, .label = text::PayToneSecretPrinting},
                  Switch(item::PayToneSecretPrinting));
    section.Check({.control = 1089, .hint = 108, .label = text::PayToneCallLogNextPage}, Switch(item::SmdrCallLog));
    section.Check({.control = 1275, .hint = 109, .label = text::PayToneHotelMode}, Switch(item::SmdrHotelMode));
}

Field BudgetAmount(int extension)
{
    return Text(PlaceOf(item::BudgetAmounts, extension), CharMask::Digits)
        .EnabledIf(
            [extension](const ItemSet& record) { return record.Number(PlaceOf(item::BudgetLimited, extension)) != 0; })
        .ShadedWhenGreyed();
}

void BuildBudgetGrid(FormSection& section, const Form& form, int control, int first)
{
    FormGrid& grid =
        section.Grid({.control = control, .rows = ExtensionsPerGrid, .layoutKey = control, .copy = RowCopy::Shared});
    AddExtensionColumns(grid, form, {text::BudgetJackHeading, text::BudgetExtensionHeading, text::ExtGroupNamed}, first)
        .Column({.heading = text::BudgetOnHeading, .width = 30, .hint = 202, .tiedToNext = true},
                [first](int row) { return Switch(PlaceOf(item::BudgetLimited, first + row)); })
        .Column({.heading = text::BudgetAmountHeading, .width = 100, .hint = 203},
                [first](int row) { return BudgetAmount(first + row); })
        .Over(2, text::BudgetLimitHeading);
}

void BuildBudgets(FormSection& page, const Form& form)
{
    const Field action = Choice(item::BudgetLimitAction, choices::BudgetLimitAction()).OrElse(1);
    auto& selection = page.Group(text::BudgetLimitSelection);
    selection.Radio({.control = 1096, .hint = 201}, action, 1);
    selection.Radio({.control = 1097, .hint = 201}, action, 0);

    auto& grids = page.Row();
    BuildBudgetGrid(grids, form, 103, 0);
    BuildBudgetGrid(grids, form, 104, ExtensionsPerGrid);
}

} // namespace

CViewPayTone::CViewPayTone(Console& console)
    : CViewFormBase(
          console, ScreenNumber::PayTone,
          {.items = {item::PayToneDetection, item::PayToneFlash, item::PayToneCurrency, item::PayToneCharge,
                     item::PayToneSmdrCharge, item::PayToneSmdrZeros, item::PayToneSecretPrinting, item::SmdrCallLog,
                     item::SmdrHotelMode, item::BudgetLimitAction, item::BudgetLimited, item::BudgetAmounts},
           .readOnly = ExtensionNameItems(),
           .follows = {FollowExtensionNames(), FollowExtensionNames(item::ExtensionNames)},
           .checks = Checks::OnQuery})
{}

void CViewPayTone::Build(FormSection& form)
{
    FormTabs& tabs = form.Tabs(1206);
    auto& columns = tabs.Page(text::PayTonePage).Row();
    BuildLines(columns.Column());
    BuildPrinting(columns.Column());
    BuildBudgets(tabs.Page(text::BudgetPage), GetForm());
}

// The charge is typed with the locale's decimal mark; to the PBX a comma would begin another value.
void CViewPayTone::Gather(ItemSet& outgoing) const
{
    const Place place = PlaceOf(item::PayToneCharge);
    std::string charge = outgoing.Text(place);
    std::ranges::replace(charge, ',', '.');
    outgoing.ChangeText(place, charge);
}

std::optional<Objection> CViewPayTone::Check(const ItemSet& outgoing) const
{
    for (int extension = 0; extension < ShownExtensions; ++extension) {
        const Place place = PlaceOf(item::BudgetAmounts, extension);
        const std::string amount = outgoing.Text(place);
        if (std::ssize(amount) > AmountDigits && amount.find('.') == std::string::npos)
            return Objection{
                m_console.GetText(text::TooFewDigits) + '\n' + m_console.GetText(text::BudgetAmountTooLong), 0, place};
    }
    return std::nullopt;
}

} // namespace qvhr
