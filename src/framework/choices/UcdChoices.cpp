#include "framework/choices/UcdChoices.h"

#include "texts/Ucd.h"

namespace qvhr::choices {

namespace {
constexpr int Groups = 8;
constexpr int Messages = 8;
} // namespace

Choices UcdGroup()
{
    return Choices::Numbered(text::UcdGroupNumber, 1, Groups, 0);
}

Choices UcdMessage()
{
    return Choices::Numbered(text::UcdMessageNumber, 1, Messages, 1);
}

Choices UcdWaitingMessage()
{
    return Choices{{0, text::UcdNoMessage}} + UcdMessage();
}

Choices UcdBusyMode()
{
    return {{0, text::UcdBusyMode0}, {1, text::UcdBusyMode1}, {2, text::UcdBusyMode2}, {3, text::UcdBusyMode3}};
}

bool UcdBusyModeHasMessage(int mode)
{
    return mode == 1 || mode == 3;
}

} // namespace qvhr::choices
