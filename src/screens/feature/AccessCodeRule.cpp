#include "screens/feature/AccessCodeRule.h"

#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Common.h"
#include "texts/VoiceMessage.h"

namespace qvhr {

namespace {

constexpr std::size_t ShortestCode = 4;

Place CodeOf(int extension)
{
    return PlaceOf(item::VoiceMessageAccessCodes, extension);
}

} // namespace

std::optional<Objection> CheckAccessCodes(const ItemSet& items)
{
    for (int extension = 0; extension < ShownExtensions; ++extension) {
        const std::string code = items.Text(CodeOf(extension));
        if (code.empty())
            return Objection{text::TooFewDigits, 0x01207B12, CodeOf(extension)};
        if (code.size() < ShortestCode)
            return Objection{text::TooFewDigits, 0x01207B11, CodeOf(extension)};
        for (int other = 0; other < ShownExtensions; ++other) {
            if (other != extension && items.Text(CodeOf(other)).starts_with(code))
                return Objection{text::VoiceAccessCodeClash, 0x01207B13, CodeOf(std::min(extension, other))};
        }
    }
    return std::nullopt;
}

} // namespace qvhr
