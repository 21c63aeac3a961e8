// The main window, and every screen in the window that it gets there, for the gallery's model and PBX type.
#include "controls/CFolderBarCtrl.h"
#include "framework/CScreenManager.h"
#include "framework/ScreenTable.h"
#include "framework/screen/FormDialog.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/Presentable.h"
#include "tests/support/Wait.h"

namespace qvhr::test {
namespace {

constexpr QSize SmallDisplay(1024, 740);
constexpr QSize LargeDisplay(1600, 1000);

class GalleryTest : public FrameFixture
{
protected:
    void StartOn(QSize display)
    {
        StartWithNewData(GallerySetup()).resize(display);
        m_frame->activateWindow();
        Settle();
    }
};

TEST_F(GalleryTest, MainWindow)
{
    StartConnected(GallerySetup());
    OpenScreen(ScreenNumber::TRSClass);
    OpenScreen(ScreenNumber::SysTimers);
    m_frame->resize(SmallDisplay);
    ExpectPresentable(*m_frame, "CMainFrame");
    GetConsole().Screens().CloseAllScreens();
    ExpectPresentable(*m_frame, "CMainFrame-no-screen");
}

TEST_F(GalleryTest, EveryScreenAtItsDefaultSize)
{
    StartOn(LargeDisplay);
    for (const ScreenNumber number : AllScreens()) {
        if (!IsOffered(number, GetConsole().Variant()))
            continue;
        QWidget& window = *OpenScreen(number).parentWidget();
        window.showNormal();
        ExpectPresentable(window, QString("CChildFrame-%1").arg(ToInt(number)));
        GetConsole().Screens().CloseAllScreens();
        Settle();
    }
}

TEST_F(GalleryTest, AltEnterOpensTheDetailDialogs)
{
    StartOn(SmallDisplay);
    for (const auto& row : {std::pair{ScreenNumber::ExtMain, "CDlgExtMain-chosen-model"},
                            std::pair{ScreenNumber::ExtPTPersonal, "CDlgExtPTPersonal-chosen-model"}}) {
        ExpectDialog<FormDialog>([&row](FormDialog& dialog) {
            ExpectPresentable(dialog, row.second);
            dialog.close();
        });
        QTest::keyClick(OpenScreen(row.first).focusWidget(), Qt::Key_Return, Qt::AltModifier);
        EXPECT_TRUE(AllDialogsCame());
        Settle();
    }
}

TEST_F(GalleryTest, F6GoesToTheNavigationBarAndBack)
{
    StartOn(SmallDisplay);
    OpenScreen(ScreenNumber::SysTimers);
    QTest::keyClick(m_frame->focusWidget(), Qt::Key_Tab);
    QWidget* control = m_frame->focusWidget();
    QTest::keyClick(control, Qt::Key_F6);
    EXPECT_EQ(m_frame->focusWidget(), m_frame->findChild<CFolderBarCtrl*>());
    QTest::keyClick(m_frame->focusWidget(), Qt::Key_F6);
    EXPECT_EQ(m_frame->focusWidget(), control);
}

} // namespace
} // namespace qvhr::test
