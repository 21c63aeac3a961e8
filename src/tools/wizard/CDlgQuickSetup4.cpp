#include "tools/wizard/CDlgQuickSetup4.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Wizard.h"

namespace qvhr {

namespace {
enum ControlId { FirstLineCombo = 1023, FirstLineCheck = 1059, Note = 1256 };
constexpr int DestinationWidth = 240;
} // namespace

CDlgQuickSetup4::CDlgQuickSetup4(Console& console, QuickSetupRecord& record)
    : QuickSetupPage(console, record,
                     {.step = 4,
                      .helpId = 4213,
                      .heading = text::Step4Heading,
                      .back = text::Step4Back,
                      .next = {text::Step4Next},
                      .cancel = text::Step4Cancel,
                      .help = text::Step4Help})
{
    Choices destinations{{0, text::RingEverywhere}};
    for (int extension = 0; extension < ShownExtensions; ++extension)
        destinations.Add(extension + 1, JackLabel(GetForm(), extension, text::RingNamedJack, text::RingJack));

    AddNote(Note, console.GetText(text::RingingNote));
    for (int number = 0; number < QuickSetupLines; ++number) {
        Line& line = m_lines[number];
        FormSection& row = GetForm().Body().Row();
        row.Check({.control = FirstLineCheck + number, .label = Label(text::RingingLine, number + 1)},
                  Flag(Bind(line.assigned)));
        row.Combo({.control = FirstLineCombo + 2 * number}, Choice(Bind(line.jack), destinations))
            .EnabledIf([&line](const ItemSet&) { return line.assigned == 1; })
            .Widget()
            .setMinimumWidth(DestinationWidth);
    }
}

bool CDlgQuickSetup4::IsRingingAssigned() const
{
    return std::ranges::any_of(m_lines, [](const Line& line) { return line.assigned == 1 && line.jack != 0; });
}

// Not on Back: a line that was unticked then would go on ringing at the extensions that are not shown.
void CDlgQuickSetup4::OnOK()
{
    for (int number = 0; number < QuickSetupLines; ++number) {
        const Line& line = m_lines[number];
        if (line.assigned == 0)
            RingAtExtensions(m_record.items, number, FieldCount(item::CoRingDay));
        else if (line.jack == 0)
            RingAtExtensions(m_record.items, number, ShownExtensions);
        else
            RingAtJack(m_record.items, number, line.jack);
    }
    QuickSetupPage::OnOK();
}

} // namespace qvhr
