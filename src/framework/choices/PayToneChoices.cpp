#include "framework/choices/PayToneChoices.h"

#include "texts/PayTone.h"

namespace qvhr::choices {

Choices PayToneSmdrCharge()
{
    return {{1, text::PayToneWithCharge}, {0, text::PayToneWithoutCharge}};
}

Choices BudgetLimitAction()
{
    return {{1, text::BudgetTerminateCall}, {0, text::BudgetFromNextTime}};
}

} // namespace qvhr::choices
