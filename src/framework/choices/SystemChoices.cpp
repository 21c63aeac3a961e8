#include "framework/choices/SystemChoices.h"

#include "texts/System.h"

namespace qvhr::choices {

Choices DialingStartTime(ModelCode model)
{
    Choices times = text::DialingStartEntries;
    times.Add(text::DialingStartEntries.count, model == 8 ? text::DialingStartLastOfModel8 : text::DialingStartLast);
    return times;
}

} // namespace qvhr::choices
