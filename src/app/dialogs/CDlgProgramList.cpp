#include "app/dialogs/CDlgProgramList.h"

#include "app/dialogs/ProgramGrid.h"
#include "controls/CEditCtrlEx.h"
#include "controls/Icons.h"
#include "controls/MakeControl.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/HelpLauncher.h"
#include "framework/screen/CViewFormBase.h"
#include "texts/Shell.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace qvhr {
namespace {

enum ControlId {
    AllGrid = 100,
    HitGrid = 101,
    HelpButton = 1018,
    JumpButton = 1083,
    SearchButton = 1084,
    CloseButton = 1087,
    AllLabel = 1150,
    HitCount = 1154,
    HitLabel = 1155,
    KeywordLabel = 1156,
    KeywordEdit = 1157,
};

constexpr int HelpPage = 4001;
constexpr int LongestKeyword = 256;
constexpr QSize DialogSize(520, 620);

} // namespace

CDlgProgramList::CDlgProgramList(Console& console, QWidget* mainWindow)
    : QDialog(mainWindow), m_console(console), m_all(new ProgramGrid(console, AllGrid)),
      m_hits(new ProgramGrid(console, HitGrid)), m_keyword(new CEditCtrlEx)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(Icon("program-list"));
    auto* page = new QVBoxLayout(this);
    page->addWidget(NewLabel(AllLabel, text::ProgramListAll, m_all));
    page->addWidget(m_all, 1);
    page->addWidget(MakeSearchGroup(), 1);

    auto* buttons = new QHBoxLayout;
    page->addLayout(buttons);
    buttons->addStretch();
    buttons->addWidget(m_jump = NewButton(JumpButton, text::ProgramListJump, &CDlgProgramList::JumpToProgram));
    buttons->addWidget(NewButton(CloseButton, text::ProgramListClose, &CDlgProgramList::hide));
    buttons->addWidget(NewButton(HelpButton, text::ProgramListHelp, &CDlgProgramList::ShowHelp));
    m_search->setDefault(true);

    Couple(*m_all, *m_hits);
    Couple(*m_hits, *m_all);
    connect(m_keyword, &QLineEdit::textChanged, this, &CDlgProgramList::ShowState);
    connect(&console, &Console::LanguageChanged, this, &CDlgProgramList::FillProgramList);
    resize(DialogSize.boundedTo(screen()->availableSize()));
}

void CDlgProgramList::showEvent(QShowEvent* event)
{
    // Coming back from being minimised keeps the search.
    if (!event->spontaneous()) {
        FillProgramList();
        m_keyword->setFocus();
    }
    QDialog::showEvent(event);
}

void CDlgProgramList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        ShowHelp();
    else
        QDialog::keyPressEvent(event);
}

QLabel* CDlgProgramList::NewLabel(int control, TextId text, QWidget* buddy)
{
    auto* label = MakeControl<QLabel>(control);
    label->setBuddy(buddy);
    m_relabel.emplace_back([this, label, text] { label->setText(m_console.GetText(text)); });
    return label;
}

QPushButton* CDlgProgramList::NewButton(int control, TextId text, void (CDlgProgramList::*action)())
{
    auto* button = MakeControl<QPushButton>(control);
    connect(button, &QPushButton::clicked, this, action);
    m_relabel.emplace_back([this, button, text] { button->setText(m_console.GetText(text)); });
    return button;
}

QGroupBox* CDlgProgramList::MakeSearchGroup()
{
    auto* group = new QGroupBox;
    m_relabel.emplace_back([this, group] { group->setTitle(m_console.GetText(text::ProgramListSearchGroup)); });
    auto* layout = new QVBoxLayout(group);

    m_keyword->setObjectName(QString::number(KeywordEdit));
    m_keyword->SetFilter({.maxLength = LongestKeyword});
    auto* question = new QHBoxLayout;
    layout->addLayout(question);
    question->addWidget(NewLabel(KeywordLabel, text::ProgramListKeyword, m_keyword));
    question->addWidget(m_keyword, 1);
    question->addWidget(m_search =
                            NewButton(SearchButton, text::ProgramListSearch, &CDlgProgramList::SearchProgramList));

    m_hitCount = MakeControl<QLabel>(HitCount);
    auto* heading = new QHBoxLayout;
    layout->addLayout(heading);
    heading->addWidget(NewLabel(HitLabel, text::ProgramListResults, m_hits), 1);
    heading->addWidget(m_hitCount);
    layout->addWidget(m_hits, 1);
    return group;
}

// One row is marked in the two lists together.
void CDlgProgramList::Couple(ProgramGrid& grid, ProgramGrid& other)
{
    grid.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(&grid, &ProgramGrid::Marked, this, [this, &other] {
        other.ClearMark();
        ShowState();
    });
    // Queued, because opening a screen can take a while and the grid is still handling its click.
    connect(&grid, &ProgramGrid::Chosen, this, &CDlgProgramList::JumpToProgram, Qt::QueuedConnection);
}

void CDlgProgramList::FillProgramList()
{
    setWindowTitle(m_console.GetText(text::ProgramListCaption));
    for (const auto& relabel : m_relabel)
        relabel();
    std::vector<ScreenCatalogEntry> entries = ExportCatalog(m_console.Variant());
    std::erase_if(entries, [this](const ScreenCatalogEntry& entry) {
        return !m_console.Customization().IsScreenListed(entry.screen);
    });
    m_all->Fill(std::move(entries));
    m_hits->Fill({});
    m_keyword->clear();
    ShowState();
}

void CDlgProgramList::SearchProgramList()
{
    m_hits->Fill(m_all->Find(m_keyword->text()));
    if (m_hits->GetRowCount() > 1)
        m_hits->SelectCellAndFocus(1, 0);
    ShowState();
}

void CDlgProgramList::JumpToProgram()
{
    const auto entry = m_all->MarkedEntry() ? m_all->MarkedEntry() : m_hits->MarkedEntry();
    if (!entry || m_console.Registry().HasOpenDialogs())
        return;
    m_console.Screens().OpenScreen(entry->screen, entry->itemKey);
    if (CViewFormBase* view = m_console.Registry().FindScreen(entry->screen)) {
        view->window()->raise();
        view->activateWindow();
    }
}

void CDlgProgramList::ShowHelp()
{
    m_console.Help().ShowHelpPage(HelpPage);
}

void CDlgProgramList::ShowState()
{
    m_hitCount->setText(m_console.Format(text::ProgramListHits, m_hits->GetRowCount() - 1));
    m_search->setEnabled(!m_keyword->text().isEmpty());
    m_jump->setEnabled(m_all->MarkedEntry() || m_hits->MarkedEntry());
}

} // namespace qvhr
