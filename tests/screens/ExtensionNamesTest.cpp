// What all the screens do that show the extensions by name.
#include "controls/grid/CGridControl.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "screens/extension/CViewExtGroup.h"
#include "screens/extension/CViewExtMain.h"
#include "screens/extension/CViewExtPTPersonal.h"
#include "screens/feature/CViewBVMain.h"
#include "screens/feature/CViewCIDCallLog.h"
#include "screens/feature/CViewCIDForSLT.h"
#include "screens/feature/CViewDISAAutoAttendant.h"
#include "screens/feature/CViewDISAIncoming.h"
#include "screens/feature/CViewDISASettings.h"
#include "screens/feature/CViewDoorRing.h"
#include "screens/feature/CViewSMS.h"
#include "screens/system/CViewSysNumberingPlan.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QTreeWidget>

namespace qvhr::test {
namespace {

using Reader = std::function<QString(const QWidget&)>;

Reader TextOf(Cell cell)
{
    return [cell](const QWidget& screen) { return CellText(screen, cell); };
}

QString FirstAttendantEntry(const QWidget& screen)
{
    return Control<QTreeWidget>(screen, 1163).topLevelItem(0)->text(0);
}

QString FirstFaxJack(const QWidget& screen)
{
    return Entries(screen, 1121).at(1);
}

QString FirstSmsJackTip(const QWidget& screen)
{
    return Control<CGridControl>(screen, 104).GetCell(0, 0)->GetSecondText();
}

class ExtensionNamesTest : public ScreenFixture
{
protected:
    struct Case {
        std::function<CViewFormBase&()> open;
        UserEdit edit;
        Reader firstExtension;
        StepCode reread;
    };

    template <class View>
    auto Opening()
    {
        return [this]() -> CViewFormBase& { return Open<View>(); };
    }

    std::vector<Case> Cases()
    {
        return {
            {Opening<CViewExtMain>(), Toggling({101, 0, 1}), TextOf({103, 0, -1}), 0x8D04},
            {Opening<CViewExtPTPersonal>(), Toggling({101, 0, 2}), TextOf({102, 0, -1}), 0x8E06},
            {Opening<CViewExtGroup>(), Picking({101, 0, 0}, 1), TextOf({101, 0, -1}), 0x8C04},
            {Opening<CViewDISAAutoAttendant>(), Picking(1082, 4), FirstAttendantEntry, 0x8503},
            {Opening<CViewDISASettings>(), Clicking(1088), FirstFaxJack, 0x8743},
            {Opening<CViewDISAIncoming>(), Toggling({101, 0}), TextOf({101, 0}), 0x8604},
            {Opening<CViewDoorRing>(), Toggling({101, 0, 0}), TextOf({102, 0, -1}), 0x8803},
            {Opening<CViewBVMain>(), Toggling({105, 0, 0}), TextOf({105, 0, -1}), 0x7B43},
            {Opening<CViewCIDForSLT>(), Toggling({100, 0, 0}), TextOf({100, 0, -1}), 0x7E04},
            {Opening<CViewCIDCallLog>(), Toggling({100, 0, 1}), TextOf({100, 0, -1}), 0x7D04},
            {Opening<CViewSMS>(), Typing(1082, "1"), FirstSmsJackTip, 0x9103},
        };
    }
};

TEST_F(ExtensionNamesTest, ANewNameAndANewLanguageCostNoEdit)
{
    Connect();
    // The attendant is on, a CO line reaches it, and its digit 0 leads to the first extension.
    Pbx().Program({"500S/1/", "414C1/2,1/", "501S0/1,01/"});
    std::vector<std::pair<CViewFormBase*, Reader>> screens;
    for (const Case& one : Cases())
        one.edit(*screens.emplace_back(&one.open(), one.firstExtension).first);

    auto& numbering = Open<CViewSysNumberingPlan>();
    TypeInto(numbering, {100, 0, 1}, "Front Desk");
    Apply(numbering);

    for (const auto& [screen, firstExtension] : screens) {
        SCOPED_TRACE(ToInt(screen->Screen()));
        EXPECT_THAT(firstExtension(*screen).toStdString(), testing::HasSubstr("Front Desk"));
        screen->OnLanguageChanged();
        EXPECT_THAT(Apply(*screen), testing::SizeIs(1));
    }
}

TEST_F(ExtensionNamesTest, ALineThatIsLostUnderTheReadIsReportedWithTheScreensStep)
{
    for (const Case& one : Cases()) {
        Connect({});
        CViewFormBase& screen = one.open();
        GetConsole().Data().ResetItems();
        CutLineAtNextRequest();
        screen.OnDataItemChanged(item::ExtensionNumbers);
        EXPECT_EQ(ReportedErrors(), (std::vector<ErrorPair>{{LineLost, one.reread}}));
    }
}

} // namespace
} // namespace qvhr::test
