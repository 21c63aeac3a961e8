// Asks what one digit of the automated attendant leads to.
#pragma once

#include "data/AttendantTree.h"
#include "framework/DialogBase.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;

namespace qvhr {

class CDlgDISAAutoAttendant : public DialogBase
{
public:
    // `items` holds the menus and the extensions' numbers and names.
    CDlgDISAAutoAttendant(Console& console, const ItemSet& items, const AAPath& path);

    // The chosen kind, with the chosen jack or group; the other kinds keep the value that the entry had.
    AAEntry GetResult() const;

private:
    void SetCaptionFor(const AAPath& path);
    void AddKind(QGridLayout& rows, AAKind kind, int control, TextId label, QWidget* detail = nullptr);
    QComboBox* MakeList(AAKind kind, int control, const std::function<QString(int)>& entryText) const;
    QWidget* MakeOgmHints(const AAPath& path) const;

    AAEntry m_entry;
    QButtonGroup* m_kinds;
    QComboBox* m_jacks;
    QComboBox* m_groups;
};

} // namespace qvhr
