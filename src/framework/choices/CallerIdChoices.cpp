#include "framework/choices/CallerIdChoices.h"

#include "texts/CallerId.h"

namespace qvhr::choices {

Choices SltRinging()
{
    return Choices::Numbered(text::SltRingingEntry, 0, 15, 0);
}

} // namespace qvhr::choices
