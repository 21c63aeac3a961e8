#include "screens/feature/CViewDISAAutoAttendant.h"

#include "data/Items.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/Console.h"
#include "framework/choices/DisaChoices.h"
#include "framework/screen/ExtensionRows.h"
#include "screens/feature/AttendantTreeView.h"
#include "screens/feature/CDlgDISAAutoAttendant.h"
#include "screens/feature/DisaRules.h"
#include "texts/Disa.h"

#include <QAction>

namespace qvhr {

namespace {

constexpr int ModeKey = 101;
constexpr int WaitTimeKey = 1082;
constexpr int TopMenuKey = 1163;
constexpr int FirstSubMenuKey = 1; // and one more for each first digit

ScreenSpec AttendantSpec()
{
    ScreenSpec spec{
        .items = {item::AttendantMode, item::AttendantWaitTime},
        .readOnly = {item::CoModeDay, item::CoModeNight, item::CoModeLunch, item::ExtensionNumbers,
                     item::ExtensionNames},
        .steps = {.read = 0x8501, .write = 0x8502, .reread = 0x8503},
        .follows = {FollowExtensionNames(), FollowExtensionNames(item::ExtensionNames)},
    };
    const ItemSet menus = AttendantMenuItems();
    for (const ItemId menu : menus.Ids())
        spec.items.Add(menu);
    const std::vector lineModes{item::CoModeDay, item::CoModeNight, item::CoModeLunch};
    for (const ItemId modes : lineModes)
        spec.follows.push_back({.trigger = modes, .reread = lineModes, .step = 0x8504});
    return spec;
}

// The first entry of the deepest menu under a first digit, or that digit itself when it opens none.
AAPath FirstDeepestEntry(const ItemSet& items, int digit)
{
    if (!OpensMenu(items, {digit}))
        return {digit};
    for (const AAPath& second : PathsBelow({digit})) {
        if (OpensMenu(items, second))
            return PathsBelow(second).front();
    }
    return {digit, 0};
}

} // namespace

CViewDISAAutoAttendant::CViewDISAAutoAttendant(Console& console)
    : CViewFormBase(console, ScreenNumber::DISAAutoAttendant, AttendantSpec())
{}

bool CViewDISAAutoAttendant::OnExternalOkApply(Commit commit)
{
    m_warned = false;
    return CViewFormBase::OnExternalOkApply(commit) && !m_warned;
}

void CViewDISAAutoAttendant::Build(FormSection& form)
{
    const Field mode = Choice(item::AttendantMode, text::AttendantModeEntries).ShownOrElse(0);
    auto& modes = form.Group(text::AttendantModeTitle);
    auto& buttons = modes.Row();
    buttons.Radio({.control = 1085, .hint = ModeKey}, mode, 0);
    buttons.Radio({.control = 1160, .hint = ModeKey}, mode, 1);
    modes.Row()
        .Combo({.control = 1082, .hint = WaitTimeKey, .label = text::AttendantWaitTime},
               Choice(item::AttendantWaitTime, choices::AttendantWaitTime()).ShownOrElse(0))
        .EnabledIf(IsAttendantOn);
    BuildTable(form.Group(text::AttendantTable));
}

void CViewDISAAutoAttendant::BuildTable(FormSection& table)
{
    table.EnabledIf(IsAttendantOn);
    m_tree = new AttendantTreeView(m_console);
    auto* edit = new QAction(m_tree);
    auto* clear = new QAction(m_tree);
    edit->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    edit->setShortcutContext(Qt::WidgetShortcut);
    m_tree->addActions({edit, clear});
    m_tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(edit, &QAction::triggered, this, &CViewDISAAutoAttendant::EditEntry);
    connect(clear, &QAction::triggered, this, &CViewDISAAutoAttendant::ClearEntry);
    connect(m_tree, &QTreeWidget::doubleClicked, edit, &QAction::trigger);
    connect(m_tree, &QTreeWidget::currentItemChanged, &GetForm(), [this] { ShowItemHint(TopMenuKey); });

    auto& row = table.Row();
    row.Custom({.control = 1163, .hint = TopMenuKey}, m_tree, [this, edit, clear] {
        edit->setText(m_console.GetText(text::AttendantMenuEdit));
        clear->setText(m_console.GetText(text::AttendantMenuClear));
        m_tree->BuildAATree(Record());
    });
    auto& buttons = row.Column();
    buttons.Button({.control = 1083, .label = text::AttendantEdit}, [this] { EditEntry(); });
    buttons.Button({.control = 1084, .label = text::AttendantClear}, [this] { ClearEntry(); });
}

bool CViewDISAAutoAttendant::BeforeWrite(ItemSet& outgoing, Commit)
{
    if (!IsAttendantUnreachable(outgoing))
        return true;
    m_warned = true;
    const DialogResult answer = Caution(text::AttendantNoLineFirst, text::AttendantNoLineLast, MessageButtons::Ok);
    if (answer == DialogResult::Ok && !IsClosing() && m_console.Customization().IsScreenShown(ScreenNumber::CoLineMode))
        m_console.Screens().OpenScreen(ScreenNumber::CoLineMode);
    return true;
}

void CViewDISAAutoAttendant::ShowItem(int key)
{
    const int digit = key - FirstSubMenuKey;
    const bool isSubMenu = digit >= 0 && digit < MenuDigits;
    if (IsAttendantOn(Record()) && (isSubMenu || key == TopMenuKey)) {
        m_tree->Select(isSubMenu ? FirstDeepestEntry(Record(), digit) : AAPath{0});
        CViewFormBase::ShowItem(TopMenuKey);
    } else {
        CViewFormBase::ShowItem(IsAttendantOn(Record()) && key == WaitTimeKey ? WaitTimeKey : ModeKey);
    }
}

// The menus below each first digit are a program of their own.
QString CViewDISAAutoAttendant::HintText(int key) const
{
    const AAPath path = key == TopMenuKey ? m_tree->SelectedPath() : AAPath();
    return CViewFormBase::HintText(path.size() > 1 ? FirstSubMenuKey + path.front() : key);
}

void CViewDISAAutoAttendant::EditEntry()
{
    const AAPath path = m_tree->SelectedPath();
    if (path.empty())
        return;
    CDlgDISAAutoAttendant dialog(m_console, Record(), path);
    if (RunCompanion(dialog) == DialogResult::Ok)
        Assign(path, dialog.GetResult().kind, dialog.GetResult().value);
}

void CViewDISAAutoAttendant::ClearEntry()
{
    const AAPath path = m_tree->SelectedPath();
    if (path.empty())
        return;
    if (const AAEntry entry = EntryAt(Record(), path); entry.kind != AAKind::NotStored)
        Assign(path, AAKind::NotStored, entry.value);
}

void CViewDISAAutoAttendant::Assign(const AAPath& path, AAKind kind, int value)
{
    const bool dropsMenu = OpensMenu(Record(), path) && kind != AAKind::Menu;
    if (!dropsMenu || Caution(text::AttendantDropMenuFirst, text::AttendantDropMenuLast, MessageButtons::YesNo) ==
                          DialogResult::Yes) {
        GetForm().Change([&](ItemSet& record) { AssignEntry(record, Snapshot(), path, kind, value); });
        m_tree->currentItem()->setExpanded(true);
    }
    GetForm().FocusItem(TopMenuKey);
}

DialogResult CViewDISAAutoAttendant::Caution(TextId first, TextId last, MessageButtons buttons)
{
    DialogResult answer = DialogResult::Cancel;
    RunModal([&] {
        answer = ShowMessage(
            m_console,
            {.text = m_console.GetTextRange(first, last), .icon = MessageIcon::Exclamation, .buttons = buttons});
    });
    return answer;
}

} // namespace qvhr
