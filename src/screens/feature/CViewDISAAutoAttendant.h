// The automated attendant: whether DISA calls meet it, how long it waits, and where each digit of its menus leads.
#pragma once

#include "data/AttendantTree.h"
#include "framework/Messages.h"
#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class AttendantTreeView;

class CViewDISAAutoAttendant : public CViewFormBase
{
public:
    explicit CViewDISAAutoAttendant(Console& console);

    // Also false after the warning about the CO lines: whoever is closing the screens must leave the user there.
    bool OnExternalOkApply(Commit commit) override;

private:
    void Build(FormSection& form) override;
    bool BeforeWrite(ItemSet& outgoing, Commit commit) override;
    void ShowItem(int key) override;
    QString HintText(int key) const override;

    void BuildTable(FormSection& table);
    void EditEntry();
    void ClearEntry();
    void Assign(const AAPath& path, AAKind kind, int value);
    DialogResult Caution(TextId first, TextId last, MessageButtons buttons);

    AttendantTreeView* m_tree = nullptr;
    bool m_warned = false;
};

} // namespace qvhr
