#include "controls/CBitmapStatic.h"
#include "controls/CImageButton.h"
#include "controls/CTabCtrlEx.h"
#include "controls/Icons.h"
#include "tests/support/Presentable.h"
#include "tests/support/Wait.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace qvhr::test {

namespace {

QColor ColourAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

QPixmap Square(const QColor& colour)
{
    QPixmap square(16, 16);
    square.fill(colour);
    return square;
}

} // namespace

TEST(CImageButton, ShowsTheInIconWhilePressedOrChecked)
{
    CImageButton button;
    button.resize(40, 30);
    button.setCheckable(true);
    button.SetBitmaps(Square(Qt::red), Square(Qt::green));
    const QPoint centre = button.rect().center();
    EXPECT_EQ(ColourAt(button, centre), Qt::green);

    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(ColourAt(button, centre), Qt::red);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(ColourAt(button, centre), Qt::red);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(ColourAt(button, centre), Qt::green);
}

TEST(CImageButton, ASwatchHidesTheStripAndSinksWhenPressed)
{
    CImageButton button;
    button.resize(80, 30);
    button.SetAlign(true, Qt::red);
    EXPECT_EQ(ColourAt(button, {5, 15}), Qt::red);

    button.SetImageOffset(Qt::blue, true);
    EXPECT_EQ(ColourAt(button, {5, 15}), Qt::blue);
    EXPECT_EQ(ColourAt(button, {40, 0}), Qt::white);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(ColourAt(button, {40, 0}), Qt::black);
    QTest::mouseRelease(&button, Qt::LeftButton);
}

TEST(SmallControls, ButtonsAndTabsReportTheFocus)
{
    QWidget window;
    auto* first = new QPushButton(&window);
    auto* button = new CImageButton(&window);
    auto* tabs = new CTabCtrlEx(&window);
    tabs->addTab(new QWidget, "Page");
    const QSignalSpy buttonFocus(button, &CButtonEX::GotFocus);
    const QSignalSpy tabFocus(tabs, &CTabCtrlEx::GotFocus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(buttonFocus.count(), 1);
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(WaitUntil([&] { return tabFocus.count() == 1; }));
}

TEST(SmallControls, MagentaIsTransparentInABitmap)
{
    QImage bitmap = Square(Qt::magenta).toImage();
    bitmap.setPixelColor(1, 1, Qt::red);
    CBitmapStatic picture;
    picture.SetBitmap(QPixmap::fromImage(bitmap));
    picture.resize(bitmap.size());
    EXPECT_EQ(ColourAt(picture, {1, 1}), Qt::red);
    EXPECT_EQ(ColourAt(picture, {8, 8}), picture.palette().window().color());
}

TEST(CImageButton, Gallery)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    const auto add = [&](const QString& caption, const QString& icon = {}) {
        auto* button = new CImageButton(caption);
        button->SetBitmaps(Icon(icon));
        row->addWidget(button);
        return button;
    };
    add("&OK", "ok")->setDefault(true);
    add("&Cancel", "cancel");
    add("&Apply", "apply")->setEnabled(false);
    add("&Help", "help");
    add("Strip")->SetAlign(true, Qt::red);
    add("Coloured")->SetColor(CImageButton::ColorRole::BackgroundOut, Qt::cyan);
    add("Swatch")->SetImageOffset(Qt::yellow, true);
    ExpectPresentable(window, "CImageButton");
}

} // namespace qvhr::test
