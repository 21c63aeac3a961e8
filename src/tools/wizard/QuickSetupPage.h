// The frame of a page of the quick setup: its heading, a form over the wizard's record, and the buttons.
// A page ends with Next, Back, ValueEntered (Finish), Cancel or LeaveWizard, and keeps its state for the next time.
#pragma once

#include "framework/DialogBase.h"
#include "framework/screen/Form.h"
#include "tools/wizard/QuickSetupRecord.h"

class QLabel;

namespace qvhr {

class QuickSetupPage : public DialogBase
{
public:
    ~QuickSetupPage() override;

    // A wizard that has started by itself cannot be cancelled by the user.
    void SetStartedFromMenu(bool fromMenu);

protected:
    struct Spec {
        int step = 0;
        int helpId = 0;
        TextId heading = TextId::None;
        TextId back = TextId::None;
        ButtonSpec next; // without a control id it gets that of Next
        TextId cancel = TextId::None;
        TextId help = TextId::None;
    };

    QuickSetupPage(Console& console, QuickSetupRecord& record, const Spec& spec);

    // Runs each time before the page shows. It may end the page.
    virtual void Prepare() {}
    // Puts what the page has been told into the record, before Next and before Back.
    virtual void Store() {}

    void OnOK() override { Leave(DialogResult::Next); }
    void OnCancel() override;

    // The constructor of a page declares its controls in GetForm().Body().
    Form& GetForm() const { return *m_form; }
    QLabel& AddNote(int control, const QString& text);
    // For a control whose value is the page's own until Store.
    static Value Bind(int& variable);

    void EnableBack(bool enabled);
    // Next, Cancel and Help.
    void EnableButtons(bool enabled);

    // On a failure it shows a message and cancels the page. The places of the three failures follow each other.
    bool LoadPlans(NumberingPlans& plans, std::uint16_t firstPlace);

    QuickSetupRecord& m_record;

private:
    void OnInitDialog() final;
    void OnCloseRequest() final;
    void AddButtons(QBoxLayout& page, const Spec& spec);
    void Leave(DialogResult result);

    std::unique_ptr<Form> m_form;
    QPushButton* m_back = nullptr;
    ButtonRow m_buttons;
    bool m_fromMenu = false;
    bool m_formComplete = false;
};

} // namespace qvhr
