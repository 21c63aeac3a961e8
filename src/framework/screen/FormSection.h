// An area of a form that lays out what is declared in it: rows of label and control, or things side by side.
// The Tab order is the order of declaration.
#pragma once

#include "framework/screen/FormControl.h"
#include "framework/screen/FormGrid.h"

class QGridLayout;
class QTabWidget;

namespace qvhr {

class FormTabs;

class FormSection : public FormPart
{
public:
    enum class Flow { Down, Across };

    // `widget` gets the section's layout. The title goes to `caption`, or else to a group box itself.
    FormSection(Form& form, const FormPart* parent, QWidget& widget, Flow flow, Label title = {},
                QLabel* caption = nullptr);

    // A titled box.
    FormSection& Group(Label title);
    // What is declared in a row stands side by side; a column within a row goes down again.
    FormSection& Row(Label label = {});
    FormSection& Column();
    FormTabs& Tabs(int control);

    FormPart& Combo(ControlSpec spec, Field choice);
    FormPart& Check(ControlSpec spec, Field flag);
    FormPart& Spin(ControlSpec spec, Field number);
    FormPart& Edit(ControlSpec spec, Field text);
    // The button for one option of the choice, named by that option unless it is given a label.
    FormPart& Radio(ControlSpec spec, Field choice, int value);
    FormGrid& Grid(const GridSpec& spec);

    FormPart& Caption(Label label, int control = 0);
    FormPart& Button(ControlSpec spec, std::function<void()> action);
    // A widget of the screen's own. `show` puts the record into it; it edits through Form::Change.
    FormPart& Custom(ControlSpec spec, QWidget* widget, std::function<void()> show = {});

    void Show() override;
    void Fit() override;

private:
    FormControl& AddControl(QWidget* widget, ControlSpec spec, Field field, bool ownLabel, Qt::Alignment alignment);
    FormSection& AddSection(QWidget* widget, Flow flow, Label title, QLabel* caption = nullptr);
    void Put(QLabel* caption, QWidget* widget, Qt::Alignment alignment);
    int LabelWidth() const;
    void SetLabelWidth(int width);

    Flow m_flow;
    Label m_title;
    QLabel* m_label;
    QGridLayout* m_layout;
    int m_next = 0;
    std::vector<QLabel*> m_rowLabels;
    std::vector<FormSection*> m_stacked; // The sections below one another in this one, whose labels line up.
    bool m_linedUpByParent = false;
};

class FormTabs : public FormPart
{
public:
    FormTabs(Form& form, const FormPart& parent, QTabWidget& tabs);

    FormSection& Page(Label title);
    // Pages count from 0.
    void TurnTo(int page);

    void Show() override;

private:
    QTabWidget& m_tabs;
    std::vector<Label> m_titles;
};

} // namespace qvhr
