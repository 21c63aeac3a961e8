// The base of every program screen: buttons, hint line, scrolling, the read, the one path to a write, and closing.
// A screen adds its ScreenSpec, the declaration of its controls, and whatever rules it has.
#pragma once

#include "framework/DialogCodes.h"
#include "framework/ScreenNumber.h"
#include "framework/screen/ChangeNotice.h"
#include "framework/screen/Form.h"
#include "framework/screen/ScreenSpec.h"

class QLabel;
class QScrollArea;

namespace qvhr {

class CImageButton;
class DialogBase;
enum class DataResult;

enum class ScreenState { Unchanged, Changed, Invalid };

class CViewFormBase : public QWidget
{
    Q_OBJECT

public:
    ~CViewFormBase() override;

    ScreenNumber Screen() const { return m_screen; }

    // Reads the items, builds the controls, registers, and shows the item of that key (0 for the first). After false
    // the screen holds nothing and is to be deleted.
    [[nodiscard]] bool Open(int itemKey = 0);
    // Drops the edits without a question and leaves the registry at once.
    void Close();
    bool IsClosing() const { return m_closing; }

    void OnFormOk() { OnExternalOkApply(Commit::Ok); }
    void OnFormApply() { OnExternalOkApply(Commit::Apply); }
    void OnFormCancel();
    void OnFormHelp();

    // True when the changes were written, or there were none.
    virtual bool OnExternalOkApply(Commit commit);
    // Shows no message, but an entry that breaks a rule gets the focus.
    ScreenState OnQueryUnchanged();
    void OnCancelRequest() { OnFormCancel(); }
    void OnReactivate(int itemKey);
    // When the screen's frame becomes the active one, or stops being it.
    void OnActivateView(bool active);
    void OnDataItemChanged(const ChangeNotice& notice);
    void OnLanguageChanged();

    QSize sizeHint() const override;

signals:
    void ActivationRequested();
    // The screen can be deleted now. This waits for any dialog that it is running.
    void Closed();

protected:
    CViewFormBase(Console& console, ScreenNumber screen, ScreenSpec spec);

    // Sees the items as they were read. What it changes does not count as an edit; false refuses to open.
    virtual bool Accept(ItemSet&) { return true; }
    virtual void Build(FormSection& form) = 0;
    // At every OK, Apply and Yes to Cancel's question, changed or not. For what is kept on the PC.
    virtual void OnCommitRequested() {}
    // Works out what follows from the edits, in the copy that is compared, checked and written.
    virtual void Gather(ItemSet&) const {}
    virtual std::optional<Objection> Check(const ItemSet&) const { return std::nullopt; }
    // What makes the screen count as unfit to be written when the console asks; by default the rules, as far as the
    // ScreenSpec applies them to unchanged data.
    virtual std::optional<Objection> CheckOnQuery(const ItemSet& outgoing) const;
    // Before the copy is compared with the snapshot, changed or not; items that other screens share are read again
    // here. False stops.
    virtual bool BeforeCompare(ItemSet&, Commit) { return true; }
    // Last questions and side effects. The screen adopts the copy only when it has been written; false stops.
    virtual bool BeforeWrite(ItemSet&, Commit) { return true; }
    // What the open screens are told after a write, where ScreenSpec::announces does not say it all.
    virtual std::vector<ChangeNotice> Announce(const ItemSet& before, const ItemSet& after) const;
    virtual void ShowItem(int key);
    virtual QString HintText(int key) const;
    virtual DataResult LoadScreenData(ItemSet& items, bool showErrors);
    virtual DataResult SaveScreenData(const ItemSet& items);

    Form& GetForm() const { return *m_form; }
    // The working record with the user's edits, and the record as it was last read or written.
    const ItemSet& Record() const { return m_record; }
    const ItemSet& Snapshot() const { return m_snapshot; }
    ItemSet Outgoing() const;
    // Reads the items into both records, so that what comes never counts as an edit.
    bool Reread(const std::vector<ItemId>& ids, StepCode step, bool showErrors);
    void ShowItemHint(int key);

    // The screen's own dialogs and messages go through these, which keep it alive under them and active after them.
    DialogResult RunCompanion(DialogBase& dialog);
    void RunModal(const std::function<void()>& dialog);
    void Warn(const Label& warning, std::optional<MessageCode> code = {});
    bool Confirm(const Label& question);

    Console& m_console;

private:
    void BuildFrame();
    void SetControlTexts();
    ScreenState StateFor(Checks occasion);
    bool Save(Commit commit);
    std::optional<Objection> Examine(const ItemSet& outgoing, Checks occasion) const;
    void Object(const Objection& objection, Commit commit);
    void PointAt(const Objection& objection);
    bool Write(const ItemSet& outgoing, Commit commit);
    bool Succeeded(DataResult result, StepCode step);
    void ReportClosed();

    ScreenNumber m_screen;
    ScreenSpec m_spec;
    ItemSet m_record;
    ItemSet m_snapshot;
    std::vector<std::pair<CImageButton*, TextId>> m_buttons;
    QLabel* m_hint = nullptr;
    QScrollArea* m_scroll = nullptr;
    std::unique_ptr<Form> m_form; // Goes before the record that it refers to.
    int m_hintKey = 0;
    bool m_closing = false;
    bool m_closeReported = false;
};

} // namespace qvhr
