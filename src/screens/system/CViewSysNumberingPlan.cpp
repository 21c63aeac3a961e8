#include "screens/system/CViewSysNumberingPlan.h"

#include "data/DataResult.h"
#include "data/ExtensionNumbers.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/choices/SystemChoices.h"
#include "framework/screen/DialRule.h"
#include "screens/system/ExtensionNumbering.h"
#include "texts/Common.h"
#include "texts/System.h"

namespace qvhr {

namespace {

enum ControlId { JackGrid = 100, SecondPlanGrid = 101, PlanCombo = 1063, AccessDigitCombo = 1078 };
enum HintKey { NumberHint = 102, NameHint = 103, SecondNameHint = 104, SecondPlanHint = 105 };

constexpr int FirstSecondPlanNumber = 50;
constexpr int NoNumber = -1;

bool UsesSecondPlan(const ItemSet& record)
{
    return PlanNumberOf(record) != 1;
}

// Model 1 has the first plan only, and nothing to choose about it.
bool HasChoiceOfPlan(const Console& console)
{
    return console.GetModel() != 1;
}

void BuildSecondPlan(FormSection& section)
{
    section.EnabledIf(UsesSecondPlan);
    section.Caption(text::SecondNumberingPlan, 1080);
    section.Grid({.control = SecondPlanGrid, .rows = RecordCount(item::SecondNumberingPlan), .hint = SecondPlanHint})
        .Labels({.width = 60}, [](int row) { return QString::number(FirstSecondPlanNumber + row); })
        .Column({.width = 130, .alignment = Qt::AlignLeft},
                [](int row) { return Text(PlaceOf(item::SecondNumberingPlan, row), CharMask::DialString); });
}

} // namespace

CViewSysNumberingPlan::CViewSysNumberingPlan(Console& console)
    : CViewFormBase(console, ScreenNumber::SysNumberingPlan,
                    {.items = {item::ExtensionNumbers, item::ExtensionNames, item::SecondExtensionNames,
                               item::CoAccessDigit, item::SecondNumberingPlan},
                     .steps = {.read = 0x9909, .write = 0x9910},
                     .checks = Checks::OnCancel,
                     .pasteRefused = MessageCode{0x01209908}})
{}

DataResult CViewSysNumberingPlan::LoadScreenData(ItemSet& items, bool showErrors)
{
    const PlanFileResult plans = LoadNumberingPlans(m_console.GetModel());
    if (const auto* error = std::get_if<PlanFileError>(&plans)) {
        const FileResult opened = *error == PlanFileError::NotOpened ? FileResult::NotOpen : FileResult::Ok;
        ShowError(m_console, text::GeneralError, MessageCode::FromFileResult(opened, 0x9901));
        return DataResult::Refused;
    }
    m_plans = std::get<NumberingPlans>(plans);
    return CViewFormBase::LoadScreenData(items, showErrors);
}

void CViewSysNumberingPlan::Build(FormSection& form)
{
    const bool hidden = !HasChoiceOfPlan(m_console);
    auto& columns = form.Row();

    auto& numbers = columns.Column();
    auto& plan = numbers.Row(text::NumberingPlan);
    plan.Combo({.control = PlanCombo, .hint = NumberHint}, PlanField());
    plan.HiddenIf(hidden);
    BuildRanges(numbers);
    BuildJacks(numbers);

    auto& secondPlan = columns.Column();
    BuildSecondPlan(secondPlan);
    secondPlan.HiddenIf(hidden);

    auto& accessDigit = form.Row(text::CoAccessDigit);
    accessDigit.Combo({.control = AccessDigitCombo, .hint = AccessDigitCombo},
                      Choice(item::CoAccessDigit, choices::CoAccessDigit(m_console.GetModel())).ShownOrElse(0));
    accessDigit.HiddenIf(hidden);
}

// The working record keeps the other jacks' numbers as they were read, so an undone change leaves no trace.
void CViewSysNumberingPlan::Gather(ItemSet& outgoing) const
{
    RenumberOtherJacks(outgoing, Snapshot(), PlanIn(outgoing));
    NormaliseDials(outgoing, DialsToCheck(outgoing));
}

std::optional<Objection> CViewSysNumberingPlan::Check(const ItemSet& outgoing) const
{
    return CheckDials(
        outgoing, DialsToCheck(outgoing),
        {.badStart = {0x01209906, 0x01209902, 0x01209904}, .openBracket = {0x01209907, 0x01209903, 0x01209905}});
}

std::vector<ChangeNotice> CViewSysNumberingPlan::Announce(const ItemSet& before, const ItemSet& after) const
{
    const auto differs = [&](ItemId id) { return before.Bytes(id) != after.Bytes(id); };
    std::vector<ChangeNotice> notices;
    if (differs(item::ExtensionNumbers) || differs(item::ExtensionNames))
        notices.emplace_back(item::ExtensionNumbers);
    if (differs(item::CoAccessDigit))
        notices.emplace_back(item::CoAccessDigit);
    return notices;
}

// The plan shares its hint with the numbers and comes before them.
void CViewSysNumberingPlan::ShowItem(int key)
{
    if (key == NumberHint)
        GetForm().FocusControl(JackGrid);
    else if (!GetForm().FocusItem(key))
        GetForm().FocusFirst();
}

Field CViewSysNumberingPlan::PlanField()
{
    const Place place = NumberingPlanPlace();
    return Choice(Value(PlanNumberOf, Value(place).set, place), choices::NumberingPlan())
        .Confirm([this](int) {
            return Confirm(m_console.GetText(text::PlanChangeWarning) + m_console.GetText(text::PlanChangeQuestion));
        })
        .OnEdit([this](ItemSet& record) {
            GiveDefaultNumbers(record, PlanIn(record));
            m_planChosen = true;
        });
}

Field CViewSysNumberingPlan::NumberField(int jack) const
{
    const Value number([jack](const ItemSet& record) { return NumberOfJack(record, jack).value_or(NoNumber); },
                       [jack](ItemSet& record, int value) { SetExtensionNumber(record, jack, value); },
                       PlaceOf(item::ExtensionNumbers, jack));
    return Choice(number, [this, jack](const ItemSet& record) {
        const NumberingPlan& plan = PlanIn(record);
        const auto onOffer = m_planChosen ? NumbersOnOfferInNewPlan(plan) : NumbersOnOffer(plan, Snapshot());
        Choices choices;
        for (const int offered : NumbersForJack(record, jack, onOffer))
            choices.Add(offered, QString::number(offered));
        return choices;
    });
}

void CViewSysNumberingPlan::BuildJacks(FormSection& section)
{
    FormGrid& grid = section.Grid({.control = JackGrid, .rows = EditedJacks, .layoutKey = JackGrid});
    grid.Labels({.heading = text::PlanJackHeading, .width = 63},
                [](int jack) { return Label(text::JackNumber, jack + 1); })
        .Column({.heading = text::PlanNumberHeading, .width = 80, .hint = NumberHint},
                [this](int jack) { return NumberField(jack); })
        .Column({.heading = text::PlanNameHeading, .width = 130, .hint = NameHint, .alignment = Qt::AlignLeft},
                [](int jack) { return Text(PlaceOf(item::ExtensionNames, jack)); });
    if (m_console.Variant().IsModel({2, 23})) {
        grid.Column(
            {.heading = text::PlanSecondNameHeading, .width = 129, .hint = SecondNameHint, .alignment = Qt::AlignLeft},
            [](int jack) { return Text(PlaceOf(item::SecondExtensionNames, jack)); });
    }
}

void CViewSysNumberingPlan::BuildRanges(FormSection& section) const
{
    auto& group = section.Group(text::PlanRanges);
    group.HiddenIf(!HasChoiceOfPlan(m_console));
    auto& columns = group.Row();
    const auto range = [](FormatId<'d', 'd'> format, NumberRange numbers) {
        return Label(format, numbers.first, numbers.last);
    };

    auto& available = columns.Column();
    available.Caption(text::AvailableNumbers, 1071);
    available.Caption(range(text::AvailableInPlan1, m_plans[0].available), 1070);
    available.Caption(range(text::AvailableInPlan2, m_plans[1].available), 1069);
    available.Caption(range(text::AvailableInPlan3, m_plans[2].available), 1072);

    auto& defaults = columns.Column();
    defaults.Caption(text::DefaultNumbers, 1079);
    defaults.Caption(range(text::DefaultsInPlan1, m_plans[0].defaults), 1073);
    defaults.Caption(range(text::DefaultsInPlan2, m_plans[1].defaults), 1074);
    defaults.Caption(range(text::DefaultsInPlan3, m_plans[2].defaults), 1075);
}

const NumberingPlan& CViewSysNumberingPlan::PlanIn(const ItemSet& record) const
{
    return m_plans.at(PlanNumberOf(record) - 1);
}

// A stored entry that the user cannot reach to mend must not block every write.
std::vector<Place> CViewSysNumberingPlan::DialsToCheck(const ItemSet& record) const
{
    std::vector<Place> dials = DialsOf(item::SecondNumberingPlan);
    if (!HasChoiceOfPlan(m_console) || !UsesSecondPlan(record))
        std::erase_if(dials, [&](const Place& dial) { return record.Text(dial) == Snapshot().Text(dial); });
    return dials;
}

} // namespace qvhr
