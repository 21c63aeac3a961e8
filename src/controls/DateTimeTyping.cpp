#include "controls/DateTimeTyping.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace qvhr {

namespace {

// The day of that month, or the month's last day when it is shorter. Invalid when there is no such month.
QDate DayOf(int year, int month, int day)
{
    const QDate first(year, month, 1);
    if (!first.isValid() || day < 1 || day > 31)
        return {};
    return {year, month, std::min(day, first.daysInMonth())};
}

bool IsStep(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp ||
           key.key() == Qt::Key_PageDown;
}

// Pressed on its own, on the way to a shortcut or a shifted separator.
bool IsModifier(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// A space too, so that no digit is left waiting behind it.
bool IsSeparator(QChar typed)
{
    return typed.isPunct() || typed.isSymbol() || typed == u' ';
}

bool IsPlainDigit(QChar typed)
{
    return typed >= u'0' && typed <= u'9';
}

// The number of runs of digits, one for each field that the text fills.
int FieldsIn(const QString& text)
{
    int fields = 0;
    for (int i = 0; i < text.size(); ++i)
        if (IsPlainDigit(text[i]) && (i == 0 || !IsPlainDigit(text[i - 1])))
            ++fields;
    return fields;
}

} // namespace

DateTimeTyping& DateTimeTyping::Install(QDateTimeEdit& edit)
{
    return *new DateTimeTyping(edit);
}

DateTimeTyping::DateTimeTyping(QDateTimeEdit& edit)
    : QObject(&edit), m_edit(edit),
      m_line(*edit.findChild<QLineEdit*>("qt_spinbox_lineedit", Qt::FindDirectChildrenOnly))
{
    m_edit.installEventFilter(this);
    m_line.installEventFilter(this);
    // A day kept for a longer month, and digits that wait for more, hold only while the value is what typing made it.
    // A spin button, the wheel or the calendar changes it another way.
    connect(&m_edit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_changing)
            Forget();
    });
}

bool DateTimeTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_edit && event->type() == QEvent::KeyPress)
        return Key(*static_cast<QKeyEvent*>(event));
    // A shortcut or a button's mnemonic acts on the value that is held, so what was half typed is taken first.
    if (watched == &m_edit && event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The Escape that takes back a half typed digit is kept from the window's shortcuts.
        if (key.key() == Qt::Key_Escape && !m_digits.isEmpty()) {
            event->accept();
            return true;
        }
        if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !IsModifier(key) &&
            !key.matches(QKeySequence::Undo) && !key.matches(QKeySequence::Paste))
            Settle();
    }
    // A spin button and the wheel step from the value that is held, and where it cannot step the line is left as it
    // was, so it shows the value first.
    if (watched == &m_edit && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        Drop();
    if (watched == &m_edit && event->type() == QEvent::FocusOut) {
        Settle();
        Forget();
    }
    if (watched == &m_line && event->type() == QEvent::ChildPolished)
        TakePasteFromMenu(*static_cast<QChildEvent*>(event)->child());
    // The middle button pastes the selection of another window, where the desktop has one.
    if (watched == &m_line && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    if (watched == &m_line && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        static_cast<QObject&>(m_line).event(event);
        if (!m_line.hasSelectedText())
            SelectFieldAt(m_line.cursorPosition());
        return true;
    }
    return false;
}

bool DateTimeTyping::Key(const QKeyEvent& key)
{
    // A step goes from the value that is held, as the spin buttons do. At the end of the range it does nothing, so
    // the line shows that value first.
    if (IsStep(key)) {
        Drop();
        Forget();
        return false;
    }
    if (IsModifier(key))
        return false;
    const QDateTimeEdit::Section section = m_edit.currentSection();
    if (m_edit.isReadOnly() || Largest(section) == 0) {
        Settle();
        return false;
    }
    // Taking back what was half typed never changes the value. Escape does only that when there is something to take
    // back; otherwise it goes on to the window, which may close.
    if (key.matches(QKeySequence::Undo) || key.key() == Qt::Key_Escape) {
        const bool dropped = !m_digits.isEmpty();
        Drop();
        return dropped;
    }
    if (key.matches(QKeySequence::Paste)) {
        Paste(QGuiApplication::clipboard()->text());
        return true;
    }
    if (Erase(key))
        return true;
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString typed = key.text();
    if (!plain || typed.size() != 1 || !(typed[0].isDigit() || IsSeparator(typed[0]))) {
        Settle();
        return false;
    }
    // A field that Backspace, Delete or a cut has emptied is typed anew, over the value that it holds.
    if (Fields().size() != m_edit.sectionCount()) {
        ShowHeld(section);
        if (Fields().size() != m_edit.sectionCount())
            return false;
    }
    if (typed[0].isDigit())
        Digit(typed[0]);
    else
        Separator();
    return true;
}

bool DateTimeTyping::Erase(const QKeyEvent& key)
{
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key.matches(QKeySequence::Cut)) {
        Settle();
        m_line.copy();
    } else if (plain && key.key() == Qt::Key_Backspace && m_digits.size() > 1) {
        m_digits.chop(1);
        ShowPartly();
        return true;
    } else if (!plain || (key.key() != Qt::Key_Backspace && key.key() != Qt::Key_Delete)) {
        return false;
    }
    Drop();
    ShowHeld(m_edit.currentSection());
    return true;
}

void DateTimeTyping::TakePasteFromMenu(QObject& menu)
{
    if (!qobject_cast<QMenu*>(&menu))
        return;
    // The line names its entry in its own words, followed by the shortcut.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : static_cast<QMenu&>(menu).actions()) {
        if (action->text().section(u'\t', 0, 0) != paste)
            continue;
        disconnect(action, &QAction::triggered, &m_line, nullptr);
        connect(action, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
    }
}

void DateTimeTyping::Paste(const QString& text)
{
    if (m_edit.isReadOnly())
        return;
    const QString keys = text.trimmed();
    const QString heldDigits = m_digits;
    const int heldField = m_field;
    const bool heldMovedOn = m_movedOn;
    const QDateTimeEdit::Section from = m_edit.currentSection();
    const QDateTime was = m_edit.dateTime();
    const int wantedDay = m_wantedDay;
    // A whole value takes the place of what was half typed, as if that had been taken back first: the digit that
    // waited is never entered, so it neither changes a field nor chooses a half of the day. A part goes on from it,
    // as the same keys typed would.
    if (FieldsIn(keys) == m_edit.sectionCount()) {
        Drop();
        m_wantedDay = 0;
    }
    // The value changes field by field as the text is typed; whoever listens hears only the whole of it, or nothing.
    m_pasting.emplace();
    QSignalBlocker quiet(m_edit);
    const bool taken = TypePasted(keys);
    const DateTimePasting pasted = *std::exchange(m_pasting, std::nullopt);
    const QDateTime typed = m_edit.dateTime();
    const QDateTimeEdit::Section at = m_edit.currentSection();
    m_edit.setDateTime(was);
    if (taken) {
        quiet.unblock();
        m_changing = true;
        m_edit.setDateTime(typed);
        if (pasted.afternoon && m_halfOfDay)
            m_halfOfDay(*pasted.afternoon);
        m_changing = false;
    } else {
        Drop();
        m_wantedDay = wantedDay;
    }
    ShowHeld(taken ? at : from);
    // A refused paste leaves what was half typed waiting, as it was.
    if (!taken) {
        m_movedOn = heldMovedOn;
        if (!heldDigits.isEmpty()) {
            m_digits = heldDigits;
            m_field = heldField;
            ShowPartly();
        }
    }
}

bool DateTimeTyping::TypePasted(const QString& text)
{
    if (text.isEmpty() ||
        !std::ranges::all_of(text, [](QChar typed) { return IsPlainDigit(typed) || IsSeparator(typed); }))
        return false;
    // A text with every field is the whole value, wherever the selection was.
    if (FieldsIn(text) == m_edit.sectionCount())
        m_edit.setSelectedSection(m_edit.sectionAt(0));
    // A field that Backspace, Delete or a cut has emptied is typed anew.
    if (Fields().size() != m_edit.sectionCount()) {
        ShowHeld(m_edit.currentSection());
        if (Fields().size() != m_edit.sectionCount())
            return false;
    }
    for (const QChar typed : text) {
        // More digits than the fields hold: typing would start the last field over. A separator after the last
        // field, as at the end of a copied sentence, changes nothing.
        if (IsPlainDigit(typed) && m_pasting->lastEntered)
            return false;
        if (IsPlainDigit(typed))
            Digit(typed);
        else
            Separator();
        if (m_pasting->refused)
            return false;
    }
    // A field that the last digit filled has been moved on from, so that a separator typed next is already done.
    const bool movedOn = m_movedOn;
    Settle();
    m_movedOn = movedOn;
    // Typing a day that the month lacks shows the month's last day, so that a month typed next can still take it.
    // A whole date names its month too, so its day must be there.
    if (FieldsIn(text) == m_edit.sectionCount() && m_wantedDay != 0 && m_edit.date().day() != m_wantedDay)
        return false;
    return !m_pasting->refused;
}

void DateTimeTyping::Digit(QChar digit)
{
    const int field = m_edit.currentSectionIndex();
    if (field != m_field)
        m_digits.clear();
    m_field = field;
    m_movedOn = false;
    m_digits += digit;
    const QDateTimeEdit::Section section = m_edit.sectionAt(field);
    const int number = m_digits.toInt();
    // A digit that no other can follow fills its field, unless the field is the last: there it waits, so that a
    // second digit makes a number that is refused, as any other impossible number is.
    if (m_digits.size() < Width(section) && (number * 10 <= Largest(section) || IsLastField(field)))
        return ShowPartly();
    m_digits.clear();
    if (Enter(section, number))
        m_movedOn = MoveOn();
}

void DateTimeTyping::Separator()
{
    // The field was full and the caret has moved on already.
    if (std::exchange(m_movedOn, false))
        return;
    const QString digits = std::exchange(m_digits, {});
    if (digits.isEmpty() || EnterTyped(digits))
        MoveOn();
    m_field = -1;
}

bool DateTimeTyping::EnterTyped(const QString& digits)
{
    const QDateTimeEdit::Section section = m_edit.sectionAt(m_field);
    int number = digits.toInt();
    // A year of two digits is one of the century in which every allowed date lies.
    const int century = m_edit.minimumDate().year() / 100;
    if (section == QDateTimeEdit::YearSection && digits.size() <= 2 && m_edit.maximumDate().year() / 100 == century)
        number += century * 100;
    return Enter(section, number);
}

bool DateTimeTyping::Enter(QDateTimeEdit::Section section, int number)
{
    const QDateTime was = m_edit.dateTime();
    QDate date = was.date();
    QTime time = was.time();
    const int day = m_wantedDay != 0 ? m_wantedDay : date.day();
    std::optional<bool> afternoon;
    switch (section) {
    case QDateTimeEdit::DaySection:
        date = DayOf(date.year(), date.month(), number);
        break;
    case QDateTimeEdit::MonthSection:
        date = DayOf(date.year(), number, day);
        break;
    case QDateTimeEdit::YearSection:
        date = DayOf(number, date.month(), day);
        break;
    case QDateTimeEdit::HourSection:
        // An hour of the afternoon, or 0, is the same place on a clock face, and says which half of the day it is.
        if (IsClockFace() && number < 24) {
            if (number == 0 || number > 12)
                afternoon = number > 12;
            number = (number + 11) % 12 + 1;
        }
        time = QTime(number, time.minute(), time.second());
        break;
    case QDateTimeEdit::MinuteSection:
        time = QTime(time.hour(), number, time.second());
        break;
    default:
        break;
    }
    QDateTime value = was;
    value.setDate(date);
    value.setTime(time);
    const bool taken =
        date.isValid() && time.isValid() && value >= m_edit.minimumDateTime() && value <= m_edit.maximumDateTime();
    if (taken) {
        if (section == QDateTimeEdit::DaySection)
            m_wantedDay = number;
        else if (section == QDateTimeEdit::MonthSection || section == QDateTimeEdit::YearSection)
            m_wantedDay = day;
        m_changing = true;
        m_edit.setDateTime(value);
        if (afternoon && m_pasting)
            m_pasting->afternoon = afternoon;
        else if (afternoon && m_halfOfDay)
            m_halfOfDay(*afternoon);
        m_changing = false;
    }
    if (m_pasting) {
        m_pasting->refused = m_pasting->refused || !taken;
        m_pasting->lastEntered = m_pasting->lastEntered || section == m_edit.sectionAt(m_edit.sectionCount() - 1);
    }
    ShowHeld(section);
    return taken;
}

void DateTimeTyping::ShowHeld(QDateTimeEdit::Section section)
{
    // Digits shown while the field was not full yet stay in the line until it is drawn anew.
    const QString shown = m_edit.locale().toString(m_edit.dateTime(), m_edit.displayFormat());
    m_changing = true;
    if (m_line.text() != shown)
        m_line.setText(shown);
    m_changing = false;
    m_edit.setSelectedSection(section);
}

void DateTimeTyping::ShowPartly()
{
    const QList<Field> fields = Fields();
    const Field field = fields[m_field];
    QString text = m_line.text();
    text.replace(field.start, field.length, m_digits);
    // The edit would read a lone "0" as a whole month and draw it as "01"; the field is taken when it is full.
    const QSignalBlocker quiet(m_line);
    m_line.setText(text);
    m_line.setSelection(field.start, m_digits.size());
}

void DateTimeTyping::SelectFieldAt(int position)
{
    const QList<Field> fields = Fields();
    int index = 0;
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].start <= position)
            index = i;
    Settle();
    if (index < m_edit.sectionCount())
        m_edit.setSelectedSection(m_edit.sectionAt(index));
}

bool DateTimeTyping::MoveOn()
{
    const int next = m_edit.currentSectionIndex() + 1;
    if (next >= m_edit.sectionCount()) {
        m_edit.setSelectedSection(m_edit.currentSection());
        return false;
    }
    m_edit.setSelectedSection(m_edit.sectionAt(next));
    return true;
}

void DateTimeTyping::Settle()
{
    const QString digits = std::exchange(m_digits, {});
    if (!digits.isEmpty())
        EnterTyped(digits);
    m_field = -1;
    m_movedOn = false;
}

void DateTimeTyping::Drop()
{
    const bool shownPartly = !std::exchange(m_digits, {}).isEmpty();
    m_field = -1;
    m_movedOn = false;
    if (shownPartly)
        ShowHeld(m_edit.currentSection());
}

void DateTimeTyping::Forget()
{
    m_digits.clear();
    m_field = -1;
    m_movedOn = false;
    m_wantedDay = 0;
}

bool DateTimeTyping::IsLastField(int field) const
{
    return field == m_edit.sectionCount() - 1;
}

QList<DateTimeTyping::Field> DateTimeTyping::Fields() const
{
    QList<Field> fields;
    const QString text = m_line.text();
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit())
            continue;
        if (fields.isEmpty() || fields.back().start + fields.back().length != i)
            fields.append(Field{.start = i});
        ++fields.back().length;
    }
    return fields;
}

int DateTimeTyping::Width(QDateTimeEdit::Section section) const
{
    return section == QDateTimeEdit::YearSection ? 4 : 2;
}

int DateTimeTyping::Largest(QDateTimeEdit::Section section) const
{
    switch (section) {
    case QDateTimeEdit::DaySection:
        return 31;
    case QDateTimeEdit::MonthSection:
        return 12;
    case QDateTimeEdit::YearSection:
        return 9999;
    case QDateTimeEdit::HourSection:
        // Also on a clock face, where the hours of the afternoon are taken as the same place.
        return 23;
    case QDateTimeEdit::MinuteSection:
        return 59;
    default:
        return 0;
    }
}

bool DateTimeTyping::IsClockFace() const
{
    return m_edit.minimumTime().hour() >= 1 && m_edit.maximumTime().hour() <= 12;
}

} // namespace qvhr
