// The controls of a screen or a dialog, bound to one record. The record is the only state: an edit changes it, and
// then everything is shown again from it. So a change of language is no more than showing it again.
#pragma once

#include "framework/screen/FormSection.h"

#include <QScopeGuard>
#include <QWidget>

#include <map>
#include <memory>

class QButtonGroup;

namespace qvhr {

class Console;

class Form : public QWidget
{
    Q_OBJECT

public:
    // A row that is copied in one of the grids can be pasted only where `copyTag` is the same.
    Form(Console& console, ItemSet& record, int copyTag = 0, QWidget* parent = nullptr);
    ~Form() override;

    // Declare the controls in the body, then call Complete once.
    FormSection& Body() const { return *m_body; }
    void Complete();

    ItemSet& Record() const { return m_record; }
    // Every edit goes through here. It may run dialogs.
    void Change(const std::function<void(ItemSet&)>& edit);
    void Show();
    void Relabel();
    // Ends the open cell editor, keeping what was typed, and drops the copy marks.
    void EndEditing();

    // These give false when there is no such field or it cannot take the focus.
    bool FocusFirst();
    bool FocusItem(int key); // by hint key, or else by control id
    bool FocusControl(int control);
    bool FocusPlace(const Place& place);
    // Does nothing unless the focus left the form from the editor of a cell.
    void FocusEditedGrid();

    // A dialog that the form or its screen runs keeps the event loop turning, and neither may be deleted under it.
    [[nodiscard]] auto Busy()
    {
        ++m_busy;
        return qScopeGuard([this] { LeaveBusy(); });
    }
    bool IsBusy() const { return m_busy > 0; }

    const std::vector<FormGrid*>& Grids() const { return m_grids; }

    // For the parts of the form.
    Console& GetConsole() const { return m_console; }
    const TextTable& Texts() const;
    QString Resolve(const Label& label) const { return label.Resolve(Texts()); }
    QString ShownText(const Field& field) const;
    std::string StoredText(const QString& shown) const;
    // What the field's control takes as typed or pasted.
    CharFilter FilterOf(const Field& field) const;
    int ScaleLength(int length) const;
    int CopyTag() const { return m_copyTag; }
    void EditNumber(const Field& field, int value);
    QButtonGroup& RadioGroup(const std::optional<Place>& place);
    void OnPageTurned();
    void Attach(FormGrid& grid);

    template <typename Part, typename... Arguments>
    Part& Make(Arguments&&... arguments)
    {
        auto part = std::make_unique<Part>(*this, std::forward<Arguments>(arguments)...);
        Part& made = *part;
        m_parts.push_back(std::move(part));
        return made;
    }

signals:
    // The item that has the focus; 0 for none.
    void HintChanged(int key);
    void PasteRefused();
    void Idle();

private:
    void ForShownParts(void (FormPart::*operation)());
    bool FocusIf(const FieldMatch& matches);
    void OnFocusChanged(QWidget* focus);
    void OnRowMarked(const FormGrid& marked);
    void ClearMarks(const FormGrid* except = nullptr);
    void LeaveBusy();

    Console& m_console;
    ItemSet& m_record;
    int m_copyTag;
    std::vector<std::unique_ptr<FormPart>> m_parts;
    FormSection* m_body;
    std::vector<FormGrid*> m_grids;
    std::map<std::optional<Place>, QButtonGroup*> m_radioGroups;
    QWidget* m_editedGrid = nullptr;
    int m_busy = 0;
    bool m_clearingMarks = false;
};

} // namespace qvhr
