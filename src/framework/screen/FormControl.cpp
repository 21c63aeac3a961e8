#include "framework/screen/FormControl.h"

#include "framework/screen/Form.h"

#include <QLabel>
#include <QRadioButton>

namespace qvhr {

FormControl::FormControl(Form& form, const FormPart& parent, QWidget& widget, QLabel* caption, ControlSpec spec,
                         Field field)
    : FormPart(form, &parent, widget, caption), m_label(caption), m_spec(std::move(spec)), m_field(std::move(field))
{
    if (m_spec.control != 0)
        widget.setObjectName(QString::number(m_spec.control));
}

void FormControl::Complete()
{
    m_field.Normalise(m_form.Record());
}

void FormControl::Show()
{
    FormPart::Show();
    const QString label = m_form.Resolve(m_spec.label);
    if (m_label)
        m_label->setText(label);
    else if (!m_spec.label.IsEmpty())
        Widget().setProperty("text", label);
    if (m_presenter)
        m_presenter(m_field);
}

bool FormControl::FocusIf(const FieldMatch& matches)
{
    // Of a group of radio buttons the checked one takes the focus, as it does for Tab.
    const auto* radio = qobject_cast<QRadioButton*>(&Widget());
    const bool takesFocus = Widget().isEnabled() && Widget().focusPolicy() != Qt::NoFocus;
    if (!takesFocus || (radio && !radio->isChecked()) || !matches({m_spec.control, m_spec.hint, m_field.Where()}))
        return false;
    Reveal();
    Widget().setFocus();
    return true;
}

bool FormControl::IsEnabled() const
{
    return FormPart::IsEnabled() && m_field.IsEnabled(m_form.Record());
}

} // namespace qvhr
