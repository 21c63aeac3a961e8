#include "framework/screen/FormDialog.h"

#include "texts/Common.h"

#include <QBoxLayout>

namespace qvhr {

namespace {
constexpr int HelpButton = 1012;
}

FormDialog::FormDialog(Console& console, ItemSet record, TextId caption, int helpId, QWidget* parent)
    : DialogBase(console, parent), m_record(std::move(record)), m_form(std::make_unique<Form>(console, m_record))
{
    SetCaption(caption);
    SetHelpId(helpId);
    QBoxLayout* page = MakeFixedPage();
    page->addWidget(m_form.get());
    AddButtonRow(*page, {.ok = {text::Ok}, .cancel = {text::Cancel}, .help = {text::Help, HelpButton}});
}

FormDialog::~FormDialog() = default;

void FormDialog::OnInitDialog()
{
    m_form->Complete();
    m_form->FocusFirst();
}

} // namespace qvhr
