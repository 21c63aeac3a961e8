#include "tools/wizard/CDlgQuickSetup3.h"

#include "data/ExtensionNumbers.h"
#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Common.h"
#include "texts/Wizard.h"

namespace qvhr {

namespace {

enum ControlId { ExtensionGrid = 100, ChangeCheck = 1021 };
constexpr std::uint16_t PlanFilePlace = 0x4001;

} // namespace

CDlgQuickSetup3::CDlgQuickSetup3(Console& console, QuickSetupRecord& record)
    : QuickSetupPage(console, record,
                     {.step = 3,
                      .helpId = 4212,
                      .heading = text::Step3Heading,
                      .back = text::Step3Back,
                      .next = {text::Step3Next},
                      .cancel = text::Step3Cancel,
                      .help = text::Step3Help})
{
    FormSection& form = GetForm().Body();
    form.Check({.control = ChangeCheck, .label = text::ChangeExtensions}, Flag(Bind(m_change)));
    form.Grid({.control = ExtensionGrid, .rows = ShownExtensions, .copy = RowCopy::Off})
        .Labels({.heading = text::WizardJackHeading, .width = 40},
                [](int extension) { return Label(text::JackNumber, extension + 1); })
        .Column({.heading = text::WizardNumberHeading, .width = 65},
                [this](int extension) { return NumberField(extension); })
        .Column({.heading = text::WizardNameHeading, .width = 190, .alignment = Qt::AlignLeft},
                [](int extension) { return Text(PlaceOf(item::ExtensionNames, extension)); })
        .EnabledIf([this](const ItemSet&) { return GetPageResult3(); });
}

void CDlgQuickSetup3::Prepare()
{
    NumberingPlans plans;
    if (!LoadPlans(plans, PlanFilePlace))
        return;
    m_planNumbers = NumbersOfPlan(plans, m_record.items.Number(NumberingPlanPlace()));
    m_free = FreeNumbers(m_planNumbers, m_record.items);
}

void CDlgQuickSetup3::Store()
{
    if (GetPageResult3())
        return;
    NumberInTurn(m_record.items, m_planNumbers.first);
    for (int extension = 0; extension < ShownExtensions; ++extension)
        m_record.items.SetText(PlaceOf(item::ExtensionNames, extension), {});
}

Field CDlgQuickSetup3::NumberField(int extension)
{
    const Value number([extension](const ItemSet& items) { return ExtensionNumber(items, extension); },
                       [this, extension](ItemSet& items, int chosen) { m_free.Assign(items, extension, chosen); });
    const auto offered = [this, extension](const ItemSet& items) {
        std::vector<int> numbers = m_free.List();
        numbers.push_back(ExtensionNumber(items, extension));
        Choices choices;
        for (const int offer : numbers)
            choices.Add(offer, QString::number(offer));
        return choices;
    };
    return Choice(number, offered);
}

} // namespace qvhr
