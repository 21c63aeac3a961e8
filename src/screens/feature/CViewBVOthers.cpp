#include "screens/feature/CViewBVOthers.h"

#include "data/Items.h"
#include "framework/PbxVariant.h"
#include "framework/choices/VoiceMessageChoices.h"
#include "framework/screen/RowFields.h"
#include "texts/VoiceMessage.h"

namespace qvhr {

namespace {

void BuildLineMessages(FormGrid& grid)
{
    const auto add = [&grid](TextId service, int hint, ItemId messages) {
        grid.Column({.heading = service, .width = 100, .hint = hint, .pasteGroup = 1},
                    ChoicePerRecord(messages, choices::CoVoiceMessage()));
    };
    grid.Labels({.heading = text::VoiceCoHeading, .width = 35}, RowNumber);
    add(text::VoiceDay, 103, item::CoVoiceMessageDay);
    add(text::VoiceNight, 104, item::CoVoiceMessageNight);
    add(text::VoiceLunch, 105, item::CoVoiceMessageLunch);
    grid.Over(3, text::VoiceCoMessageHeading);
}

} // namespace

CViewBVOthers::CViewBVOthers(Console& console)
    : CViewFormBase(console, ScreenNumber::BVOthers,
                    {.items = {item::VoiceMessageQuality, item::VoiceMessageRecordingTime, item::OgmRecordingTime,
                               item::CoVoiceMessageDay, item::CoVoiceMessageNight, item::CoVoiceMessageLunch},
                     .steps = {.read = 0x7C02, .write = 0x7C03},
                     .pasteRefused = MessageCode{0x01207C01}})
{}

void CViewBVOthers::Build(FormSection& form)
{
    form.Row().Combo({.control = 1062, .hint = 100, .label = text::VoiceQuality},
                     Choice(item::VoiceMessageQuality, text::VoiceQualityEntries));

    auto& times = form.Group(text::VoiceRecordingGroup);
    times.Spin({.control = 1063, .hint = 101, .label = text::VoiceMessageTime},
               Number(item::VoiceMessageRecordingTime, 1, 20).Normalised());
    times.Spin({.control = 1065, .hint = 102, .label = text::VoiceOgmTime},
               Number(item::OgmRecordingTime, 1, 15).Normalised());

    BuildLineMessages(form.Grid({.control = 100, .rows = ShownCoLines, .layoutKey = 100}));
}

} // namespace qvhr
