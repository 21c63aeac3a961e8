// One control of a form, with its label and the field that it edits.
#pragma once

#include "framework/screen/FormPart.h"

class QLabel;

namespace qvhr {

struct ControlSpec {
    int control = 0; // becomes the object name
    int hint = 0;    // the item key, for the hint line and for jumps from the program list
    Label label;
};

class FormControl : public FormPart
{
public:
    // Puts the field's value into the widget.
    using Presenter = std::function<void(const Field&)>;

    FormControl(Form& form, const FormPart& parent, QWidget& widget, QLabel* caption, ControlSpec spec, Field field);

    const Field& GetField() const { return m_field; }
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    void Complete() override;
    void Show() override;
    bool FocusIf(const FieldMatch& matches) override;
    int HintKey() const override { return m_spec.hint; }

private:
    bool IsEnabled() const override;

    QLabel* m_label;
    ControlSpec m_spec;
    Field m_field;
    Presenter m_presenter;
};

} // namespace qvhr
