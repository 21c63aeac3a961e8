#include "connection/CDlgProfileList.h"

#include "connection/CDlgEditProfile.h"
#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Connection.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace qvhr {

namespace {

constexpr int HelpPage = 4104;
constexpr MessageCode NotDeleted{0x01212603};

} // namespace

CDlgProfileList::CDlgProfileList(Console& console)
    : DialogBase(console), m_store(console.Paths().profilePath), m_list(MakeControl<QListWidget>(1156, this))
{
    SetCaption(text::ProfileListCaption);
    SetDialogId(DialogId::Workflow);
    SetHelpId(HelpPage);

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](int id, TextId caption, void (CDlgProfileList::*action)()) {
        auto* button = MakeControl<QPushButton>(id, console.GetText(caption), this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
        return button;
    };
    m_new = addButton(1083, text::ProfileNew, &CDlgProfileList::OnNew);
    m_edit = addButton(1084, text::ProfileEdit, &CDlgProfileList::OnEdit);
    m_delete = addButton(1188, text::ProfileDelete, &CDlgProfileList::OnDelete);
    buttons->addStretch();
    addButton(9, text::ProfileListHelp, &CDlgProfileList::ShowHelp);
    addButton(1190, text::ProfileListClose, &CDlgProfileList::OnOK);

    auto* page = new QHBoxLayout(this);
    page->addWidget(m_list, 1);
    page->addLayout(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDlgProfileList::UpdateButtons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDlgProfileList::OnEdit);
    FillProfileList();
    UpdateButtons();
}

void CDlgProfileList::OnNew()
{
    CDlgEditProfile editor(m_console, m_store);
    if (editor.DoModal() != DialogResult::Ok)
        return;
    FillProfileList();
    Select(static_cast<int>(m_names.indexOf(editor.GetProfileName())));
}

void CDlgProfileList::OnEdit()
{
    const int row = m_list->currentRow();
    if (CDlgEditProfile(m_console, m_store, m_names.at(row)).DoModal() != DialogResult::Ok)
        return;
    FillProfileList();
    Select(row);
}

void CDlgProfileList::OnDelete()
{
    const int row = m_list->currentRow();
    const QString question = FormatText(m_console.GetTextRange(text::ProfileDeleteAsk.id, text::ProfileDeleteEnd),
                                        {QString('"' + m_list->item(row)->text() + '"')});
    if (!AskYesNo(m_console, question, text::ProfileListCaption))
        return;
    if (!m_store.DeleteProfile(m_names.at(row)))
        ShowError(m_console, text::ProfileNotDeleted, NotDeleted, text::ProfileListCaption);
    FillProfileList();
    Select(std::min(row, m_list->count() - 1));
}

void CDlgProfileList::FillProfileList()
{
    m_names = m_store.GetProfileNames();
    const auto sortKey = [this](const QByteArray& name) {
        return std::pair(m_console.ToUnicode(name).toLower(), name);
    };
    std::sort(m_names.begin(), m_names.end(),
              [&](const QByteArray& left, const QByteArray& right) { return sortKey(left) < sortKey(right); });
    m_list->clear();
    for (const QByteArray& name : m_names)
        m_list->addItem(m_console.ToUnicode(name));
}

void CDlgProfileList::Select(int row)
{
    m_list->setCurrentRow(row);
    UpdateButtons();
}

void CDlgProfileList::UpdateButtons()
{
    const bool selected = !m_list->selectedItems().isEmpty();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
    if (!selected) {
        m_new->setDefault(true);
        m_new->setFocus();
    }
}

} // namespace qvhr
