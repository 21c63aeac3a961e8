#include "screens/feature/CDlgSMSSet.h"

#include "framework/Console.h"
#include "screens/feature/SmsPlacement.h"
#include "texts/Common.h"
#include "texts/Sms.h"

#include <QComboBox>
#include <QFormLayout>

namespace qvhr {

namespace {
enum ControlId { HelpButton = 1012, LocationList = 1082 };
constexpr int HelpPage = 2017;
} // namespace

CDlgSMSSet::CDlgSMSSet(Console& console, const QString& caption, const std::vector<int>& offered, int location)
    : DialogBase(console), m_locations(new QComboBox)
{
    setWindowTitle(caption);
    SetHelpId(HelpPage);
    m_locations->setObjectName(QString::number(LocationList));
    for (const int number : offered) {
        m_locations->addItem(number == SmsNoLocation ? console.GetText(text::SmsNoLocation)
                                                     : console.Format(text::PlainNumber, number),
                             number);
    }
    m_locations->setCurrentIndex(m_locations->findData(location));

    QBoxLayout* page = MakeFixedPage();
    auto* row = new QFormLayout;
    page->addLayout(row);
    row->addRow(console.GetText(text::SmsLocation), m_locations);
    AddButtonRow(*page, {.ok = {text::SmsLocationOk},
                         .cancel = {text::SmsLocationCancel},
                         .help = {text::SmsLocationHelp, HelpButton}});
}

int CDlgSMSSet::GetLocation() const
{
    return m_locations->currentData().toInt();
}

} // namespace qvhr
