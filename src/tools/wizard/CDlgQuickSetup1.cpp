#include "tools/wizard/CDlgQuickSetup1.h"

#include "controls/MakeControl.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "texts/Wizard.h"

namespace qvhr {

namespace {

enum ControlId { InitialiseCheck = 1009, InitialiseNote = 1010, Introduction = 1307 };

Place InitialiseFlag()
{
    return PlaceOf(item::SystemDataClear, 0, field::ClearAll);
}

} // namespace

CDlgQuickSetup1::CDlgQuickSetup1(Console& console, QuickSetupRecord& record)
    : QuickSetupPage(console, record,
                     {.step = 1,
                      .helpId = 4209,
                      .heading = text::WizardWelcome,
                      .back = text::Step1Back,
                      .next = {text::Step1Next},
                      .cancel = text::Step1Cancel,
                      .help = text::Step1Help})
{
    AddNote(Introduction, console.GetText(text::WizardIntroduction));
    QWidget& box = GetForm()
                       .Body()
                       .Check({.control = InitialiseCheck, .label = text::InitialisePbx}, Flag(InitialiseFlag()))
                       .Widget();
    MakeBold(box);
    AddNote(InitialiseNote, console.GetText(text::InitialiseNote));
    EnableBack(false);
}

bool CDlgQuickSetup1::GetWizardButton() const
{
    return m_record.items.Number(InitialiseFlag()) == 1;
}

} // namespace qvhr
