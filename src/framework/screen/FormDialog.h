// A dialog that is a form over a copy of a screen's record, so that Cancel has nothing to undo.
#pragma once

#include "framework/DialogBase.h"
#include "framework/screen/Form.h"

namespace qvhr {

class FormDialog : public DialogBase
{
public:
    ~FormDialog() override;

    // With the user's edits, for the screen to take after OK.
    const ItemSet& Record() const { return m_record; }

protected:
    FormDialog(Console& console, ItemSet record, TextId caption, int helpId, QWidget* parent = nullptr);

    // The constructor of the derived class declares its controls in GetForm().Body().
    Form& GetForm() const { return *m_form; }

    void OnInitDialog() override;

private:
    ItemSet m_record;
    std::unique_ptr<Form> m_form; // Goes before the record that it refers to.
};

} // namespace qvhr
