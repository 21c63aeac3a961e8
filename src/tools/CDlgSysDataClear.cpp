#include "tools/CDlgSysDataClear.h"

#include "connection/FormControls.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/DataRequest.h"
#include "framework/Messages.h"
#include "texts/Tools.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qvhr {

namespace {

enum ControlId { SendButton = 1007, CancelButton = 1008, HelpButton = 1012, Group = 1013, AllRadio, SelectedRadio };
constexpr int HelpPage = 4204;
constexpr int AreaIndent = 22;
constexpr int NoteWidth = 340;
constexpr std::uint16_t RefusedPlace = 0x4902;
constexpr std::uint16_t LinkPlace = 0x4903;

struct Area {
    int field;
    int control;
    TextId label;
};

// The fifth area is reserved.
constexpr Area Areas[] = {
    {field::FirstClearArea, 1017, text::ClearSystemArea},
    {field::FirstClearArea + 1, 1018, text::ClearCoLineArea},
    {field::FirstClearArea + 2, 1019, text::ClearExtensionArea},
    {field::FirstClearArea + 3, 1020, text::ClearDssArea},
    {field::FirstClearArea + 5, 1022, text::ClearLastArea},
};

} // namespace

CDlgSysDataClear::CDlgSysDataClear(Console& console) : DialogBase(console)
{
    SetCaption(text::ClearCaption);
    SetHelpId(HelpPage);
    QBoxLayout* page = MakeFixedPage();
    page->addWidget(MakeChoices());
    page->addWidget(MakeNote(console.GetText(text::ClearWarning), NoteWidth));
    const ButtonRow buttons = AddButtonRow(
        *page, {{text::ClearSend, SendButton}, {text::ClearCancel, CancelButton}, {text::ClearHelp, HelpButton}});
    m_send = buttons.ok;
    // Nothing asks again, so a stray Enter must not wipe the PBX.
    buttons.cancel->setDefault(true);
    UpdateControls();
}

void CDlgSysDataClear::OnOK()
{
    SetRunsHidden(true);
    const DataOutcome outcome = WriteToPbx(m_console, ChosenBlock());
    if (outcome.result == DataResult::Done) {
        m_console.Data().ResetItems();
        ShowInformation(m_console, text::ClearDone);
        EndDialog(DialogResult::Ok);
    } else if (outcome.result == DataResult::LinkFailure) {
        EndWithError(outcome.Error(LinkPlace));
    } else {
        ShowError(m_console, text::ClearFailed, outcome.Code(RefusedPlace));
        EndDialog(DialogResult::Cancel);
    }
}

QWidget* CDlgSysDataClear::MakeChoices()
{
    auto* group = MakeControl<QGroupBox>(Group, m_console.GetText(text::ClearGroup));
    auto* choices = new QVBoxLayout(group);
    m_all = MakeChoiceButton<QRadioButton>(AllRadio, m_console.GetText(text::ClearAll), group);
    m_all->setChecked(true);
    connect(m_all, &QRadioButton::toggled, this, &CDlgSysDataClear::UpdateControls);
    choices->addWidget(m_all);
    choices->addWidget(MakeChoiceButton<QRadioButton>(SelectedRadio, m_console.GetText(text::ClearSelected), group));

    auto* indented = new QVBoxLayout;
    indented->setContentsMargins(AreaIndent, 0, 0, 0);
    choices->addLayout(indented);
    for (const Area& area : Areas) {
        auto* box = MakeChoiceButton<QCheckBox>(area.control, m_console.GetText(area.label), group);
        connect(box, &QCheckBox::toggled, this, &CDlgSysDataClear::UpdateControls);
        indented->addWidget(box);
        m_areas[area.field] = box;
    }
    return group;
}

void CDlgSysDataClear::UpdateControls()
{
    bool anythingChosen = m_all->isChecked();
    for (const auto& [field, box] : m_areas) {
        box->setEnabled(!m_all->isChecked());
        anythingChosen |= box->isChecked();
    }
    m_send->setEnabled(anythingChosen);
}

ItemSet CDlgSysDataClear::ChosenBlock() const
{
    ItemSet block{item::SystemDataClear};
    const bool all = m_all->isChecked();
    block.SetNumber(PlaceOf(item::SystemDataClear, 0, field::ClearAll), all);
    for (const auto& [field, box] : m_areas)
        block.SetNumber(PlaceOf(item::SystemDataClear, 0, field), !all && box->isChecked());
    return block;
}

} // namespace qvhr
