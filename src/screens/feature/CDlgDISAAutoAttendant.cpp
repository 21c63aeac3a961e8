#include "screens/feature/CDlgDISAAutoAttendant.h"

#include "controls/MakeControl.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Disa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace qvhr {

namespace {

enum ControlId {
    HelpButton = 1012,
    JackList = 1082,
    GroupList,
    ExtensionButton = 1085,
    GroupButton = 1164,
    MenuButton,
    NotStoredButton,
    RecordLabel,
    PlayLabel,
    RecordKeys,
    PlayKeys
};

constexpr int HelpPage = 2016;
constexpr int ListedEntries = 8;
constexpr int OgmIndent = 22;

} // namespace

CDlgDISAAutoAttendant::CDlgDISAAutoAttendant(Console& console, const ItemSet& items, const AAPath& path)
    : DialogBase(console), m_entry(EntryAt(items, path)), m_kinds(new QButtonGroup(this))
{
    SetCaptionFor(path);
    SetHelpId(HelpPage);
    m_jacks = MakeList(AAKind::Extension, JackList, [&](int jack) {
        if (jack < 1 || jack > RecordCount(item::ExtensionNames))
            return console.Format(text::DisaUnknownJack, jack);
        return JackText(console, items, jack - 1, text::AaDialNamedJack, text::AaDialJack);
    });
    m_groups =
        MakeList(AAKind::Group, GroupList, [&](int group) { return console.Format(text::AaDialGroupEntry, group); });

    QBoxLayout* page = MakeFixedPage();
    auto* rows = new QGridLayout;
    page->addLayout(rows);
    AddKind(*rows, AAKind::Extension, ExtensionButton, text::AaDialExtension, m_jacks);
    AddKind(*rows, AAKind::Group, GroupButton, text::AaDialGroup, m_groups);
    AddKind(*rows, AAKind::Menu, MenuButton, path.size() == 2 ? text::AaDialThirdMenu : text::AaDialNextMenu,
            MakeOgmHints(path));
    AddKind(*rows, AAKind::NotStored, NotStoredButton, text::AaDialNotStored);
    AddButtonRow(*page,
                 {.ok = {text::AaDialOk}, .cancel = {text::AaDialCancel}, .help = {text::AaDialHelp, HelpButton}});

    m_kinds->button(static_cast<int>(AAKind::Menu))->setEnabled(path.size() < AttendantLevels);
    QAbstractButton* chosen = m_kinds->button(static_cast<int>(m_entry.kind));
    if (!chosen || !chosen->isEnabled())
        chosen = m_kinds->button(static_cast<int>(AAKind::NotStored));
    chosen->setChecked(true);
    chosen->setFocus();
}

AAEntry CDlgDISAAutoAttendant::GetResult() const
{
    AAEntry entry = m_entry;
    entry.kind = static_cast<AAKind>(m_kinds->checkedId());
    if (entry.kind == AAKind::Extension || entry.kind == AAKind::Group)
        entry.value = (entry.kind == AAKind::Extension ? m_jacks : m_groups)->currentData().toInt();
    return entry;
}

void CDlgDISAAutoAttendant::SetCaptionFor(const AAPath& path)
{
    if (path.size() == 1)
        setWindowTitle(m_console.Format(text::AaDialCaptionFirst, path[0]));
    else if (path.size() == 2)
        setWindowTitle(m_console.Format(text::AaDialCaptionSecond, path[0], path[1]));
    else
        setWindowTitle(m_console.Format(text::AaDialCaptionThird, path[0], path[1], path[2]));
}

// The detail is greyed unless its kind is chosen. A list stands beside the button, anything else below it.
void CDlgDISAAutoAttendant::AddKind(QGridLayout& rows, AAKind kind, int control, TextId label, QWidget* detail)
{
    auto* button = MakeChoiceButton<QRadioButton>(control, m_console.GetText(label));
    m_kinds->addButton(button, static_cast<int>(kind));
    const int row = rows.rowCount();
    rows.addWidget(button, row, 0);
    if (!detail)
        return;
    if (qobject_cast<QComboBox*>(detail))
        rows.addWidget(detail, row, 1);
    else
        rows.addWidget(detail, row + 1, 0, 1, 2);
    detail->setEnabled(false);
    connect(button, &QRadioButton::toggled, detail, &QWidget::setEnabled);
}

// A stored number beyond the usual ones gets an entry of its own, so that OK keeps it.
QComboBox* CDlgDISAAutoAttendant::MakeList(AAKind kind, int control, const std::function<QString(int)>& entryText) const
{
    auto* list = MakeControl<QComboBox>(control);
    for (int number = 1; number <= ListedEntries; ++number)
        list->addItem(entryText(number), number);
    if (m_entry.kind == kind) {
        if (list->findData(m_entry.value) < 0)
            list->addItem(entryText(m_entry.value), m_entry.value);
        list->setCurrentIndex(list->findData(m_entry.value));
    }
    return list;
}

// The keys with which the message of this menu is recorded and heard at a telephone.
QWidget* CDlgDISAAutoAttendant::MakeOgmHints(const AAPath& path) const
{
    QString record;
    QString play;
    if (path.size() == 1) {
        record = m_console.Format(text::AaDialRecordFirst, path[0]);
        play = m_console.Format(text::AaDialPlayFirst, path[0]);
    } else if (path.size() == 2) {
        record = m_console.Format(text::AaDialRecordSecond, path[0], path[1]);
        play = m_console.Format(text::AaDialPlaySecond, path[0], path[1]);
    }
    auto* hints = new QWidget;
    auto* rows = new QFormLayout(hints);
    rows->setContentsMargins(OgmIndent, 0, 0, 0);
    rows->addRow(MakeLabel(RecordLabel, m_console.GetText(text::AaDialToRecord)), MakeLabel(RecordKeys, record));
    rows->addRow(MakeLabel(PlayLabel, m_console.GetText(text::AaDialToPlay)), MakeLabel(PlayKeys, play));
    return hints;
}

} // namespace qvhr
