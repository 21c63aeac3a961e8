#include "screens/extension/ExtensionMainSettings.h"

#include "data/Items.h"
#include "framework/choices/ExtensionChoices.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {

constexpr int CheckWidth = 75;
constexpr int All = ShownExtensions;
constexpr int FirstHalf = ShownExtensions / 2;

struct Keys {
    int page;
    int hint;
    int control;
};

ExtensionSetting Switch(Keys keys, TextId name, ItemId item, int extensions = All)
{
    return {.page = keys.page,
            .hint = keys.hint,
            .control = keys.control,
            .name = name,
            .width = CheckWidth,
            .extensions = extensions,
            .item = item,
            .field = FlagPerRecord(item)};
}

ExtensionSetting OnUnlessZero(ExtensionSetting setting)
{
    setting.field = [flag = setting.field](int extension) { return flag(extension).AnyNonZero(); };
    return setting;
}

ExtensionSetting List(Keys keys, TextId name, ItemId item, int extensions, int width, const Choices& choices,
                      int fallback = 0)
{
    ExtensionSetting setting = Switch(keys, name, item, extensions);
    setting.width = width;
    setting.field = ChoicePerRecord(item, choices, fallback);
    return setting;
}

} // namespace

ExtensionSettings ExtensionMainSettings(PbxVariant pbx)
{
    const int proprietary = ProprietaryExtensions(pbx);
    const int byType = pbx.pbxType == PbxType::Larger ? FirstHalf : All;
    const int byModel = pbx.model == 22 ? FirstHalf : All;
    const auto unless = [&](ModelCode model, int extensions) { return pbx.model == model ? 0 : extensions; };
    const Choices languages = choices::LcdLanguage(pbx.model);

    return {
        List({0, 101, 1100}, text::AccountCodeMode, item::AccountCodeMode, All, 90, text::AccountCodeModeEntries),
        Switch({0, 102, 1101}, text::TransferToCo, item::TransferToCo, proprietary),
        Switch({0, 103, 1102}, text::ForwardingToCo, item::ForwardingToCo),
        Switch({0, 104, 1103}, text::BusyOverride, item::BusyOverride),
        Switch({0, 105, 1104}, text::DndOverride, item::DndOverride),
        Switch({0, 106, 1105}, text::ParallelTelephone, item::ParallelTelephone, byType),

        Switch({1, 107, 1106}, text::TamExtension, item::TamExtension, byModel),
        Switch({1, 108, 1107}, text::RoomMonitorAllowed, item::RoomMonitorAllowed, proprietary),
        Switch({1, 109, 1108}, text::CoDurationLimited, item::CoDurationLimited, unless(1, All)),
        OnUnlessZero(
            Switch({1, 110, 1109}, text::InternalPulseDetection, item::InternalPulseDetection, unless(1, byModel))),
        List({1, 111, 1111}, text::LcdLanguage, item::LcdLanguage, languages.Options().size() > 1 ? byType : 0, 85,
             languages, choices::DefaultLcdLanguage(pbx.model)),
        List({1, 112, 1113}, text::WirelessPtPort, item::WirelessPtPort, pbx.model == 1 ? byType : 0, 95,
             text::WirelessPtPortEntries),

        Switch({2, 113, 1094}, text::MessageWaitingForOther, item::MessageWaitingForOther, unless(14, proprietary)),
        Switch({2, 114, 1095}, text::SltMessageWaiting, item::SltMessageWaiting, byModel),
        List({2, 115, 1096}, text::LcsRecordingMode, item::LcsRecordingMode, unless(14, proprietary), 95,
             text::LcsRecordingModeEntries),
        Switch({2, 116, 1115}, text::ForwardSelection, item::ForwardSelection),
        Switch({2, 117, 1116}, text::BgmControl, item::BgmControl, proprietary),
    };
}

} // namespace qvhr
