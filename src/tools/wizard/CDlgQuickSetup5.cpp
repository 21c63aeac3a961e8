#include "tools/wizard/CDlgQuickSetup5.h"

#include "connection/FormControls.h"
#include "controls/CEditCtrlEx.h"
#include "data/ClockText.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/screen/ClockFields.h"
#include "platform/Clock.h"
#include "texts/Common.h"
#include "texts/Wizard.h"

#include <QDateTimeEdit>

namespace qvhr {

namespace {

enum ControlId {
    DatePicker = 1039,
    TimePicker = 1040,
    PasswordEdit = 1042,
    ConfirmationEdit = 1044,
    PasswordNote = 1045,
    FinishButton = 1046,
    HalfDayCombo = 1082,
};

} // namespace

CDlgQuickSetup5::CDlgQuickSetup5(Console& console, QuickSetupRecord& record)
    : QuickSetupPage(console, record,
                     {.step = 5,
                      .helpId = 4214,
                      .heading = text::Step5Heading,
                      .back = text::Step5Back,
                      .next = {text::Step5Finish, FinishButton},
                      .cancel = text::Step5Cancel,
                      .help = text::Step5Help}),
      m_password(MakePasswordEdit(PasswordEdit, nullptr)), m_confirmation(MakePasswordEdit(ConfirmationEdit, nullptr))
{
    FormSection& form = GetForm().Body();
    FormSection& clock = form.Row(text::WizardClock);
    AddDatePicker(GetForm(), clock, {.control = DatePicker});
    AddTimePicker(GetForm(), clock, {.control = TimePicker});
    clock.Combo({.control = HalfDayCombo}, Choice(HalfOfDay(), text::WizardHalfDays));

    form.Custom({.label = text::WizardPassword}, m_password);
    form.Custom({.label = text::WizardPasswordAgain}, m_confirmation);
    AddNote(PasswordNote, console.GetText(text::WizardPasswordNote));
}

void CDlgQuickSetup5::Prepare()
{
    if (!std::exchange(m_clockHeld, true)) {
        const QDateTime now = m_console.GetClock().LocalTime();
        SetClock(m_record.items, now.date(), now.time());
    }
    m_password->setFocus();
}

void CDlgQuickSetup5::OnOK()
{
    const QString password = m_password->text();
    if (password.size() < ShortestPassword || password != m_confirmation->text()) {
        ShowWarning(m_console,
                    m_console.GetText(text::TooFewDigits) + '\n' + m_console.GetText(text::PasswordsMustMatch),
                    MessageCode{0x01204201});
        m_password->clear();
        m_confirmation->clear();
        m_password->setFocus();
        return;
    }
    // Enter leaves the focus in a picker, which may not have taken what was typed yet.
    for (QAbstractSpinBox* picker : findChildren<QDateTimeEdit*>())
        picker->interpretText();
    m_record.items.SetText(PlaceOf(item::SystemPassword), password.toStdString());
    EndDialog(DialogResult::ValueEntered);
}

} // namespace qvhr
