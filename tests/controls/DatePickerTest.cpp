#include "controls/DatePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qvhr::test {
namespace {

struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST(DatePicker, TheCalendarOpensByKeyAsAListDoes)
{
    for (const Keys& keys : {Keys{Qt::Key_F4, Qt::NoModifier}, Keys{Qt::Key_Down, Qt::AltModifier}}) {
        DatePicker picker;
        picker.show();
        const QDate shown = picker.date();
        QTest::keyClick(&picker, keys.key, keys.modifiers);
        EXPECT_TRUE(picker.calendarWidget()->isVisible());
        EXPECT_EQ(picker.date(), shown);
    }
    DatePicker picker;
    picker.show();
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_FALSE(picker.calendarWidget()->isVisible());
}

TEST(DatePicker, TheCalendarTakesTheKeysAgainOnceAYearIsEntered)
{
    DatePicker picker;
    picker.show();
    picker.OpenCalendar();
    QCalendarWidget& calendar = *picker.calendarWidget();
    ASSERT_TRUE(calendar.isVisible());
    QTest::mouseClick(calendar.findChild<QToolButton*>("qt_calendar_yearbutton"), Qt::LeftButton);
    auto* year = calendar.findChild<QSpinBox*>("qt_calendar_yearedit");
    ASSERT_TRUE(year->hasFocus());
    QTest::keyClicks(year, "2030");
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_FALSE(year->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    EXPECT_EQ(calendar.yearShown(), 2030);
}

} // namespace
} // namespace qvhr::test
