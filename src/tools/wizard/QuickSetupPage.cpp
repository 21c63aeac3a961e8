#include "tools/wizard/QuickSetupPage.h"

#include "connection/FormControls.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Wizard.h"

#include <QApplication>
#include <QPushButton>

namespace qvhr {

namespace {

enum ControlId { HelpButton = 1012, BackButton = 1083, NextButton = 1084, CancelButton = 1287, Heading = 1306 };

// All pages have one size, so that the buttons stay under the pointer.
constexpr QSize FormSize{480, 260};
constexpr int PageMargin = 16;
constexpr int RowSpacing = 10;
constexpr int HeadingPixels = 15;

// The upper halves of the codes for the file of the numbering plans.
constexpr std::uint32_t FileNotOpened = 0x01010000;
constexpr std::uint32_t FileNotRead = 0x01020000;

QLabel* MakeHeading(const QString& text)
{
    QLabel* heading = MakeLabel(Heading, text);
    QFont font = heading->font();
    font.setBold(true);
    font.setPixelSize(HeadingPixels);
    heading->setFont(font);
    return heading;
}

QFrame* MakeSeparator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

QuickSetupPage::QuickSetupPage(Console& console, QuickSetupRecord& record, const Spec& spec)
    : DialogBase(console), m_record(record), m_form(std::make_unique<Form>(console, record.items))
{
    setWindowTitle(console.Format(text::WizardCaption, spec.step));
    SetDialogId(DialogId::Workflow);
    SetHelpId(spec.helpId);

    auto* body = new QVBoxLayout;
    body->addWidget(m_form.get());
    body->addStrut(FormSize.width());
    auto* area = new QHBoxLayout;
    area->addLayout(body);
    area->addStrut(FormSize.height());
    static_cast<QGridLayout*>(m_form->layout())->setVerticalSpacing(RowSpacing);

    QBoxLayout* page = MakeFixedPage();
    page->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    page->addWidget(MakeHeading(console.GetText(spec.heading)));
    page->addSpacing(RowSpacing);
    page->addLayout(area);
    page->addWidget(MakeSeparator());
    AddButtons(*page, spec);
    SetStartedFromMenu(false);
}

QuickSetupPage::~QuickSetupPage() = default;

void QuickSetupPage::SetStartedFromMenu(bool fromMenu)
{
    m_fromMenu = fromMenu;
    m_buttons.cancel->setVisible(fromMenu);
    setWindowFlags(fromMenu ? Qt::WindowFlags(Qt::Dialog) : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void QuickSetupPage::OnCancel()
{
    if (m_fromMenu && m_buttons.cancel->isEnabled() && AskYesNoWarily(m_console, text::AskCancelQuickSetup))
        EndDialog(DialogResult::Cancel);
}

QLabel& QuickSetupPage::AddNote(int control, const QString& text)
{
    QLabel* note = MakeNote(text, FormSize.width());
    m_form->Body().Custom({.control = control}, note);
    return *note;
}

Value QuickSetupPage::Bind(int& variable)
{
    return {[&variable](const ItemSet&) { return variable; }, [&variable](ItemSet&, int value) { variable = value; }};
}

void QuickSetupPage::EnableBack(bool enabled)
{
    m_back->setEnabled(enabled);
}

void QuickSetupPage::EnableButtons(bool enabled)
{
    for (QPushButton* button : {m_buttons.ok, m_buttons.cancel, m_buttons.help})
        button->setEnabled(enabled);
}

bool QuickSetupPage::LoadPlans(NumberingPlans& plans, std::uint16_t firstPlace)
{
    const PlanFileResult loaded = LoadNumberingPlans(m_console.GetModel());
    if (const auto* error = std::get_if<PlanFileError>(&loaded)) {
        const std::uint32_t reason = *error == PlanFileError::NotOpened ? FileNotOpened : FileNotRead;
        ShowError(m_console, text::QuickSetupFailed,
                  MessageCode{reason + firstPlace + static_cast<std::uint32_t>(*error)});
        EndDialog(DialogResult::Cancel);
        return false;
    }
    plans = std::get<NumberingPlans>(loaded);
    return true;
}

void QuickSetupPage::OnInitDialog()
{
    // Enter goes forward, whichever button left the page last time.
    m_buttons.ok->setFocus();
    m_buttons.ok->setDefault(true);
    Prepare();
    if (HasEnded())
        return;
    if (std::exchange(m_formComplete, true))
        m_form->Relabel();
    else
        m_form->Complete();
}

void QuickSetupPage::OnCloseRequest()
{
    if (QWidget* openList = QApplication::activePopupWidget())
        openList->close();
    EndDialog(DialogResult::Cancel);
}

void QuickSetupPage::AddButtons(QBoxLayout& page, const Spec& spec)
{
    m_back = MakeControl<QPushButton>(BackButton, this);
    if (spec.back == TextId::None)
        m_back->hide();
    else
        m_back->setText(m_console.GetText(spec.back));
    connect(m_back, &QPushButton::clicked, this, [this] { Leave(DialogResult::Back); });
    m_buttons = AddButtonRow(page, {{spec.next.text, spec.next.control != 0 ? spec.next.control : NextButton},
                                    {spec.cancel, CancelButton},
                                    {spec.help, HelpButton}});
    m_buttons.layout->insertWidget(m_buttons.layout->indexOf(m_buttons.ok), m_back);
}

void QuickSetupPage::Leave(DialogResult result)
{
    m_form->EndEditing();
    Store();
    EndDialog(result);
}

} // namespace qvhr
