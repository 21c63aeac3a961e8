#include "framework/screen/CViewFormBase.h"

#include "controls/CImageButton.h"
#include "controls/Icons.h"
#include "controls/MakeControl.h"
#include "data/CPbxDataManager.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/HelpLauncher.h"
#include "framework/Messages.h"
#include "framework/ScreenCatalog.h"
#include "framework/ScreenLayoutFile.h"
#include "framework/ScreenTitles.h"
#include "texts/Common.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace qvhr {

namespace {

enum ControlId { ApplyButton = 1006, OkButton = 1007, CancelButton = 1008, HelpButton = 1012, HintLine = 1013 };

constexpr int Margin = 10;
constexpr int GapBeforeHelp = 18;
constexpr int WidthForHints = 480;

void CopyItems(const ItemSet& from, const std::vector<ItemId>& ids, ItemSet& to)
{
    for (const ItemId id : ids)
        to.SetBytes(id, from.Bytes(id));
}

} // namespace

CViewFormBase::CViewFormBase(Console& console, ScreenNumber screen, ScreenSpec spec)
    : m_console(console), m_screen(screen), m_spec(std::move(spec)), m_record(m_spec.items),
      m_form(std::make_unique<Form>(console, m_record, ToInt(screen)))
{
    CopyItems(m_spec.readOnly, m_spec.readOnly.Ids(), m_record);
    BuildFrame();
    SetControlTexts();
    connect(m_form.get(), &Form::HintChanged, this, &CViewFormBase::ShowItemHint);
    connect(m_form.get(), &Form::Idle, this, &CViewFormBase::ReportClosed, Qt::QueuedConnection);
    connect(m_form.get(), &Form::PasteRefused, this,
            [this] { Warn(PasteRefusedText(m_console), m_spec.pasteRefused); });
}

CViewFormBase::~CViewFormBase()
{
    if (m_console.Registry().FindScreen(m_screen) == this)
        m_console.Registry().UnregisterScreen(m_screen);
}

bool CViewFormBase::Open(int itemKey)
{
    const auto busy = m_form->Busy();
    if (!m_record.IsEmpty() && !Succeeded(LoadScreenData(m_record, true), m_spec.steps.read))
        return false;
    if (!Accept(m_record))
        return false;
    m_snapshot = m_record;

    Build(m_form->Body());
    m_form->Complete();
    for (FormGrid* grid : m_form->Grids()) {
        if (grid->LayoutKey() != 0)
            grid->RestoreColumnWidths(m_console.Layout().LoadGridColumnWidths(m_screen, grid->LayoutKey()).widths);
    }
    m_console.Registry().RegisterScreen(m_screen, this);
    ShowItem(itemKey);
    return true;
}

void CViewFormBase::Close()
{
    if (std::exchange(m_closing, true))
        return;
    const auto busy = m_form->Busy();
    setEnabled(false);
    for (const FormGrid* grid : m_form->Grids()) {
        if (grid->LayoutKey() != 0 && !grid->IsHidden())
            m_console.Layout().SaveGridColumnWidths(m_screen, grid->LayoutKey(), {grid->ColumnWidths()});
    }
    m_console.Screens().NotifyScreenClosed(m_screen);
}

void CViewFormBase::OnFormCancel()
{
    // The close box can be reached while a transfer of this screen is still ending.
    if (m_closing || m_form->IsBusy())
        return;
    const auto busy = m_form->Busy();
    DialogResult answer = DialogResult::No;
    if (StateFor(Checks::OnCancel) != ScreenState::Unchanged)
        RunModal([&] { answer = AskYesNoCancel(m_console, text::SaveChanges); });
    if (answer == DialogResult::No || (answer == DialogResult::Yes && Save(Commit::Cancel)))
        Close();
}

void CViewFormBase::OnFormHelp()
{
    m_form->EndEditing();
    m_console.Help().ShowHelpPage(ToInt(m_screen));
}

bool CViewFormBase::OnExternalOkApply(Commit commit)
{
    const auto busy = m_form->Busy();
    const bool saved = Save(commit);
    if (saved && commit == Commit::Ok)
        Close();
    return saved;
}

ScreenState CViewFormBase::OnQueryUnchanged()
{
    m_form->EndEditing();
    const ItemSet outgoing = Outgoing();
    if (const auto objection = CheckOnQuery(outgoing)) {
        PointAt(*objection);
        return ScreenState::Invalid;
    }
    return outgoing == m_snapshot ? ScreenState::Unchanged : ScreenState::Changed;
}

void CViewFormBase::OnReactivate(int itemKey)
{
    emit ActivationRequested();
    ShowItem(itemKey);
}

void CViewFormBase::OnActivateView(bool active)
{
    m_form->EndEditing();
    // The frame gives the focus back to whatever had it, but a cell's editor has gone by then.
    if (active)
        m_form->FocusEditedGrid();
}

void CViewFormBase::OnDataItemChanged(const ChangeNotice& notice)
{
    const auto follow = std::ranges::find(m_spec.follows, notice.item, &Follow::trigger);
    if (m_closing || follow == m_spec.follows.end())
        return;
    m_form->EndEditing();
    m_form->Change([&](ItemSet& record) {
        for (const ChangeNotice::Change& change : notice.changes) {
            if (record.Contains(change.place.item)) {
                record.SetNumber(change.place, change.value);
                m_snapshot.SetNumber(change.place, change.value);
            }
        }
        if (!follow->reread.empty())
            Reread(follow->reread, follow->step != 0 ? follow->step : m_spec.steps.reread, false);
    });
}

void CViewFormBase::OnLanguageChanged()
{
    m_form->EndEditing();
    SetControlTexts();
    m_form->Relabel();
    ShowItemHint(m_hintKey);
}

// The scroll area's own hint stops growing at a few lines of text.
QSize CViewFormBase::sizeHint() const
{
    const QSize content = m_scroll->widget()->sizeHint();
    return {std::max({QWidget::sizeHint().width(), content.width(), m_form->ScaleLength(WidthForHints)}),
            QWidget::sizeHint().height() - m_scroll->sizeHint().height() + content.height()};
}

std::vector<ChangeNotice> CViewFormBase::Announce(const ItemSet& before, const ItemSet& after) const
{
    std::vector<ChangeNotice> notices;
    for (const ItemId id : m_spec.announces) {
        if (before.Bytes(id) != after.Bytes(id))
            notices.emplace_back(id);
    }
    return notices;
}

void CViewFormBase::ShowItem(int key)
{
    if (m_form->FocusItem(key))
        return;
    // Left to itself the focus would go to a button, which empties the hint line.
    if (!m_form->FocusFirst())
        setFocus();
    // An item that is greyed just now still tells the user where it is programmed.
    if (FindCatalogEntry(m_console.Variant(), m_screen, key))
        ShowItemHint(key);
}

QString CViewFormBase::HintText(int key) const
{
    const auto entry = FindCatalogEntry(m_console.Variant(), m_screen, key);
    return entry ? m_console.GetText(entry->label) + ' ' + m_console.GetText(entry->title) : QString();
}

DataResult CViewFormBase::LoadScreenData(ItemSet& items, bool showErrors)
{
    return m_console.Data().GetData(items, showErrors);
}

DataResult CViewFormBase::SaveScreenData(const ItemSet& items)
{
    return m_console.Data().SetData(items);
}

ItemSet CViewFormBase::Outgoing() const
{
    ItemSet outgoing = m_record;
    Gather(outgoing);
    return outgoing;
}

bool CViewFormBase::Reread(const std::vector<ItemId>& ids, StepCode step, bool showErrors)
{
    ItemSet fresh;
    CopyItems(m_snapshot, ids, fresh);
    if (!Succeeded(LoadScreenData(fresh, showErrors), step))
        return false;
    CopyItems(fresh, ids, m_record);
    CopyItems(fresh, ids, m_snapshot);
    return true;
}

void CViewFormBase::ShowItemHint(int key)
{
    m_hintKey = key;
    m_hint->setText(HintText(key));
}

DialogResult CViewFormBase::RunCompanion(DialogBase& dialog)
{
    DialogResult result = DialogResult::Cancel;
    RunModal([&] { result = dialog.DoModal(); });
    return result;
}

void CViewFormBase::RunModal(const std::function<void()>& dialog)
{
    const auto busy = m_form->Busy();
    dialog();
    if (!m_closing)
        emit ActivationRequested();
}

void CViewFormBase::Warn(const Label& warning, std::optional<MessageCode> code)
{
    RunModal([&] { ShowWarning(m_console, m_form->Resolve(warning), code); });
}

bool CViewFormBase::Confirm(const Label& question)
{
    bool confirmed = false;
    RunModal([&] { confirmed = AskYesNo(m_console, m_form->Resolve(question)); });
    return confirmed;
}

void CViewFormBase::BuildFrame()
{
    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](ControlId id, TextId caption, const char* icon,
                               void (CViewFormBase::*action)()) -> CImageButton& {
        auto* button = MakeControl<CImageButton>(id);
        button->SetBitmaps(Icon(icon));
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, action);
        connect(button, &CButtonEX::GotFocus, this, [this] { ShowItemHint(0); });
        buttons->addWidget(button);
        m_buttons.emplace_back(button, caption);
        return *button;
    };
    addButton(OkButton, text::Ok, "ok", &CViewFormBase::OnFormOk);
    addButton(CancelButton, text::Cancel, "cancel", &CViewFormBase::OnFormCancel);
    // A screen without settings has nothing that Apply could write; OK and Cancel still close it.
    addButton(ApplyButton, text::Apply, "apply", &CViewFormBase::OnFormApply).setEnabled(!m_spec.items.IsEmpty());
    buttons->addSpacing(GapBeforeHelp);
    addButton(HelpButton, text::Help, "help", &CViewFormBase::OnFormHelp);
    buttons->addStretch();

    m_hint = MakeLabel(HintLine);
    m_hint->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_hint->setMargin(2);
    m_hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* head = new QWidget;
    auto* headLayout = new QVBoxLayout(head);
    headLayout->addLayout(buttons);
    headLayout->addWidget(m_hint);
    headLayout->setContentsMargins(Margin, Margin, Margin, 0);

    // The form keeps its natural size in the top left corner, however large the window is.
    auto* sheet = new QWidget;
    (new QVBoxLayout(sheet))->addWidget(m_form.get(), 0, Qt::AlignLeft | Qt::AlignTop);
    sheet->layout()->setContentsMargins(Margin, Margin, Margin, Margin);
    m_form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(sheet);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins({});
    page->setSpacing(0);
    page->addWidget(head);
    page->addWidget(m_scroll, 1);
}

void CViewFormBase::SetControlTexts()
{
    setWindowTitle(FormatProgramTitle(m_console, m_screen));
    for (const auto& [button, caption] : m_buttons)
        button->setText(m_console.GetText(caption));
}

ScreenState CViewFormBase::StateFor(Checks occasion)
{
    m_form->EndEditing();
    const ItemSet outgoing = Outgoing();
    if (Examine(outgoing, occasion))
        return ScreenState::Invalid;
    return outgoing == m_snapshot ? ScreenState::Unchanged : ScreenState::Changed;
}

bool CViewFormBase::Save(Commit commit)
{
    if (m_closing)
        return false;
    m_form->EndEditing();
    OnCommitRequested();
    ItemSet outgoing = Outgoing();
    if (const auto objection = Examine(outgoing, Checks::OnOkAndApply)) {
        Object(*objection, commit);
        return false;
    }
    if (!BeforeCompare(outgoing, commit))
        return false;
    if (outgoing != m_snapshot && !(BeforeWrite(outgoing, commit) && Write(outgoing, commit)))
        return false;
    m_form->Change([&](ItemSet& record) { record = outgoing; });
    return true;
}

std::optional<Objection> CViewFormBase::CheckOnQuery(const ItemSet& outgoing) const
{
    return Examine(outgoing, Checks::OnQuery);
}

std::optional<Objection> CViewFormBase::Examine(const ItemSet& outgoing, Checks occasion) const
{
    return outgoing != m_snapshot || m_spec.checks >= occasion ? Check(outgoing) : std::nullopt;
}

void CViewFormBase::Object(const Objection& objection, Commit commit)
{
    const MessageCode code = objection.code.For(commit);
    Warn(objection.text, code.Value() != 0 ? std::optional(code) : std::nullopt);
    PointAt(objection);
}

void CViewFormBase::PointAt(const Objection& objection)
{
    if (const auto* place = std::get_if<Place>(&objection.focus))
        m_form->FocusPlace(*place);
    else
        m_form->FocusControl(std::get<int>(objection.focus));
}

bool CViewFormBase::Write(const ItemSet& outgoing, Commit commit)
{
    ItemSet written;
    CopyItems(outgoing, m_spec.items.Ids(), written);
    // The link can be lost, and the screen closed, under one of its own questions.
    if (m_closing || !Succeeded(SaveScreenData(written), m_spec.steps.write.For(commit)))
        return false;
    const ItemSet before = std::exchange(m_snapshot, outgoing);
    for (const ChangeNotice& notice : Announce(before, outgoing))
        m_console.Screens().BroadcastToScreens(notice);
    return true;
}

bool CViewFormBase::Succeeded(DataResult result, StepCode step)
{
    if (result == DataResult::LinkFailure) {
        if (const auto error = m_console.Data().GetLastError())
            m_console.ReportError({error->status, step});
    }
    return result == DataResult::Done;
}

void CViewFormBase::ReportClosed()
{
    if (m_closing && !m_form->IsBusy() && !std::exchange(m_closeReported, true))
        emit Closed();
}

} // namespace qvhr
