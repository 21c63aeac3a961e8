#include "app/ScreenFactory.h"

#include "screens/ScreenWithoutEditor.h"
#include "screens/extension/CViewExtGroup.h"
#include "screens/extension/CViewExtMain.h"
#include "screens/extension/CViewExtPTPersonal.h"
#include "screens/feature/CViewBVMain.h"
#include "screens/feature/CViewBVOthers.h"
#include "screens/feature/CViewCIDCallLog.h"
#include "screens/feature/CViewCIDForSLT.h"
#include "screens/feature/CViewCIDMain.h"
#include "screens/feature/CViewDISAAutoAttendant.h"
#include "screens/feature/CViewDISAIncoming.h"
#include "screens/feature/CViewDISASettings.h"
#include "screens/feature/CViewDoorOthers.h"
#include "screens/feature/CViewDoorRing.h"
#include "screens/feature/CViewSMS.h"
#include "screens/feature/CViewSpeedDial.h"
#include "screens/feature/CViewUCD.h"
#include "screens/system/CViewSysDateTime.h"
#include "screens/system/CViewSysDetail.h"
#include "screens/system/CViewSysMain.h"
#include "screens/system/CViewSysNumberingPlan.h"
#include "screens/system/CViewSysP4420.h"
#include "screens/system/CViewSysSMDR.h"
#include "screens/system/CViewSysTimeService.h"
#include "screens/system/CViewSysTimers.h"
#include "screens/system/CodeTableScreen.h"

namespace qvhr {
namespace {

template <class View>
std::unique_ptr<CViewFormBase> Make(Console& console)
{
    return std::make_unique<View>(console);
}

struct Row {
    ScreenNumber screen;
    std::unique_ptr<CViewFormBase> (*make)(Console&);
};

// The pay tone screen is left out on purpose: no model offers it.
constexpr Row Rows[] = {
    {ScreenNumber::SysDateTime, Make<CViewSysDateTime>},
    {ScreenNumber::SysMain, Make<CViewSysMain>},
    {ScreenNumber::SysNumberingPlan, Make<CViewSysNumberingPlan>},
    {ScreenNumber::SysTimeService, Make<CViewSysTimeService>},
    {ScreenNumber::SysAccountCodes, Make<CViewSysAccountCodes>},
    {ScreenNumber::SysTimers, Make<CViewSysTimers>},
    {ScreenNumber::SysSMDR, Make<CViewSysSMDR>},
    {ScreenNumber::SysCarrier, Make<CViewSysCarrier>},
    {ScreenNumber::SysAutomatic, Make<CViewSysAutomatic>},
    {ScreenNumber::SysP4420, Make<CViewSysP4420>},
    {ScreenNumber::SysDetail, Make<CViewSysDetail>},

    {ScreenNumber::ExtMain, Make<CViewExtMain>},
    {ScreenNumber::ExtFeature, Make<CViewExtFeature>},
    {ScreenNumber::ExtPTPersonal, Make<CViewExtPTPersonal>},
    {ScreenNumber::ExtFlexible, Make<CViewExtFlexible>},
    {ScreenNumber::ExtDSS, Make<CViewExtDSS>},
    {ScreenNumber::ExtGroup, Make<CViewExtGroup>},

    {ScreenNumber::CoLineMode, Make<CViewCoLineMode>},
    {ScreenNumber::COIncoming, Make<CViewCOIncoming>},
    {ScreenNumber::CODetail, Make<CViewCODetail>},
    {ScreenNumber::CODRD, Make<CViewCODRD>},
    {ScreenNumber::COLocalCarrier, Make<CViewCOLocalCarrier>},

    {ScreenNumber::SpeedDial, Make<CViewSpeedDial>},

    {ScreenNumber::TRSClass, Make<CViewTRSClass>},
    {ScreenNumber::TRSDeniedCode, Make<CViewTRSDeniedCode>},
    {ScreenNumber::TRSExceptionCode, Make<CViewTRSExceptionCode>},
    {ScreenNumber::TRSEmergency, Make<CViewTRSEmergency>},

    {ScreenNumber::ARSCommon, Make<CViewARSCommon>},
    {ScreenNumber::ARSRoutePlan, Make<CViewARSRoutePlan>},
    {ScreenNumber::ARSItemisedBill, Make<CViewARSItemisedBill>},

    {ScreenNumber::DISAAutoAttendant, Make<CViewDISAAutoAttendant>},
    {ScreenNumber::DISASettings, Make<CViewDISASettings>},
    {ScreenNumber::DISAIncoming, Make<CViewDISAIncoming>},

    {ScreenNumber::UCD, Make<CViewUCD>},

    {ScreenNumber::DoorRing, Make<CViewDoorRing>},
    {ScreenNumber::DoorOthers, Make<CViewDoorOthers>},

    {ScreenNumber::BVMain, Make<CViewBVMain>},
    {ScreenNumber::BVOthers, Make<CViewBVOthers>},

    {ScreenNumber::CIDMain, Make<CViewCIDMain>},
    {ScreenNumber::CIDForSLT, Make<CViewCIDForSLT>},
    {ScreenNumber::CIDCallLog, Make<CViewCIDCallLog>},

    {ScreenNumber::SMS, Make<CViewSMS>},
};

} // namespace

std::unique_ptr<CViewFormBase> CreateScreen(Console& console, ScreenNumber screen)
{
    for (const Row& row : Rows) {
        if (row.screen == screen)
            return row.make(console);
    }
    return nullptr;
}

} // namespace qvhr
