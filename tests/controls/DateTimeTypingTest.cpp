#include "controls/DateTimeTyping.h"
#include "controls/DatePicker.h"
#include "controls/DialTimeEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qvhr::test {
namespace {

// The picker in an active window with a field after it, for the focus to leave to.
template <class Picker>
struct Window {
    QWidget window;
    Picker& picker = *new Picker(&window);
    QLineEdit& after = *new QLineEdit(&window);

    Window()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(&picker);
        layout->addWidget(&after);
    }

    void Show()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        picker.setFocus(Qt::TabFocusReason);
    }

    void Leave()
    {
        after.setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(picker.hasFocus());
    }
};

// Types the text, with "\b" for Backspace and "\177" for Delete.
void Type(QWidget& widget, const char* text)
{
    for (const char* at = text; *at; ++at) {
        if (*at == '\b' || *at == '\177')
            QTest::keyClick(&widget, *at == '\b' ? Qt::Key_Backspace : Qt::Key_Delete);
        else
            QTest::keyClicks(&widget, QString(QChar(*at)));
    }
}

// A date picker as the clock screens set it up, with the day selected as Tab leaves it.
struct DateWindow : Window<DatePicker> {
    explicit DateWindow(QDate shown)
    {
        picker.setDisplayFormat("dd/MM/yyyy");
        picker.setDateRange({2000, 1, 1}, {2099, 12, 31});
        picker.setDate(shown);
        Show();
        picker.setSelectedSection(QDateTimeEdit::DaySection);
    }

    QLineEdit& Line() const { return *picker.findChild<QLineEdit*>("qt_spinbox_lineedit"); }
};

// A time picker on a clock face at 10:20, which hears the half of the day that an hour chooses.
struct ClockWindow : Window<DialTimeEdit> {
    std::optional<bool> heard;

    ClockWindow()
    {
        picker.setTime({10, 20});
        picker.Typing().SetHalfOfDayHandler([this](bool afternoon) { heard = afternoon; });
        Show();
    }
};

TEST(DateTimeTyping, ADateIsTypedFieldByFieldAndStaysWhenTheFocusLeaves)
{
    struct Case {
        QDate from;
        const char* typed;
        const char* shown;
    };
    for (const Case& each : std::initializer_list<Case>{
             // The day is kept through the shorter month until the year makes it a real date.
             {{2026, 1, 15}, "29/02/2024", "29/02/2024"},
             {{2026, 1, 15}, "29022024", "29/02/2024"},
             {{2026, 1, 15}, "3/2/2024", "03/02/2024"},
             {{2026, 2, 3}, "31", "28/02/2026"},
             {{2026, 1, 31}, "/02/2028", "29/02/2028"},
             // Neither a year outside the range nor a day 0 is taken; the field shows its value again.
             {{2026, 1, 15}, "/01/1999", "15/01/2026"},
             {{2026, 1, 15}, "00", "15/01/2026"},
             {{2026, 1, 15}, "//202", "15/01/2026"},
             // Every allowed date lies in one century, which a year of two digits is taken from.
             {{2026, 1, 15}, "24/3/24", "24/03/2024"},
             {{2026, 1, 15}, "//5", "15/01/2005"},
             // A field that Backspace or Delete has emptied is typed anew; Backspace drops a digit half typed.
             {{2026, 1, 15}, "\b29/02/2024", "29/02/2024"},
             {{2026, 1, 15}, "\17729022024", "29/02/2024"},
             {{2026, 1, 15}, "/\b2/2024", "15/02/2024"},
             {{2026, 1, 15}, "2\b\b4", "04/01/2026"},
             {{2026, 1, 15}, "//21\b099", "15/01/2099"},
             // A space moves on as a separator does.
             {{2026, 1, 15}, "1 1 2035", "01/01/2035"},
         }) {
        DateWindow window(each.from);
        Type(window.picker, each.typed);
        window.Leave();
        EXPECT_EQ(window.picker.text(), each.shown) << each.typed;
        EXPECT_EQ(window.picker.date().toString("dd/MM/yyyy"), each.shown) << each.typed;
    }
}

TEST(DateTimeTyping, TakingBackOrErasingLeavesTheValueShown)
{
    struct Case {
        const char* typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = {};
    };
    for (const Case& each : std::initializer_list<Case>{
             {"2", Qt::Key_Backspace},
             {"2", Qt::Key_Z, Qt::ControlModifier},
             {"2", Qt::Key_Escape},
             {"2", Qt::Key_Delete},
             {"", Qt::Key_Delete},
             {"", Qt::Key_Backspace},
             {"", Qt::Key_X, Qt::ControlModifier},
         }) {
        DateWindow window({2026, 1, 15});
        const QSignalSpy changes(&window.picker, &QDateTimeEdit::dateChanged);
        QTest::keyClicks(&window.picker, each.typed);
        QTest::keyClick(&window.picker, each.key, each.modifiers);
        EXPECT_EQ(window.Line().text(), "15/01/2026") << each.typed << each.key;
        EXPECT_EQ(window.Line().selectedText(), "15") << each.typed << each.key;
        window.Leave();
        EXPECT_EQ(window.picker.text(), "15/01/2026") << each.typed << each.key;
        EXPECT_EQ(changes.count(), 0) << each.typed << each.key;
    }
}

// The first Escape takes back the digit, and only the next reaches the window.
TEST(DateTimeTyping, AnEscapeThatTakesBackADigitDoesNothingElse)
{
    QDialog dialog;
    auto& picker = *new DatePicker(&dialog);
    picker.setDisplayFormat("dd/MM/yyyy");
    picker.setDate({2026, 1, 15});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    picker.setFocus(Qt::TabFocusReason);
    const QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClicks(&picker, "2");
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 0);
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(picker.date(), QDate(2026, 1, 15));
}

// Where the held value cannot step further, the line still shows that value and not the digit.
TEST(DateTimeTyping, AStepAfterAHalfTypedDigitShowsWhatIsHeld)
{
    for (const auto& [from, typed, shown] :
         {std::tuple{QDate(2025, 2, 28), "3", "28/02/2025"}, std::tuple{QDate(2025, 12, 15), "/1", "15/12/2025"}}) {
        DateWindow window(from);
        QTest::keyClicks(&window.picker, typed);
        QTest::keyClick(&window.picker, Qt::Key_Up);
        EXPECT_EQ(window.Line().text(), shown) << typed;
        window.Leave();
        EXPECT_EQ(window.picker.date(), from) << typed;
        EXPECT_EQ(window.picker.text(), shown) << typed;
    }
}

TEST(DateTimeTyping, AShortcutActsOnWhatWasHalfTyped)
{
    DateWindow window({2026, 1, 15});
    QDate saved;
    const QShortcut save(QKeySequence::Save, &window.window, [&] { saved = window.picker.date(); });
    QTest::keyClicks(&window.picker, "2");
    QTest::keyClick(&window.picker, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, QDate(2026, 1, 2));
}

TEST(DateTimeTyping, AYearOfTwoDigitsIsRefusedWhereTheRangeSpansCenturies)
{
    DateWindow window({2026, 1, 15});
    window.picker.setDateRange({1990, 1, 1}, {2099, 12, 31});
    QTest::keyClicks(&window.picker, "//24");
    window.Leave();
    EXPECT_EQ(window.picker.text(), "15/01/2026");
}

TEST(DateTimeTyping, AClickSelectsTheFieldUnderIt)
{
    DateWindow window({2026, 1, 15});
    QLineEdit& line = window.Line();
    for (const auto& [position, typed, shown] :
         {std::tuple{4, "07", "15/07/2026"}, std::tuple{9, "2031", "15/07/2031"}, std::tuple{0, "4", "04/07/2031"}}) {
        const int at = line.cursorPosition();
        line.setCursorPosition(position);
        const QPoint point = line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        line.setCursorPosition(at);
        QTest::mouseClick(&line, Qt::LeftButton, {}, point);
        QTest::keyClicks(&window.picker, typed);
        EXPECT_EQ(window.picker.text(), shown);
    }
    // A full day has moved on to the month, and the arrows still step the selected field.
    QTest::keyClick(&window.picker, Qt::Key_Up);
    EXPECT_EQ(window.picker.text(), "04/08/2031");
}

// An hour of the afternoon, or 0, says which half of the day is meant; the others leave that to the choice beside.
TEST(DateTimeTyping, ATimeIsTypedOverTheHourOnAClockFace)
{
    struct Case {
        const char* typed;
        const char* shown;
        std::optional<bool> afternoon;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"03:05", "03:05"},
             {"3:5", "03:05"},
             {"11:4", "11:04"},
             {"1530", "03:30", true},
             {"00:10", "12:10", false},
             {"20:15", "08:15", true},
             {"2315", "11:15", true},
             {"12:15", "12:15"},
             {"2:15", "02:15"},
             // Neither an hour nor a minute that no clock has is taken.
             {"25", "10:20"},
             {":60", "10:20"},
             {":6", "10:06"},
             {"\b2315", "11:15", true},
         }) {
        ClockWindow window;
        Type(window.picker, each.typed);
        window.Leave();
        EXPECT_EQ(window.picker.text(), each.shown) << each.typed;
        EXPECT_EQ(window.picker.time().toString("hh:mm"), each.shown) << each.typed;
        EXPECT_EQ(window.heard, each.afternoon) << each.typed;
    }
}

void PasteWithKeys(QWidget& picker, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&picker, Qt::Key_V, Qt::ControlModifier);
}

// A pasted text, the time that it leaves on a clock face at first at 10:20, and the half of the day that it chose.
struct PastedTime {
    const char* pasted;
    const char* shown;
    std::optional<bool> afternoon;
};

// A paste is typed as its keys would be, and taken whole or not at all: a refused field leaves the others, and the
// half of the day, as they were.
TEST(DateTimeTyping, APastedTimeIsTakenAsTypedOrRefusedWhole)
{
    for (const PastedTime& each : std::initializer_list<PastedTime>{
             {"20:15", "08:15", true},
             {"10:15", "10:15"},
             {" 9.05\n", "09:05"},
             {"00:30", "12:30", false},
             {"2015", "08:15", true},
             // One field goes where the selection is.
             {"7", "07:20"},
             {"25:00", "10:20"},
             {"20:75", "10:20"},
             {"8:15 PM", "10:20"},
             {"10:155", "10:20"},
             {"10:15:30", "10:20"},
             // A separator at the end, as in a copied sentence, is what typing it would be.
             {"20:15.", "08:15", true},
             {"9:5,", "09:05"},
             {"", "10:20"},
         }) {
        ClockWindow window;
        const QSignalSpy changes(&window.picker, &QDateTimeEdit::timeChanged);
        PasteWithKeys(window.picker, each.pasted);
        EXPECT_EQ(window.picker.text(), each.shown) << each.pasted;
        window.Leave();
        EXPECT_EQ(window.picker.time().toString("hh:mm"), each.shown) << each.pasted;
        EXPECT_EQ(window.heard, each.afternoon) << each.pasted;
        EXPECT_EQ(changes.count(), QString(each.shown) == "10:20" ? 0 : 1) << each.pasted;
    }
}

// Keys typed, a text pasted, and keys typed after it.
struct PasteBetween {
    const char* before;
    const char* pasted;
    const char* after;

    void On(QWidget& picker) const
    {
        Type(picker, before);
        PasteWithKeys(picker, pasted);
        Type(picker, after);
    }
    std::string Name() const { return QString("%1 %2 %3").arg(before, pasted, after).toStdString(); }
};

// A part goes on from a digit that waits for its partner. A whole value takes its place, as if the digit had been
// taken back first, so the digit neither enters its field nor chooses a half of the day; a refused paste leaves the
// digit waiting for the next key.
TEST(DateTimeTyping, APasteAfterAHalfTypedDigitIsTypedAfterItOrInItsPlace)
{
    struct Case {
        PasteBetween keys;
        const char* shown;
        std::optional<bool> afternoon;
    };
    for (const Case& each : std::initializer_list<Case>{
             {{"1", "5", ""}, "03:20", true},
             {{"1", "1", ""}, "11:20"},
             {{"1", "0:45", ""}, "12:45", false},
             {{"1", "20:15", ""}, "08:15", true},
             {{"0", "8:15", ""}, "08:15"},
             {{"1", "x", ""}, "01:20"},
             {{"1", "99:99", "1"}, "11:20"},
             {{"1", "25:00", "1"}, "11:20"},
             {{"0", "8:155", "0"}, "12:20", false},
         }) {
        ClockWindow window;
        each.keys.On(window.picker);
        window.Leave();
        EXPECT_EQ(window.picker.text(), each.shown) << each.keys.Name();
        EXPECT_EQ(window.heard, each.afternoon) << each.keys.Name();
    }
}

// A whole date is taken only as it was pasted: a day that its month lacks is refused, as an hour that no clock has
// is, where typing shows the month's last day and keeps the day for a month typed next.
TEST(DateTimeTyping, APastedDateIsTakenAsTypedOrRefusedWhole)
{
    for (const auto& [keys, shown] : std::initializer_list<std::pair<PasteBetween, const char*>>{
             {{"", "29/02/2024", ""}, "29/02/2024"},
             {{"", "1.3.2030", ""}, "01/03/2030"},
             {{"", "3", ""}, "03/01/2026"},
             {{"", "2024-02-29", ""}, "15/01/2026"},
             {{"", "01/01/1999", ""}, "15/01/2026"},
             {{"", "31/02/2026", ""}, "15/01/2026"},
             {{"", "31/04/2026", ""}, "15/01/2026"},
             {{"", "29/02/2025", ""}, "15/01/2026"},
             {{"", "30/4/26", ""}, "30/04/2026"},
             {{"3", "31/02/2026", "1"}, "31/01/2026"},
             {{"3", "28/02/2026", ""}, "28/02/2026"},
             // A part is typed: the day waits for a month that has it.
             {{"31/", "02", ""}, "28/02/2026"},
             {{"", "20", "/3"}, "20/03/2026"},
             {{"15", "99/99/2026", "/3"}, "15/03/2026"},
         }) {
        DateWindow window({2026, 1, 15});
        keys.On(window.picker);
        window.Leave();
        EXPECT_EQ(window.picker.date().toString("dd/MM/yyyy"), shown) << keys.Name();
    }
}

// Every way of pasting takes the same road.
TEST(DateTimeTyping, APasteFromTheMenuOrShiftInsertIsTypedToo)
{
    const std::function<void(DialTimeEdit&)> pastes[] = {
        [](DialTimeEdit& edit) { QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier); },
        [](DialTimeEdit& edit) {
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                const QList<QAction*> entries = menu->actions();
                const auto paste = std::ranges::find_if(
                    entries, [](const QAction* entry) { return entry->text().startsWith(QLineEdit::tr("&Paste")); });
                ASSERT_NE(paste, entries.end());
                (*paste)->trigger();
                menu->close();
            });
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, {5, 5}, edit.mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(&edit, &menu);
        },
    };
    for (const auto& paste : pastes) {
        ClockWindow window;
        QGuiApplication::clipboard()->setText("20:15");
        paste(window.picker);
        EXPECT_EQ(window.picker.text(), "08:15");
        EXPECT_EQ(window.heard, true);
    }
}

TEST(DateTimeTyping, HalfTypedDigitsGiveWayToAChangeMadeAnotherWay)
{
    const std::function<void(DialTimeEdit&)> changes[] = {
        [](DialTimeEdit& edit) {
            QTest::mouseClick(&edit, Qt::LeftButton, {}, {edit.width() - 6, edit.height() / 4});
        },
        [](DialTimeEdit& edit) {
            QWheelEvent wheel({5, 5}, edit.mapToGlobal(QPoint(5, 5)), {}, {0, QWheelEvent::DefaultDeltasPerStep}, {},
                              {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&edit, &wheel);
        },
        [](DialTimeEdit& edit) { QTest::keyClick(&edit, Qt::Key_Up); },
    };
    for (const auto& change : changes) {
        Window<DialTimeEdit> window;
        window.picker.setTime({10, 20});
        window.Show();
        QTest::keyClicks(&window.picker, "0");
        change(window.picker);
        window.Leave();
        EXPECT_EQ(window.picker.text(), "11:20");
    }
}

} // namespace
} // namespace qvhr::test
