#include "screens/system/CViewSysDateTime.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

namespace qvhr::test {
namespace {

using DateTimeTest = ScreenFixture;

enum { DatePicker = 1025, TimePicker = 1026, HalfDay = 1082 };

// As the user types it, with the focus come by Tab.
void TypeInto(QWidget& screen, int picker, const QString& keys)
{
    auto& edit = Control<QDateTimeEdit>(screen, picker);
    edit.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&edit, keys);
}

void PasteInto(QWidget& screen, int picker, const QString& text)
{
    auto& edit = Control<QDateTimeEdit>(screen, picker);
    edit.setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void TypeTime(QWidget& screen, const QString& digits)
{
    TypeInto(screen, TimePicker, digits);
}

TEST_F(DateTimeTest, TheClockIsSentWithItsWeekdayAndTheChosenHalfOfTheDay)
{
    ExpectEdits<CViewSysDateTime>({
        {[](QWidget& screen) { Pick(screen, HalfDay, 1); }, {"000S/0401014,12001/"}},
        {[](QWidget& screen) { TypeTime(screen, "0330"); }, {"000S/0401014,03301/"}},
        {[](QWidget& screen) { TypeTime(screen, "1205"); }, {"000S/0401014,12051/"}},
        {[](QWidget& screen) {
             Control<QDateEdit>(screen, DatePicker).setDate({2026, 12, 27});
         },
         {"000S/2612270,12051/"}},
        {[](QWidget& screen) {
             Control<QDateEdit>(screen, DatePicker).setDate({2100, 1, 1});
         },
         {"000S/9912314,12051/"}},
        // An hour of the afternoon, or 00, chooses the half of the day where the user sees it.
        {[](QWidget& screen) {
             Pick(screen, HalfDay, 0);
             TypeTime(screen, "20:15");
             EXPECT_EQ(Control<QComboBox>(screen, HalfDay).currentIndex(), 1);
         },
         {"000S/9912314,08151/"}},
        {[](QWidget& screen) { TypeTime(screen, "0030"); }, {"000S/9912314,12300/"}},
        // A pasted time is taken as typed.
        {[](QWidget& screen) {
             PasteInto(screen, TimePicker, "20:15");
             EXPECT_EQ(Control<QComboBox>(screen, HalfDay).currentIndex(), 1);
         },
         {"000S/9912314,08151/"}},
    });
}

TEST_F(DateTimeTest, ADateAndATimeAreTypedWhole)
{
    ExpectEdits<CViewSysDateTime>({
        {[](QWidget& screen) {
             TypeInto(screen, DatePicker, "29/02/2024");
             TypeInto(screen, TimePicker, "03:05");
         },
         {"000S/2402294,03050/"}},
        // A pasted date that does not exist is refused, and one that does is taken whole.
        {[](QWidget& screen) { PasteInto(screen, DatePicker, "31/02/2026"); }, {}},
        {[](QWidget& screen) { PasteInto(screen, DatePicker, "28/02/2026"); }, {"000S/2602286,03050/"}},
    });
}

TEST_F(DateTimeTest, AClockThatWasNeverSetIsPutRight)
{
    Connect();
    Pbx().Program({"000S/0500003,00150/"});
    EXPECT_EQ(Apply(Open<CViewSysDateTime>()), Commands{"000S/0501016,12150/"});
}

TEST_F(DateTimeTest, ATimeThatThePcsZoneSkipsIsKept)
{
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const auto restoreZone = qScopeGuard([] { qunsetenv("TZ"); });
    Connect();
    Pbx().Program({"000S/2603290,02300/"});
    auto& screen = Open<CViewSysDateTime>();
    EXPECT_EQ(Control<QTimeEdit>(screen, TimePicker).text(), "02:30");
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(DateTimeTest, ALostLineIsReportedWithItsStep)
{
    ExpectStepCodes<CViewSysDateTime>(0x9601, 0x9604, [](QWidget& screen) { Pick(screen, HalfDay, 1); });

    // OK and Yes to Cancel's question have steps of their own, and keep the screen with its edit.
    for (const auto& [button, step] : {std::pair<ScreenButton, StepCode>{OkButton, 0x9602}, {CancelButton, 0x9603}}) {
        Connect({});
        auto& screen = Open<CViewSysDateTime>();
        Pick(screen, HalfDay, 1);
        if (button == CancelButton)
            AnswerMessage(DialogResult::Yes);
        CutLineAtNextRequest();
        Click(screen, button);
        EXPECT_EQ(ReportedErrors(), (std::vector<ErrorPair>{{LineLost, step}}));
        EXPECT_FALSE(screen.IsClosing());
        EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Changed);
    }
}

TEST_F(DateTimeTest, OpensUnchangedEverywhere)
{
    ExpectOpensUnchangedEverywhere<CViewSysDateTime>();
}

TEST_F(DateTimeTest, Gallery)
{
    ExpectPicture<CViewSysDateTime>("CViewSysDateTime");
}

} // namespace
} // namespace qvhr::test
