#include "framework/choices/SystemChoices.h"

#include "framework/PbxVariant.h"
#include "texts/System.h"

namespace qvhr::choices {

Choices DialingStartTime(ModelCode model)
{
    Choices times = text::DialingStartEntries;
    times.Add(text::DialingStartEntries.count, model == 8 ? text::DialingStartLastOfModel8 : text::DialingStartLast);
    return times;
}

Choices Operator(int jacks)
{
    return Choices{{0, text::NoOperator}} + Choices::Numbered(text::OperatorJack, 1, jacks, 1);
}

Choices MusicOnHold(ModelCode model)
{
    const Choices sources = text::MusicOnHoldEntries;
    if (model == 1)
        return sources.Only({1, 2});
    return model == 5 ? sources.Only({0, 1}) : sources;
}

Choices AptPort()
{
    return Choices{{0, text::NoAptPort}} + Choices(text::AptPortEntries, 1);
}

Choices NumberingPlan()
{
    return Choices(text::NumberingPlanEntries, 1);
}

Choices CoAccessDigit(ModelCode model)
{
    if (model == 13)
        return {{0, text::CoAccessDigitClearOfModel13}, {1, text::CoAccessDigitSetOfModel13}};
    return {{0, text::CoAccessDigitClear}, {1, text::CoAccessDigitSet}};
}

Choices CurrentTimeService()
{
    return Choices(text::ServiceEntries, 1);
}

Choices SmdrBaudRate()
{
    constexpr int LowestOffered = 4;
    return Choices(text::SmdrBaudRateEntries, LowestOffered);
}

Choices SmdrLanguage()
{
    return {{0, text::SmdrLanguage0},   {2, text::SmdrLanguage2},   {3, text::SmdrLanguage3},
            {4, text::SmdrLanguage4},   {5, text::SmdrLanguage5},   {6, text::SmdrLanguage6},
            {7, text::SmdrLanguage7},   {8, text::SmdrLanguage8},   {9, text::SmdrLanguage9},
            {10, text::SmdrLanguage10}, {11, text::SmdrLanguage11}, {12, text::SmdrLanguage12}};
}

Choices SmdrLanguage(ModelCode model)
{
    const PbxVariant pbx{.model = model};
    if (pbx.IsModel({1, 15, 19, 20}))
        return SmdrLanguage().Only({0, 8});
    if (model == 3)
        return SmdrLanguage().Only({0, 2});
    if (pbx.IsModel({8, 9, 10, 11, 12, 16, 21}))
        return SmdrLanguage().Only({0, 2, 4, 5, 6, 7, 8, 9, 11});
    return SmdrLanguage().Only({0});
}

} // namespace qvhr::choices
