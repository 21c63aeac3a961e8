#include "screens/extension/ExtensionDetailDialog.h"

#include "framework/Console.h"
#include "framework/ScreenNumber.h"
#include "screens/extension/ExtensionMainSettings.h"
#include "screens/extension/PersonalSettings.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {

constexpr int ExtMainDetailHelp = 2002;

Label WithColon(const Label& name)
{
    return Label([name](const TextTable& texts) { return texts.Format(text::DetailLabel, name.Resolve(texts)); });
}

void AddControl(FormSection& section, const ExtensionSetting& setting, const Field& field)
{
    if (field.GetKind() == Field::Kind::Flag)
        section.Check({.control = setting.control, .label = setting.name}, field);
    else if (field.GetKind() == Field::Kind::Choice)
        section.Combo({.control = setting.control, .label = WithColon(setting.name)}, field);
    else
        section.Edit({.control = setting.control, .label = WithColon(setting.name)}, field);
}

} // namespace

ExtensionDetailDialog::ExtensionDetailDialog(Console& console, const ItemSet& record, TextId caption, int helpId)
    : FormDialog(console, record, caption, helpId)
{}

void ExtensionDetailDialog::AddSettings(const ExtensionSettings& settings, int extension, FormatId<'s', 'd'> named)
{
    const QString name = GetForm().Resolve(ExtensionLabel(GetForm(), extension, named));
    FormSection& box = GetForm().Body().Group({text::DetailJack, extension + 1, name});

    FormSection* section = &box;
    TextId group = TextId::None;
    for (const ExtensionSetting& setting : settings) {
        if (!setting.AppliesTo(extension))
            continue;
        if (std::exchange(group, setting.group) != setting.group)
            section = group == TextId::None ? &box : &box.Group(group);
        AddControl(*section, setting, setting.FieldOf(extension));
    }
}

CDlgExtMain::CDlgExtMain(Console& console, const ItemSet& record, int extension)
    : ExtensionDetailDialog(console, record, text::ExtMainDetailTitle, ExtMainDetailHelp)
{
    AddSettings(ExtensionMainSettings(console.Variant()), extension, text::ExtMainNamed);
}

CDlgExtPTPersonal::CDlgExtPTPersonal(Console& console, const ItemSet& record, int extension)
    : ExtensionDetailDialog(console, record, text::PtPersonalDetailTitle, ToInt(ScreenNumber::ExtPTPersonal))
{
    AddSettings(PersonalSettings(console.Variant()), extension, text::PtPersonalNamed);
}

} // namespace qvhr
