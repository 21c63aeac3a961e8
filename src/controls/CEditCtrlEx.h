// A line edit that filters and limits what the user enters. A text that the program sets is shown as it is, so that
// a stored value which the filter would not pass survives until the user changes it.
#pragma once

#include "controls/CharFilter.h"

#include <QLineEdit>

namespace qvhr {

class CEditCtrlEx : public QLineEdit
{
    Q_OBJECT

public:
    explicit CEditCtrlEx(QWidget* parent = nullptr);

    void SetMode(CharMask mask) { m_filter.mask = mask; }

    // Stops the user from making the text longer than this (0 for no limit). Unlike setMaxLength it cuts nothing.
    void SetMaxLength(int length) { m_filter.maxLength = length; }

    // Where the text goes: what it cannot hold is refused.
    void SetHolds(CharacterTest holds) { m_filter.holds = std::move(holds); }

    // Replaces mode and length, and also the rule that a text does not begin with a hyphen or a bracket.
    void SetFilter(const CharFilter& filter) { m_filter = filter; }
    const CharFilter& Filter() const { return m_filter; }

    // A secret text is masked except while it is being edited.
    void SetSecret(bool secret);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Validator;

    void FilterEdit(QString& edited, int& caret) const;
    void ShowSecret(bool editing);

    CharFilter m_filter{.leadingMarks = false};
    QString m_textBeforeEdit;
    int m_selectionBeforeEdit = 0; // its length
    bool m_secret = false;
};

} // namespace qvhr
