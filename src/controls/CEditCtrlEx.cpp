#include "controls/CEditCtrlEx.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace qvhr {

namespace {

qsizetype CommonPrefixLength(QStringView left, QStringView right)
{
    return std::mismatch(left.begin(), left.end(), right.begin(), right.end()).first - left.begin();
}

} // namespace

// A validator sees every way in (keys, paste, drop, input method) before any signal tells of the new text.
class CEditCtrlEx::Validator : public QValidator
{
public:
    explicit Validator(CEditCtrlEx& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& text, int& caret) const override
    {
        // setText clears the modified flag before it asks.
        if (m_edit.isModified())
            m_edit.FilterEdit(text, caret);
        m_edit.m_textBeforeEdit = text;
        return Acceptable;
    }

private:
    CEditCtrlEx& m_edit;
};

CEditCtrlEx::CEditCtrlEx(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new Validator(*this));
    connect(this, &QLineEdit::selectionChanged, this, [this] { m_selectionBeforeEdit = selectionLength(); });
}

void CEditCtrlEx::SetSecret(bool secret)
{
    m_secret = secret;
    setEchoMode(Normal);
    ShowSecret(hasFocus());
}

void CEditCtrlEx::keyPressEvent(QKeyEvent* event)
{
    // A refused key is dropped here, for otherwise it would still delete the selection.
    const QString typed = event->text();
    const bool isCharacter = !typed.isEmpty() && (typed.front().isPrint() || typed.front().isSurrogate());
    if (isCharacter)
        ShowSecret(true);
    if (isCharacter && !event->modifiers().testFlag(Qt::ControlModifier) && !m_filter.Admits(typed.front()))
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

void CEditCtrlEx::focusInEvent(QFocusEvent* event)
{
    // A window that opens or comes to the front with the focus here has not begun an edit.
    const Qt::FocusReason reason = event->reason();
    ShowSecret(reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason);
    QLineEdit::focusInEvent(event);
}

void CEditCtrlEx::mousePressEvent(QMouseEvent* event)
{
    ShowSecret(true);
    QLineEdit::mousePressEvent(event);
}

void CEditCtrlEx::focusOutEvent(QFocusEvent* event)
{
    // The edit goes on while its own context menu is open.
    ShowSecret(event->reason() == Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(event);
}

void CEditCtrlEx::FilterEdit(QString& edited, int& caret) const
{
    const qsizetype tailLength = edited.size() - caret;
    const qsizetype oldHeadLength = m_textBeforeEdit.size() - m_selectionBeforeEdit - tailLength;
    const QString oldHead = m_filter.Clean(m_textBeforeEdit.left(std::max<qsizetype>(0, oldHeadLength)));
    const QString head = m_filter.Clean(edited.left(caret));
    const QString cleaned = m_filter.Clean(edited);

    // Only what this edit put in front of the caret gives way to the limit.
    const qsizetype inserted = head.size() - CommonPrefixLength(head, oldHead);
    const qsizetype excess = m_filter.maxLength > 0 ? cleaned.size() - m_filter.maxLength : 0;
    const qsizetype cut = std::clamp<qsizetype>(excess, 0, inserted);
    const qsizetype cutFrom = head.size() - cut;

    // The caret goes where the user's own entry was first changed: before a character that it lost, or past one that
    // changed its case, so that the next key still comes after it. A stored text that the filter would not pass loses
    // its characters too, but they say nothing of what was just entered.
    const qsizetype start = std::min<qsizetype>(CommonPrefixLength(m_textBeforeEdit, edited), caret);
    const qsizetype keptStart = m_filter.Clean(edited.left(start)).size();
    const bool lost = head.size() - keptStart < caret - start;
    const qsizetype changed =
        keptStart + CommonPrefixLength(QStringView(edited).mid(start), QStringView(cleaned).mid(keptStart));
    const qsizetype at = lost ? changed : std::min(changed + 1, head.size());
    caret = static_cast<int>(at > cutFrom ? std::max(cutFrom, at - cut) : at);
    edited = cleaned;
    edited.remove(cutFrom, cut);
}

void CEditCtrlEx::ShowSecret(bool editing)
{
    if (m_secret)
        setEchoMode(editing && !isReadOnly() ? Normal : Password);
}

} // namespace qvhr
