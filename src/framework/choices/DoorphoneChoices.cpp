#include "framework/choices/DoorphoneChoices.h"

#include "texts/Doorphone.h"

namespace qvhr::choices {

Choices DoorChimeAssignment()
{
    return Choices::Numbered(text::DoorChimeAssignmentEntry, 1, 2, 0);
}

Choices DoorChimePattern()
{
    return Choices::Numbered(text::DoorChimePatternEntry, 1, 8, 0);
}

} // namespace qvhr::choices
