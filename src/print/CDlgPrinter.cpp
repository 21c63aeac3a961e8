#include "print/CDlgPrinter.h"

#include "framework/Console.h"
#include "texts/Print.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace qvhr {

CDlgPrinter::CDlgPrinter(Console& console, const QStringList& names, int selection)
    : DialogBase(console), m_printers(new QComboBox(this))
{
    SetCaption(text::PrintCaption);
    m_printers->setObjectName("1082");
    m_printers->setMinimumContentsLength(32);
    m_printers->addItems(names);
    m_printers->setCurrentIndex(selection);

    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);
    auto* form = new QFormLayout;
    form->addRow(console.GetText(text::PrinterLabel), m_printers);
    page->addLayout(form);

    QPushButton* print = AddButtonRow(*page, {.ok = {text::PrintButton}, .cancel = {text::PrintCancel}}).ok;
    print->setEnabled(GetSelection() >= 0);
    connect(m_printers, &QComboBox::currentIndexChanged, print, [print](int index) { print->setEnabled(index >= 0); });
}

int CDlgPrinter::GetSelection() const
{
    return m_printers->currentIndex();
}

} // namespace qvhr
