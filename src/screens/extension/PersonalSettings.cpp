#include "screens/extension/PersonalSettings.h"

#include "data/Items.h"
#include "framework/choices/ExtensionChoices.h"
#include "texts/Common.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {

constexpr int HighestCoLineNumber = 99;
constexpr std::size_t PasswordDigits = 4;

// A preferred line is one choice: its mode, or this plus the number of its CO line.
constexpr int CoLineChoices = choices::PreferredCoLineMode;

Value PreferredLine(ItemId item, int extension)
{
    const Place mode = PlaceOf(item, extension, field::Mode);
    const Place line = PlaceOf(item, extension, field::Value);
    const auto get = [mode, line](const ItemSet& items) {
        if (items.Number(mode) == choices::PreferredCoLineMode)
            return CoLineChoices + std::clamp(items.Number(line), 0, HighestCoLineNumber);
        return items.Number(mode) == 1 ? 1 : 0;
    };
    const auto set = [mode, line](ItemSet& items, int choice) {
        items.SetNumber(mode, choice < CoLineChoices ? choice : choices::PreferredCoLineMode);
        items.SetNumber(line, std::max(choice - CoLineChoices, 0));
    };
    return {get, set, mode};
}

RowField PreferredLineField(ItemId item, const Choices& modes, FormatId<'d'> coLine)
{
    const Choices offered = modes + Choices::Numbered(coLine, 1, ShownCoLines, CoLineChoices + 1);
    return [=](int extension) {
        return Choice(PreferredLine(item, extension), offered).UnknownAs([coLine](int choice) {
            return Label(coLine, choice - CoLineChoices);
        });
    };
}

Place PasswordOf(int extension)
{
    return PlaceOf(item::ExtensionPasswords, extension);
}

} // namespace

ExtensionSettings PersonalSettings(PbxVariant pbx)
{
    const int proprietary = ProprietaryExtensions(pbx);
    const auto preferred = [&](int hint, int control, TextId name, ItemId item, const Choices& modes,
                               FormatId<'d'> coLine) {
        return ExtensionSetting{.hint = hint,
                                .control = control,
                                .name = name,
                                .group = text::PreferredLine,
                                .width = 80,
                                .extensions = proprietary,
                                .item = item,
                                .field = PreferredLineField(item, modes, coLine)};
    };
    const auto ringing = [&](int line) {
        const auto flag = [line](int extension) {
            return Flag(PlaceOf(item::OutsideLineRinging, extension, line)).AnyNonZero().Normalised();
        };
        return ExtensionSetting{.hint = 103,
                                .control = 1085 + line,
                                .name = {text::OutsideLineRingingCo, line + 1},
                                .group = text::OutsideLineRinging,
                                .width = 80,
                                .pasteGroup = 1,
                                .extensions = proprietary,
                                .item = item::OutsideLineRinging,
                                .field = flag};
    };
    const auto list = [](int hint, int control, TextId name, int width, int extensions, ItemId item, TextRun entries) {
        return ExtensionSetting{.page = 1,
                                .hint = hint,
                                .control = control,
                                .name = name,
                                .width = width,
                                .extensions = extensions,
                                .item = item,
                                .field = ChoicePerRecord(item, entries, 0)};
    };

    return {
        preferred(101, 1083, text::PreferredOutgoing, item::PreferredOutgoingLine, choices::PreferredOutgoingModes(),
                  text::PreferredOutgoingCo),
        preferred(102, 1084, text::PreferredIncoming, item::PreferredIncomingLine, choices::PreferredIncomingModes(),
                  text::PreferredIncomingCo),
        ringing(0),
        ringing(1),
        ringing(2),

        {.page = 1,
         .hint = 111,
         .control = 1101,
         .name = text::ExtensionPassword,
         .width = 65,
         .item = item::ExtensionPasswords,
         .field = [](int extension) { return Text(PasswordOf(extension), CharMask::Digits).Secret(); }},
        list(112, 1093, text::IntercomAlert, 85, proprietary, item::IntercomAlert, text::IntercomAlertEntries),
        list(113, 1094, text::CallWaitingToneType, 115, proprietary, item::CallWaitingToneType,
             text::CallWaitingToneTypeEntries),
        list(114, 1095, text::LcsMode, 100, pbx.model == 14 ? 0 : proprietary, item::LcsMode, text::LcsModeEntries),
    };
}

void NormalisePreferredLines(ItemSet& items, PbxVariant pbx)
{
    for (const ItemId item : {item::PreferredOutgoingLine, item::PreferredIncomingLine}) {
        for (int extension = 0; extension < ProprietaryExtensions(pbx); ++extension) {
            const Value line = PreferredLine(item, extension);
            if (const int choice = line.get(items); choice < CoLineChoices)
                line.set(items, choice);
        }
    }
}

std::optional<Objection> CheckExtensionPasswords(const ItemSet& items)
{
    for (int extension = 0; extension < ShownExtensions; ++extension) {
        const std::string password = items.Text(PasswordOf(extension));
        if (password.empty())
            continue;
        if (password.size() != PasswordDigits)
            return Objection{text::TooFewDigits, 0x01208E01, PasswordOf(extension)};
        for (int later = extension + 1; later < ShownExtensions; ++later) {
            if (items.Text(PasswordOf(later)) == password)
                return Objection{text::ExtensionPasswordRepeated, 0x01208E02, PasswordOf(extension)};
        }
    }
    return std::nullopt;
}

bool ReleasesRemoteLocks(const ItemSet& before, const ItemSet& after)
{
    if (before.Text(PasswordOf(0)) == after.Text(PasswordOf(0)))
        return false;
    for (int extension = 0; extension < ShownExtensions; ++extension) {
        if (after.Number(PlaceOf(item::RemoteStationLock, extension)) == 1)
            return true;
    }
    return false;
}

void ReleaseRemoteLocks(ItemSet& items)
{
    for (int extension = 0; extension < ShownExtensions; ++extension)
        items.SetNumber(PlaceOf(item::RemoteStationLock, extension), 0);
}

} // namespace qvhr
