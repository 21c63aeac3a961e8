#include "tools/wizard/CDlgQuickSetup2.h"

#include "data/ExtensionNumbers.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Wizard.h"

namespace qvhr {

namespace {

enum ControlId { ChangeCheck = 1013, OperatorCombo = 1015, AccessDigitCombo = 1017, PlanCombo = 1019 };
constexpr std::uint16_t PlanFilePlace = 0x3F01;
constexpr ModelCode ModelWithOnePlan = 1;

Choices Operators()
{
    return Choices{{0, text::WizardNoOperator}} + Choices::Numbered(text::WizardOperatorJack, 1, ShownExtensions, 1);
}

Choices AccessDigits(ModelCode model)
{
    if (model == 13)
        return {{0, text::WizardAccessDigitClearOfModel13}, {1, text::WizardAccessDigitSetOfModel13}};
    return {{0, text::WizardAccessDigitClear}, {1, text::WizardAccessDigitSet}};
}

} // namespace

CDlgQuickSetup2::CDlgQuickSetup2(Console& console, QuickSetupRecord& record)
    : QuickSetupPage(console, record,
                     {.step = 2,
                      .helpId = 4211,
                      .heading = text::Step2Heading,
                      .back = text::Step2Back,
                      .next = {text::Step2Next},
                      .cancel = text::Step2Cancel,
                      .help = text::Step2Help}),
      m_chosen(SettingsIn(record.items))
{
    if (console.GetModel() == ModelWithOnePlan)
        m_chosen.accessDigit = m_chosen.plan = 1;

    FormSection& form = GetForm().Body();
    const auto changing = [this](const ItemSet&) { return GetPageResult2(); };
    form.Check({.control = ChangeCheck, .label = text::ChangePlan}, Flag(Bind(m_change)));
    form.Combo({.control = OperatorCombo, .label = text::WizardOperator},
               Choice(Bind(m_chosen.operatorJack), Operators()))
        .EnabledIf(changing);
    form.Combo({.control = AccessDigitCombo, .label = text::WizardAccessDigit},
               Choice(Bind(m_chosen.accessDigit), AccessDigits(console.GetModel())))
        .EnabledIf(changing)
        .HiddenFor({ModelWithOnePlan});
    form.Combo({.control = PlanCombo, .label = text::WizardPlan},
               Choice(Bind(m_chosen.plan), Choices(text::WizardPlanEntries, 1)))
        .EnabledIf(changing)
        .HiddenFor({ModelWithOnePlan});
    form.Caption(Label([this](const TextTable& texts) {
            const NumberRange numbers = NumbersOfPlan(m_plans, m_chosen.plan);
            return texts.Format(text::PlanNumbersNote, numbers.first, numbers.last);
        }))
        .EnabledIf(changing)
        .HiddenFor({ModelWithOnePlan});
}

CDlgQuickSetup2::Settings CDlgQuickSetup2::SettingsIn(const ItemSet& items)
{
    return {items.Number(PlaceOf(item::Operator)), items.Number(PlaceOf(item::CoAccessDigit)),
            items.Number(NumberingPlanPlace())};
}

void CDlgQuickSetup2::Prepare()
{
    LoadPlans(m_plans, PlanFilePlace);
}

void CDlgQuickSetup2::Store()
{
    const Settings settings = GetPageResult2() ? m_chosen : SettingsIn(m_record.defaults);
    ItemSet& items = m_record.items;
    items.SetNumber(PlaceOf(item::Operator), settings.operatorJack);
    items.SetNumber(PlaceOf(item::CoAccessDigit), settings.accessDigit);
    items.SetNumber(NumberingPlanPlace(), settings.plan);
    NumberInTurn(items, NumbersOfPlan(m_plans, settings.plan).first);
}

} // namespace qvhr
