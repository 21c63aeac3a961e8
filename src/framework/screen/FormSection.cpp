#include "framework/screen/FormSection.h"

#include "controls/CButtonEX.h"
#include "controls/CEditCtrlEx.h"
#include "controls/CTabCtrlEx.h"
#include "controls/MakeControl.h"
#include "controls/grid/CGridControl.h"
#include "framework/screen/Form.h"
#include "framework/screen/NumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qvhr {

namespace {

constexpr int GapBetweenColumns = 12;
constexpr int VisibleListEntries = 16;

// Turning the wheel scrolls the form; it must not reprogram whichever list passes under the pointer.
template <typename Control>
class WheelNeedsFocus : public Control
{
public:
    template <typename... Arguments>
    explicit WheelNeedsFocus(Arguments... arguments) : Control(arguments...)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

private:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            Control::wheelEvent(event);
        else
            event->ignore();
    }
};

QLabel* MakeCaption()
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetEntries(QComboBox& combo, const QStringList& entries)
{
    QStringList shown;
    for (int index = 0; index < combo.count(); ++index)
        shown << combo.itemText(index);
    if (shown != entries) {
        combo.clear();
        combo.addItems(entries);
    }
}

} // namespace

FormSection::FormSection(Form& form, const FormPart* parent, QWidget& widget, Flow flow, Label title, QLabel* caption)
    : FormPart(form, parent, widget, caption), m_flow(flow), m_title(std::move(title)), m_label(caption),
      m_layout(new QGridLayout(&widget))
{
    if (!qobject_cast<QGroupBox*>(&widget))
        m_layout->setContentsMargins({});
    m_layout->setHorizontalSpacing(GapBetweenColumns);
    if (flow == Flow::Down) {
        m_layout->setAlignment(Qt::AlignTop);
        m_layout->setColumnStretch(1, 1);
    }
}

FormSection& FormSection::Group(Label title)
{
    return AddSection(new QGroupBox, Flow::Down, std::move(title));
}

FormSection& FormSection::Row(Label label)
{
    QLabel* caption = label.IsEmpty() ? nullptr : MakeCaption();
    return AddSection(new QWidget, Flow::Across, std::move(label), caption);
}

FormSection& FormSection::Column()
{
    return AddSection(new QWidget, Flow::Down, {});
}

FormTabs& FormSection::Tabs(int control)
{
    auto* tabs = MakeControl<CTabCtrlEx>(control);
    Put(nullptr, tabs, {});
    return m_form.Make<FormTabs>(*this, *tabs);
}

FormPart& FormSection::Combo(ControlSpec spec, Field choice)
{
    auto* combo = new WheelNeedsFocus<QComboBox>;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMaxVisibleItems(VisibleListEntries);
    FormControl& control = AddControl(combo, std::move(spec), std::move(choice), false, Qt::AlignVCenter);
    control.SetPresenter([&form = m_form, combo](const Field& field) {
        const Choices choices = field.GetChoices(form.Record());
        const int value = field.ShownChoice(form.Record());
        SetEntries(*combo, choices.Texts(form.Texts()));
        combo->setPlaceholderText(form.Resolve(field.UnknownLabel(value)));
        combo->setCurrentIndex(choices.IndexOf(value).value_or(-1));
    });
    QObject::connect(combo, &QComboBox::activated, &m_form, [&form = m_form, &field = control.GetField()](int index) {
        form.EditNumber(field, field.GetChoices(form.Record()).Options().at(index).value);
    });
    return control;
}

FormPart& FormSection::Check(ControlSpec spec, Field flag)
{
    auto* box = new QCheckBox;
    ToggleAtOnceOnMnemonic(*box);
    FormControl& control = AddControl(box, std::move(spec), std::move(flag), true, Qt::AlignLeft);
    control.SetPresenter([&form = m_form, box](const Field& field) { box->setChecked(field.IsOn(form.Record())); });
    QObject::connect(box, &QCheckBox::clicked, &m_form,
                     [&form = m_form, &field = control.GetField()](bool on) { form.EditNumber(field, on ? 1 : 0); });
    return control;
}

FormPart& FormSection::Spin(ControlSpec spec, Field number)
{
    auto* box = new WheelNeedsFocus<NumberBox>(number.Minimum(), number.Maximum(), number.IsTypedFreely());
    FormControl& control = AddControl(box, std::move(spec), std::move(number), false, Qt::AlignLeft);
    control.SetPresenter([&form = m_form, box](const Field& field) { box->SetNumber(field.GetNumber(form.Record())); });
    QObject::connect(box, &NumberBox::Edited, &m_form,
                     [&form = m_form, &field = control.GetField()](int value) { form.EditNumber(field, value); });
    return control;
}

FormPart& FormSection::Edit(ControlSpec spec, Field text)
{
    auto* edit = new CEditCtrlEx;
    edit->SetSecret(text.IsSecret());
    FormControl& control = AddControl(edit, std::move(spec), std::move(text), false, Qt::AlignVCenter);
    control.SetPresenter([&form = m_form, edit](const Field& field) {
        CharFilter filter = form.FilterOf(field);
        edit->SetMode(filter.mask);
        edit->SetMaxLength(filter.maxLength);
        edit->SetHolds(std::move(filter.holds));
        // Setting the text that is there would move the caret.
        if (const QString shown = form.ShownText(field); shown != edit->text())
            edit->setText(shown);
    });
    QObject::connect(edit, &QLineEdit::textEdited, &m_form,
                     [&form = m_form, &field = control.GetField()](QString typed) {
                         form.Change([&](ItemSet& record) { field.EditText(record, form.StoredText(typed)); });
                     });
    return control;
}

FormPart& FormSection::Radio(ControlSpec spec, Field choice, int value)
{
    if (spec.label.IsEmpty()) {
        const Choices choices = choice.GetChoices(m_form.Record());
        spec.label = choices.Options().at(choices.IndexOf(value).value()).label;
    }
    auto* button = new QRadioButton;
    ToggleAtOnceOnMnemonic(*button);
    QButtonGroup& group = m_form.RadioGroup(choice.Where());
    group.addButton(button);
    FormControl& control = AddControl(button, std::move(spec), std::move(choice), true, Qt::AlignLeft);
    control.SetPresenter([&form = m_form, &group, button, value](const Field& field) {
        // An exclusive group would not let its last button go, though the stored value may be none of them.
        group.setExclusive(false);
        button->setChecked(field.ShownChoice(form.Record()) == value);
        group.setExclusive(true);
    });
    QObject::connect(button, &QRadioButton::clicked, &m_form,
                     [&form = m_form, &field = control.GetField(), value] { form.EditNumber(field, value); });
    return control;
}

FormGrid& FormSection::Grid(const GridSpec& spec)
{
    auto* grid = new CGridControl(m_form.Texts());
    Put(nullptr, grid, Qt::AlignLeft | Qt::AlignTop);
    return m_form.Make<FormGrid>(*this, *grid, spec);
}

FormPart& FormSection::Caption(Label label, int control)
{
    return AddControl(MakeCaption(), {.control = control, .label = std::move(label)}, {}, true, Qt::AlignVCenter);
}

FormPart& FormSection::Button(ControlSpec spec, std::function<void()> action)
{
    auto* button = new CButtonEX;
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, &m_form, [&form = m_form, action = std::move(action)] {
        form.EndEditing();
        form.Change([&](ItemSet&) { action(); });
    });
    return AddControl(button, std::move(spec), {}, true, Qt::AlignLeft);
}

FormPart& FormSection::Custom(ControlSpec spec, QWidget* widget, std::function<void()> show)
{
    FormControl& control = AddControl(widget, std::move(spec), {}, false, {});
    if (show)
        control.SetPresenter([show = std::move(show)](const Field&) { show(); });
    return control;
}

void FormSection::Show()
{
    FormPart::Show();
    if (m_label)
        m_label->setText(m_form.Resolve(m_title));
    else if (auto* box = qobject_cast<QGroupBox*>(&Widget()))
        box->setTitle(m_form.Resolve(m_title).replace("&&", "&").replace("&", "&&"));
}

void FormSection::Fit()
{
    if (m_flow == Flow::Down && !m_linedUpByParent)
        SetLabelWidth(LabelWidth());
}

FormControl& FormSection::AddControl(QWidget* widget, ControlSpec spec, Field field, bool ownLabel,
                                     Qt::Alignment alignment)
{
    QLabel* caption = ownLabel || spec.label.IsEmpty() ? nullptr : MakeCaption();
    Put(caption, widget, alignment);
    if (caption)
        caption->setBuddy(widget);
    return m_form.Make<FormControl>(*this, *widget, caption, std::move(spec), std::move(field));
}

FormSection& FormSection::AddSection(QWidget* widget, Flow flow, Label title, QLabel* caption)
{
    Put(caption, widget, flow == Flow::Across ? Qt::AlignLeft : Qt::Alignment());
    FormSection& section = m_form.Make<FormSection>(this, *widget, flow, std::move(title), caption);
    if (m_flow == Flow::Down && flow == Flow::Down) {
        section.m_linedUpByParent = true;
        m_stacked.push_back(&section);
    }
    return section;
}

void FormSection::Put(QLabel* caption, QWidget* widget, Qt::Alignment alignment)
{
    if (m_flow == Flow::Across) {
        if (caption)
            m_layout->addWidget(caption, 0, m_next++);
        m_layout->addWidget(widget, 0, m_next++, alignment);
    } else if (caption) {
        m_rowLabels.push_back(caption);
        m_layout->addWidget(caption, m_next, 0);
        m_layout->addWidget(widget, m_next++, 1, alignment);
    } else {
        m_layout->addWidget(widget, m_next++, 0, 1, 2, alignment);
    }
}

int FormSection::LabelWidth() const
{
    int width = 0;
    for (const QLabel* label : m_rowLabels)
        width = std::max(width, label->isVisibleTo(&Widget()) ? label->sizeHint().width() : 0);
    for (const FormSection* section : m_stacked)
        width = std::max(width, section->IsHidden() ? 0 : section->LabelWidth());
    return width;
}

void FormSection::SetLabelWidth(int width)
{
    if (!m_rowLabels.empty())
        m_layout->setColumnMinimumWidth(0, width);
    for (FormSection* section : m_stacked)
        section->SetLabelWidth(width);
}

FormTabs::FormTabs(Form& form, const FormPart& parent, QTabWidget& tabs) : FormPart(form, &parent, tabs), m_tabs(tabs)
{
    QObject::connect(&tabs, &QTabWidget::currentChanged, &form, &Form::OnPageTurned);
}

FormSection& FormTabs::Page(Label title)
{
    auto* page = new QWidget;
    auto* content = new QWidget;
    (new QVBoxLayout(page))->addWidget(content);
    m_tabs.addTab(page, {});
    m_titles.push_back(std::move(title));
    return m_form.Make<FormSection>(this, *content, FormSection::Flow::Down);
}

void FormTabs::TurnTo(int page)
{
    m_tabs.setCurrentIndex(page);
}

void FormTabs::Show()
{
    FormPart::Show();
    for (int page = 0; page < m_tabs.count(); ++page)
        m_tabs.setTabText(page, m_form.Resolve(m_titles.at(page)));
}

} // namespace qvhr
