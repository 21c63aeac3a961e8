#include "screens/feature/CViewBVMain.h"

#include "data/Items.h"
#include "framework/choices/VoiceMessageChoices.h"
#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"
#include "screens/feature/AccessCodeRule.h"
#include "texts/VoiceMessage.h"

namespace qvhr {

CViewBVMain::CViewBVMain(Console& console)
    : CViewFormBase(console, ScreenNumber::BVMain,
                    {.items = {item::VoiceMessageEnabled, item::VoiceMessageResource, item::VoiceMessageAccessCodes},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x7B41, .write = 0x7B42, .reread = 0x7B43},
                     .follows = {FollowExtensionNames(), FollowExtensionNames(item::ExtensionNames)},
                     .pasteRefused = MessageCode{0x01207B01}})
{}

void CViewBVMain::Build(FormSection& form)
{
    auto& grid = form.Grid({.control = 105, .rows = ShownExtensions, .layoutKey = 105});
    AddExtensionColumns(grid, GetForm(),
                        {text::VoiceJackHeading, text::VoiceExtensionHeading, text::VoiceNamedExtension});
    grid.Column({.heading = text::VoiceEnabledHeading, .width = 75, .hint = 2},
                [](int extension) { return Flag(PlaceOf(item::VoiceMessageEnabled, extension)).AnyNonZero(); });
    grid.Column({.heading = text::VoiceResourceHeading, .width = 110, .hint = 3},
                ChoicePerRecord(item::VoiceMessageResource, choices::VoiceMessageResource()));
    grid.Column({.heading = text::VoiceAccessCodeHeading, .width = 110, .hint = 4}, [](int extension) {
        return Text(PlaceOf(item::VoiceMessageAccessCodes, extension), CharMask::Digits | CharMask::Hash).Secret();
    });
}

std::optional<Objection> CViewBVMain::Check(const ItemSet& outgoing) const
{
    return CheckAccessCodes(outgoing);
}

} // namespace qvhr
