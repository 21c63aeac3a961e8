#include "print/CDlgPrinter.h"

#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "texts/Print.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace qvhr {

namespace {

constexpr int PrinterList = 1082;
constexpr int NameLength = 32;

} // namespace

CDlgPrinter::CDlgPrinter(Console& console, const QStringList& names, int selection)
    : DialogBase(console), m_printers(MakeControl<QComboBox>(PrinterList, this))
{
    SetCaption(text::PrintCaption);
    m_printers->setMinimumContentsLength(NameLength);
    m_printers->addItems(names);
    m_printers->setCurrentIndex(selection);

    QBoxLayout* page = MakeFixedPage();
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
