#include "framework/choices/DisaChoices.h"

#include "texts/Common.h"
#include "texts/Disa.h"

namespace qvhr::choices {

Choices AttendantWaitTime()
{
    return Choices::Numbered(text::PlainNumber, 1, 5, 0);
}

Choices DisaBusyDestination()
{
    return Choices::Numbered(text::DisaBusyDestination, 1, 8, 1);
}

} // namespace qvhr::choices
