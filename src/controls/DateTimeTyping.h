// Typing into a date or time field, as in any date picker: the digits fill the selected field and move on when it is
// full, a separator moves to the next field, and a click selects the field under it. The edit's own parser cannot do
// that: it lets a separator skip a field that was just entered, and it refuses a day beyond the shown month's length.
#pragma once

#include <QDateTimeEdit>
#include <QObject>

#include <functional>
#include <optional>

class QLineEdit;

namespace qvhr {

// While a paste is typed: whether a field was refused or the last one was entered, and the half of the day that an
// hour chose, told only once the whole text has been taken. Kept outside the class, since a member struct's default
// values are not complete until the class is, and the class holds one in an optional.
struct DateTimePasting {
    bool refused = false;
    bool lastEntered = false;
    std::optional<bool> afternoon;
};

class DateTimeTyping : public QObject
{
public:
    // Belongs to the edit. Every field of its format must be a number of fixed width ("dd", "MM", "yyyy", "hh", "mm").
    static DateTimeTyping& Install(QDateTimeEdit& edit);

    // Takes the digits of a field that was left before it was full, as leaving the edit does.
    void Settle();
    // Takes a pasted date or time as the same keys typed would be: over the whole value when it has every field,
    // from the selected field otherwise. A text that typing would not take whole changes nothing.
    void Paste(const QString& text);
    // Drops what was half typed and shows the field's value again.
    void Drop();
    // Selects the field at that position of the shown text.
    void SelectFieldAt(int position);
    // On a clock face, an hour of the afternoon or 0 is the same place as another, but says which half of the day
    // is meant. The handler hears it whenever such an hour is taken, so that the half beside the face follows.
    void SetHalfOfDayHandler(std::function<void(bool afternoon)> handler) { m_halfOfDay = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        int start = 0;
        int length = 0;
    };
    explicit DateTimeTyping(QDateTimeEdit& edit);

    bool Key(const QKeyEvent& key);
    // The line's own menu would paste into the line, which refuses most of what typing takes.
    void TakePasteFromMenu(QObject& menu);
    // False when the text would be refused whole.
    bool TypePasted(const QString& text);
    // Delete, Backspace and a cut may empty a field; it shows its value again, which they leave as it was.
    bool Erase(const QKeyEvent& key);
    void Digit(QChar digit);
    void Separator();
    // Takes a number for the field, unless it makes no date or time that the edit allows. Either way the field is
    // drawn anew and selected.
    bool Enter(QDateTimeEdit::Section section, int number);
    // Takes the digits typed into the current field and moves on when they are taken.
    bool EnterTyped(const QString& digits);
    // Draws the line anew from the value that is held, with that field selected.
    void ShowHeld(QDateTimeEdit::Section section);
    void ShowPartly();
    // Selects the next field; false on the last, which stays selected.
    bool MoveOn();
    // Forgets what was half typed, when the value has been changed another way.
    void Forget();
    bool IsLastField(int field) const;

    QList<Field> Fields() const;
    int Width(QDateTimeEdit::Section section) const;
    int Largest(QDateTimeEdit::Section section) const;
    bool IsClockFace() const;

    QDateTimeEdit& m_edit;
    QLineEdit& m_line;
    QString m_digits;        // typed into the current field, which is not full yet
    int m_field = -1;        // that field's index
    int m_wantedDay = 0;     // the day typed, kept while a shorter month is shown
    bool m_movedOn = false;  // the last digit filled its field, so a separator now is already done
    bool m_changing = false; // the value or the line is being changed by typing
    std::function<void(bool afternoon)> m_halfOfDay;
    std::optional<DateTimePasting> m_pasting;
};

} // namespace qvhr
