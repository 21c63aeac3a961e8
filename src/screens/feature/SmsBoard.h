// One page of the SMS routing table: a grid with a row for each location, and below it the pool of the CO lines or
// jacks that have none. They are dragged from cell to cell.
#pragma once

#include "framework/screen/Form.h"
#include "screens/feature/SmsPlacement.h"

namespace qvhr {

class SmsBoard
{
public:
    struct Spec {
        SmsMembers members;
        int routingControl = 0;
        int poolControl = 0;
        int hint = 0;
        TextId title = TextId::None;
        TextId heading = TextId::None;
        TextId advice = TextId::None;
        QString icon;
        int cellWidth = 0; // the least
        std::function<QString(int member)> cellText;
        std::function<QString(int member)> tipText;
        // For a double click or Enter on a member.
        std::function<void(int member)> open;
    };

    SmsBoard(Form& form, FormTabs& tabs, Spec spec);
    SmsBoard(const SmsBoard&) = delete;
    SmsBoard& operator=(const SmsBoard&) = delete;

    // Then focuses the member where it has landed.
    void Move(int member, int location);
    void Focus(int member);
    bool IsFocusOnEmptyCell() const;

private:
    struct Spot {
        CGridControl* grid = nullptr;
        int row = 0;
        int column = 0;

        bool operator==(const Spot&) const = default;
    };

    void SetUp(CGridControl& grid, int rows, int columns, int headings, int dragGroup);
    void Show();
    void ShowMember(const Spot& spot, std::optional<int> member);
    void FitColumns();
    Spot SpotOf(int member) const;
    std::optional<int> MemberAt(const Spot& spot) const;
    void OnDrop(const Spot& target);

    Form& m_form;
    Spec m_spec;
    CGridControl* m_routing = nullptr;
    CGridControl* m_pool = nullptr;
    std::optional<int> m_dragged; // Only while a drag that began on this board is running.
};

} // namespace qvhr
