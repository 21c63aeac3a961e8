#include "framework/screen/FormPart.h"

#include "framework/Console.h"
#include "framework/screen/Form.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace qvhr {

FormPart::FormPart(Form& form, const FormPart* parent, QWidget& widget, QWidget* caption)
    : m_form(form), m_parent(parent), m_widget(widget), m_caption(caption)
{}

FormPart& FormPart::HiddenIf(bool hidden)
{
    if (hidden) {
        m_hidden = true;
        m_widget.hide();
        if (m_caption)
            m_caption->hide();
    }
    return *this;
}

FormPart& FormPart::HiddenFor(std::initializer_list<int> models)
{
    return HiddenIf(IsModelAmong(models));
}

FormPart& FormPart::OnlyFor(std::initializer_list<int> models)
{
    return HiddenIf(!IsModelAmong(models));
}

FormPart& FormPart::EnabledIf(Condition condition)
{
    m_enabled = std::move(condition);
    return *this;
}

void FormPart::Show()
{
    const bool enabled = IsEnabled();
    m_widget.setEnabled(enabled);
    if (m_caption)
        m_caption->setEnabled(enabled);
}

bool FormPart::IsEnabled() const
{
    return !m_enabled || m_enabled(m_form.Record());
}

void FormPart::Reveal() const
{
    for (QWidget* page = &m_widget; page->parentWidget(); page = page->parentWidget()) {
        if (const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
        }
    }
}

bool FormPart::IsModelAmong(std::initializer_list<int> models) const
{
    return m_form.GetConsole().Variant().IsModel(models);
}

} // namespace qvhr
