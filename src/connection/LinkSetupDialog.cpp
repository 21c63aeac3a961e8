#include "connection/LinkSetupDialog.h"

#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Connection.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qvhr {

void LinkSetupDialog::LayOut(QWidget* form, bool hasPorts, const ButtonSpecs& buttons)
{
    QBoxLayout* page = MakeFixedPage();
    form->layout()->setContentsMargins({});
    page->addWidget(form);
    if (!hasPorts) {
        auto* note = new QLabel(m_console.GetText(text::NoSerialPorts), this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        page->addWidget(note);
    }
    AddButtonRow(*page, buttons).ok->setEnabled(hasPorts);
}

void LinkSetupDialog::Save(const LinkSettings& changed, std::uint16_t place)
{
    const FileResult result = SaveLinkSettings(m_console.Paths().commPathName, changed);
    if (result != FileResult::Ok)
        return ShowError(m_console, text::LinkSettingsNotSaved, MessageCode::FromFileResult(result, place));
    m_settings = changed;
    EndDialog(DialogResult::Ok);
}

} // namespace qvhr
