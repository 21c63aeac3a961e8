#include "data/CPbxDataManager.h"
#include "screens/system/CViewSysMain.h"
#include "screens/system/CViewSysNumberingPlan.h"
#include "screens/system/CViewSysTimeService.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QComboBox>
#include <QRadioButton>

namespace qvhr::test {
namespace {

using SystemOfflineTest = ScreenFixture;

TEST_F(SystemOfflineTest, EditsSurviveSaveAndOpen)
{
    enum { Apt = 1031, AptPort = 1036, CurrentService = 1066 };
    const Cell number{100, 2, 0};
    const QString path = StartOffline().Paths().installPath + "/site.qvd";

    auto& main = Open<CViewSysMain>();
    Click(main, Apt);
    Pick(main, AptPort, 2);
    Click(main, OkButton);
    auto& numbering = Open<CViewSysNumberingPlan>();
    Pick(numbering, number, Entries(numbering, number).indexOf("150"));
    Click(numbering, OkButton);
    auto& service = Open<CViewSysTimeService>();
    Pick(service, CurrentService, 1);
    Click(service, OkButton);
    ASSERT_TRUE(GetConsole().Data().SaveSystemDataFile(path));

    ASSERT_TRUE(StartOffline().Data().LoadSystemDataFile(path));
    EXPECT_TRUE(Control<QRadioButton>(Open<CViewSysMain>(), Apt).isChecked());
    EXPECT_EQ(CellText(Open<CViewSysNumberingPlan>(), number), "150");
    EXPECT_EQ(Control<QComboBox>(Open<CViewSysTimeService>(), CurrentService).currentText(), "Night");
}

} // namespace
} // namespace qvhr::test
