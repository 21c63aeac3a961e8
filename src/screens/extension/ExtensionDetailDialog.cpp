#include "screens/extension/ExtensionDetailDialog.h"

#include "framework/Console.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {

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
        AddControl(*section, setting, setting.field(extension));
    }
}

} // namespace qvhr
