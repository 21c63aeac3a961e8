#include "framework/ScreenTable.h"

#include "controls/Icons.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qvhr {
namespace {

using enum ScreenNumber;

// In each of the four lists the titles of a group's screens follow the title of the group.
struct GroupRow {
    ScreenGroup group;
    const char* icon;
    TextId menu;
    TextId navigation;
    TextId customize;
    TextId print;
};

struct ScreenRow {
    ScreenNumber screen;
    int command;
    TextId caption; // The document title is the text before it.
    const char* layoutSection;
    QSize defaultSize;
};

constexpr GroupRow Groups[] = {
    {ScreenGroup::System, "group-system", TextId{10026}, TextId{10122}, TextId{12060}, TextId{11796}},
    {ScreenGroup::Extension, "group-extension", TextId{10038}, TextId{10134}, TextId{12072}, TextId{11807}},
    {ScreenGroup::CoLine, "group-co-line", TextId{10045}, TextId{10141}, TextId{12079}, TextId{11814}},
    {ScreenGroup::SpeedDial, "group-speed-dial", TextId{10051}, TextId{10147}, TextId{12085}, TextId{11820}},
    {ScreenGroup::Trs, "group-trs", TextId{10053}, TextId{10149}, TextId{12087}, TextId{11822}},
    {ScreenGroup::Ars, "group-ars", TextId{10058}, TextId{10154}, TextId{12092}, TextId{11827}},
    {ScreenGroup::Disa, "group-disa", TextId{10062}, TextId{10158}, TextId{12096}, TextId{11831}},
    {ScreenGroup::Ucd, "group-ucd", TextId{10066}, TextId{10162}, TextId{12100}, TextId{11835}},
    {ScreenGroup::Doorphone, "group-doorphone", TextId{10068}, TextId{10164}, TextId{12102}, TextId{11837}},
    {ScreenGroup::VoiceMessage, "group-voice-message", TextId{10071}, TextId{10167}, TextId{12105}, TextId{11840}},
    {ScreenGroup::PayTone, "group-pay-tone", TextId{10074}, TextId{10170}, TextId{12108}, TextId{11843}},
    {ScreenGroup::CallerId, "group-caller-id", TextId{10076}, TextId{10172}, TextId{12110}, TextId{11845}},
    {ScreenGroup::Sms, "group-sms", TextId{10080}, TextId{10176}, TextId{12114}, TextId{11849}},
};

constexpr ScreenRow Screens[] = {
    {SysDateTime, 32829, TextId{10256}, "ID_VIEW_SYS_DATETIME", {482, 168}},
    {SysMain, 32830, TextId{10262}, "ID_VIEW_SYS_MAIN", {476, 469}},
    {SysNumberingPlan, 32831, TextId{10294}, "ID_VIEW_SYS_NUMBERING", {573, 537}},
    {SysTimeService, 32832, TextId{10322}, "ID_VIEW_SYS_TIMESERVICE", {723, 371}},
    {SysAccountCodes, 32833, TextId{10364}, "ID_VIEW_SYS_ACCOUNT", {498, 300}},
    {SysTimers, 32834, TextId{10366}, "ID_VIEW_SYS_TIMERS", {675, 466}},
    {SysSMDR, 32835, TextId{10460}, "ID_VIEW_SYS_SMDR", {591, 360}},
    {SysCarrier, 32836, TextId{10519}, "ID_VIEW_SYS_CARRIER", {482, 312}},
    {SysAutomatic, 32837, TextId{10521}, "ID_VIEW_SYS_AUTOMATIC", {570, 309}},
    {SysP4420, 32838, TextId{10523}, "ID_VIEW_SYS_P4420", {574, 301}},
    {SysDetail, 32839, TextId{10530}, "ID_VIEW_SYS_DETAIL", {806, 533}},
    {ExtMain, 32840, TextId{10587}, "ID_VIEW_EXT_MAIN", {706, 331}},
    {ExtFeature, 32841, TextId{10680}, "ID_VIEW_EXT_FEATURE", {812, 333}},
    {ExtPTPersonal, 32842, TextId{10778}, "ID_VIEW_EXT_PTPERSONAL", {645, 318}},
    {ExtFlexible, 32843, TextId{10838}, "ID_VIEW_EXT_FLEXIBLE", {825, 547}},
    {ExtDSS, 32844, TextId{10956}, "ID_VIEW_EXT_DSS", {818, 565}},
    {ExtGroup, 32845, TextId{11039}, "ID_VIEW_EXT_GROUP", {482, 506}},
    {CoLineMode, 32846, TextId{11052}, "ID_VIEW_CO_LINEMODE", {800, 212}},
    {COIncoming, 32847, TextId{11071}, "ID_VIEW_CO_INCOMING", {730, 334}},
    {CODetail, 32848, TextId{11098}, "ID_VIEW_CO_DETAIL", {814, 319}},
    {CODRD, 32849, TextId{11217}, "ID_VIEW_CO_DRD", {482, 449}},
    {COLocalCarrier, 32850, TextId{11241}, "ID_VIEW_CO_LOCAL", {525, 508}},
    {SpeedDial, 32851, TextId{11260}, "ID_VIEW_SPEEDDIAL", {604, 573}},
    {TRSClass, 32852, TextId{11287}, "ID_VIEW_TRS_CLASS", {485, 271}},
    {TRSDeniedCode, 32853, TextId{11296}, "ID_VIEW_TRS_DENIEDCODE", {481, 497}},
    {TRSExceptionCode, 32854, TextId{11300}, "ID_VIEW_TRS_EXCEPTIONCODE", {606, 499}},
    {TRSEmergency, 32855, TextId{11307}, "ID_VIEW_TRS_EMERGENCY", {586, 324}},
    {ARSCommon, 32856, TextId{11324}, "ID_VIEW_ARS_COMMON", {479, 269}},
    {ARSRoutePlan, 32857, TextId{11335}, "ID_VIEW_ARS_ROUTEPLAN", {742, 505}},
    {ARSItemisedBill, 32858, TextId{11357}, "ID_VIEW_ARS_ITEMISED", {483, 270}},
    {DISAAutoAttendant, 32859, TextId{11363}, "ID_VIEW_DISA_AUTO", {544, 542}},
    {DISASettings, 32860, TextId{11405}, "ID_VIEW_DISA_SETTING", {825, 468}},
    {DISAIncoming, 32861, TextId{11485}, "ID_VIEW_DISA_INCOMING", {481, 252}},
    {UCD, 32862, TextId{11489}, "ID_VIEW_UCD", {477, 464}},
    {DoorRing, 32864, TextId{11529}, "ID_VIEW_DOOR_RINGING", {534, 315}},
    {DoorOthers, 32863, TextId{11541}, "ID_VIEW_DOOR_OPTIONS", {548, 250}},
    {BVMain, 32865, TextId{11571}, "ID_VIEW_BV_MAIN", {492, 287}},
    {BVOthers, 32866, TextId{11581}, "ID_VIEW_BV_OTHERS", {477, 347}},
    {PayTone, 32867, TextId{11597}, "ID_VIEW_PAYTONE", {789, 451}},
    {CIDMain, 32868, TextId{11622}, "ID_VIEW_CID_MAIN", {512, 480}},
    {CIDForSLT, 32869, TextId{11665}, "ID_VIEW_CID_SLT", {802, 354}},
    {CIDCallLog, 32870, TextId{11702}, "ID_VIEW_CID_CALLLOG", {678, 307}},
    {SMS, 32871, TextId{11722}, "ID_VIEW_SMS", {654, 352}},
};

struct ModelSize {
    ScreenNumber screen;
    int model;
    QSize size;
};

// Screens that have more or fewer controls on some models.
constexpr ModelSize ModelSizes[] = {
    {SysMain, 14, {476, 206}},  {SysNumberingPlan, 2, {693, 537}}, {SysNumberingPlan, 23, {693, 537}},
    {SysTimers, 1, {675, 371}}, {CIDMain, 1, {512, 610}},          {CIDMain, 14, {512, 558}},
};

const GroupRow& RowOf(ScreenGroup group)
{
    const auto* row = std::ranges::find(Groups, group, &GroupRow::group);
    if (row == std::end(Groups))
        throw std::out_of_range("no such screen group");
    return *row;
}

const ScreenRow& RowOf(ScreenNumber screen)
{
    const auto* row = std::ranges::find(Screens, screen, &ScreenRow::screen);
    if (row == std::end(Screens))
        throw std::out_of_range("no such screen");
    return *row;
}

int IndexOf(ScreenNumber screen)
{
    return ToInt(screen) % 100;
}

} // namespace

std::span<const ScreenGroup> AllScreenGroups()
{
    static constexpr auto groups = [] {
        std::array<ScreenGroup, std::size(Groups)> list{};
        std::ranges::transform(Groups, list.begin(), &GroupRow::group);
        return list;
    }();
    return groups;
}

std::vector<ScreenNumber> AllScreens()
{
    std::vector<ScreenNumber> screens;
    for (const ScreenRow& row : Screens)
        screens.push_back(row.screen);
    return screens;
}

std::vector<ScreenNumber> ScreensOf(ScreenGroup group)
{
    std::vector<ScreenNumber> screens = AllScreens();
    std::erase_if(screens, [group](ScreenNumber screen) { return GroupOf(screen) != group; });
    return screens;
}

bool IsScreen(ScreenNumber screen)
{
    return std::ranges::find(Screens, screen, &ScreenRow::screen) != std::end(Screens);
}

TextId TitleOf(ScreenGroup group, TitleUse use)
{
    const GroupRow& row = RowOf(group);
    switch (use) {
    case TitleUse::Navigation:
        return row.navigation;
    case TitleUse::Customize:
        return row.customize;
    case TitleUse::Print:
        return row.print;
    default:
        return row.menu;
    }
}

TextId TitleOf(ScreenNumber screen, TitleUse use)
{
    const ScreenRow& row = RowOf(screen);
    if (use == TitleUse::Caption)
        return row.caption;
    if (use == TitleUse::Document)
        return row.caption + -1;

    const TextId groupTitle = TitleOf(GroupOf(screen), use);
    if (use == TitleUse::Print && GroupOf(screen) == ScreenGroup::System)
        return screen == SysDateTime ? TextId::None : groupTitle + (IndexOf(screen) - 1);
    return groupTitle + IndexOf(screen);
}

int CommandIdOf(ScreenNumber screen)
{
    return RowOf(screen).command;
}

QIcon GroupIcon(ScreenGroup group)
{
    return Icon(RowOf(group).icon);
}

QIcon ScreenIcon(ScreenNumber screen)
{
    return Icon("screen-" + QString::number(ToInt(RowOf(screen).screen)));
}

QString LayoutSectionOf(ScreenNumber screen)
{
    return QString::fromLatin1(RowOf(screen).layoutSection);
}

QSize DefaultScreenSize(ScreenNumber screen, PbxVariant variant)
{
    for (const ModelSize& special : ModelSizes) {
        if (special.screen == screen && special.model == variant.model)
            return special.size;
    }
    return RowOf(screen).defaultSize;
}

bool IsOffered(ScreenGroup group, PbxVariant variant)
{
    switch (group) {
    case ScreenGroup::PayTone:
        return false;
    case ScreenGroup::Ars:
    case ScreenGroup::Ucd:
        return variant.model != 1;
    case ScreenGroup::VoiceMessage:
        return variant.HasVoiceMessage();
    default:
        return true;
    }
}

bool IsOffered(ScreenNumber screen, PbxVariant variant)
{
    if (!IsOffered(GroupOf(screen), variant))
        return false;
    switch (screen) {
    case CODRD:
        return variant.model == 13;
    case COLocalCarrier:
        return variant.model == 1;
    case ARSItemisedBill:
        return variant.model != 14;
    default:
        return true;
    }
}

int ShownNumber(ScreenGroup group, PbxVariant variant)
{
    const int number = static_cast<int>(group);
    if (variant.model != 1)
        return group > ScreenGroup::PayTone ? number - (variant.HasVoiceMessage() ? 1 : 2) : number;
    if (group > ScreenGroup::PayTone)
        return number - 3;
    if (group == ScreenGroup::Doorphone || group == ScreenGroup::VoiceMessage)
        return number - 2;
    return group == ScreenGroup::Disa ? number - 1 : number;
}

int ShownIndex(ScreenNumber screen, PbxVariant variant)
{
    return IndexOf(screen == COLocalCarrier && variant.model == 1 ? CODRD : screen);
}

} // namespace qvhr
