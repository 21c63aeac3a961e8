#include "screens/system/CViewSysTimeService.h"

#include "controls/CImageButton.h"
#include "data/Items.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/choices/SystemChoices.h"
#include "screens/system/CDlgSysTimeService.h"
#include "screens/system/WeekChart.h"
#include "texts/System.h"

#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace qvhr {

namespace {

enum ControlId {
    Chart = 101,
    ManualRadio = 1063,
    AutomaticRadio = 1064,
    ServiceCombo = 1066,
    TimeSettingButton = 1067,
    DayColourButton = 1083,
    NightColourButton = 1084,
    LunchColourButton = 1287,
};

enum SwitchingMode { Manual, Automatic };
enum StoredService { NoService, DayService };

constexpr int HourWidth = 24;

bool IsAutomatic(const ItemSet& record)
{
    return record.Number(PlaceOf(item::TimeServiceMode)) != Manual;
}

Field SwitchingField()
{
    const Value stored = item::TimeServiceMode;
    return Choice(Value(IsAutomatic, stored.set, stored.place), text::ServiceSwitchingEntries);
}

// The working record keeps the user's choice while the mode is automatic, to show it again when that is undone.
int CurrentService(const ItemSet& record)
{
    return IsAutomatic(record) ? NoService
                               : std::max<int>(record.Number(PlaceOf(item::CurrentTimeService)), DayService);
}

Field ServiceField()
{
    const Value stored = item::CurrentTimeService;
    return Choice(Value(CurrentService, stored.set, stored.place), choices::CurrentTimeService())
        .EnabledIf(std::not_fn(IsAutomatic));
}

} // namespace

CViewSysTimeService::CViewSysTimeService(Console& console)
    : CViewFormBase(console, ScreenNumber::SysTimeService,
                    {.items = {item::TimeServiceMode, item::TimeServiceSchedule, item::CurrentTimeService},
                     .steps = {.read = 0x9D01, .write = 0x9D02}})
{}

void CViewSysTimeService::Build(FormSection& form)
{
    auto& switching = form.Row(text::ServiceSwitching);
    switching.Radio({.control = ManualRadio, .hint = ManualRadio}, SwitchingField(), Manual);
    switching.Radio({.control = AutomaticRadio, .hint = ManualRadio}, SwitchingField(), Automatic);
    form.Row(text::CurrentService).Combo({.control = ServiceCombo, .hint = ServiceCombo}, ServiceField());
    form.Button({.control = TimeSettingButton, .hint = TimeSettingButton, .label = text::TimeSetting},
                [this] { EditSchedule(); })
        .EnabledIf(IsAutomatic);

    auto* chart = new WeekChart(m_console.Texts(), GetForm().ScaleLength(HourWidth));
    form.Custom({.control = Chart}, chart, [this, chart] {
        chart->Show(IsAutomatic(Record()) ? std::optional(ReadSchedule(Record())) : std::nullopt, m_colours);
    });

    auto& colours = form.Row(text::ChartColours);
    colours.EnabledIf(IsAutomatic);
    BuildColourButton(colours, DayColourButton, Service::Day);
    BuildColourButton(colours, NightColourButton, Service::Night);
    BuildColourButton(colours, LunchColourButton, Service::Lunch);
}

// Under automatic switching the current service is the PBX's own affair, and is no change by itself.
void CViewSysTimeService::Gather(ItemSet& outgoing) const
{
    const Place service = PlaceOf(item::CurrentTimeService);
    if (IsAutomatic(outgoing)) {
        outgoing.SetNumber(service, Snapshot().Number(service));
        if (outgoing == Snapshot())
            return;
    }
    outgoing.SetNumber(service, CurrentService(outgoing));
}

void CViewSysTimeService::OnCommitRequested()
{
    m_colours.Save();
}

// An item of the other mode leads to the mode, and shows the mode's hint.
void CViewSysTimeService::ShowItem(int key)
{
    if (!GetForm().FocusItem(key))
        GetForm().FocusFirst();
}

void CViewSysTimeService::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && (qobject_cast<QRadioButton*>(focusWidget()) || qobject_cast<QComboBox*>(focusWidget())))
        OnFormOk();
    else
        CViewFormBase::keyPressEvent(event);
}

void CViewSysTimeService::BuildColourButton(FormSection& row, int control, Service service)
{
    auto* button = new CImageButton;
    button->setAutoDefault(true);
    row.Custom({.control = control}, button, [this, button, service] {
        button->setText(m_console.GetText(text::ServiceEntries[static_cast<int>(service)]));
        button->SetImageOffset(m_colours.Of(service), IsAutomatic(Record()));
    });
    connect(button, &QPushButton::clicked, &GetForm(), [this, service] { ChooseColour(service); });
}

void CViewSysTimeService::ChooseColour(Service service)
{
    RunModal([&] {
        QColorDialog dialog(m_colours.Of(service), window());
        dialog.setWindowTitle(m_console.GetText(text::ChooseChartColour));
        if (m_console.Registry().RunRegistered(dialog, DialogId::TimeService))
            m_colours.Set(service, dialog.selectedColor());
        GetForm().Show();
    });
}

void CViewSysTimeService::EditSchedule()
{
    CDlgSysTimeService editor(m_console, ReadSchedule(Record()));
    if (RunCompanion(editor) == DialogResult::Ok)
        GetForm().Change([&](ItemSet& record) { WriteSchedule(record, editor.Schedule()); });
}

} // namespace qvhr
