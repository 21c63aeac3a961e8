// What the sections, controls and grids of a form have in common.
#pragma once

#include "framework/screen/Field.h"

#include <vector>

class QWidget;

namespace qvhr {

class Form;

// The names by which a control or a grid cell can be asked for.
struct FieldKeys {
    int control = 0;
    int hint = 0;
    std::optional<Place> place;
};

using FieldMatch = std::function<bool(const FieldKeys&)>;

class FormPart
{
public:
    virtual ~FormPart() = default;
    FormPart(const FormPart&) = delete;
    FormPart& operator=(const FormPart&) = delete;

    // What is hidden leaves no gap, and its values stay as they were read.
    FormPart& HiddenIf(bool hidden);
    FormPart& HiddenFor(std::initializer_list<int> models);
    FormPart& OnlyFor(std::initializer_list<int> models);
    // Greyed, label and all, while the condition is false.
    FormPart& EnabledIf(Condition condition);

    QWidget& Widget() const { return m_widget; }
    bool IsHidden() const { return m_hidden || (m_parent && m_parent->IsHidden()); }

    // The rest is for the form.
    virtual void Complete() {}
    // Brings the widgets into line with the record and the language.
    virtual void Show();
    // Lays out again, for new texts.
    virtual void Fit() {}
    // Takes the focus, if a field of this part matches and can have it.
    virtual bool FocusIf(const FieldMatch&) { return false; }
    virtual int HintKey() const { return 0; }

protected:
    FormPart(Form& form, const FormPart* parent, QWidget& widget, QWidget* caption = nullptr);

    virtual bool IsEnabled() const;
    // Turns to the tab page that the widget is on.
    void Reveal() const;

    Form& m_form;

private:
    bool IsModelAmong(std::initializer_list<int> models) const;

    const FormPart* m_parent;
    QWidget& m_widget;
    QWidget* m_caption;
    Condition m_enabled;
    bool m_hidden = false;
};

} // namespace qvhr
