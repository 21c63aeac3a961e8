#include "framework/choices/VoiceMessageChoices.h"

#include "texts/VoiceMessage.h"

namespace qvhr::choices {

Choices VoiceMessageResource()
{
    return Choices::Numbered(text::VoiceResourceEntry, 1, 2, 0);
}

Choices CoVoiceMessage()
{
    return Choices{{0, text::NoCoVoiceMessage}} + Choices::Numbered(text::CoVoiceMessageEntry, 1, 24, 1);
}

} // namespace qvhr::choices
