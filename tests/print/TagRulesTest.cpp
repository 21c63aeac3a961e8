#include "print/tags/TagResolver.h"

#include "data/Items.h"
#include "print/pages/AttendantLines.h"
#include "print/pages/SmsLists.h"
#include "tests/base/support/ShippedTexts.h"
#include "tests/print/support/PrintedPages.h"

#include <gmock/gmock.h>

#include <climits>

namespace qvhr::test {
namespace {

using testing::ElementsAre;

struct Setting {
    Place place;
    std::variant<int, const char*> value;
};

class TagRules : public testing::Test
{
protected:
    TagRules()
    {
        Set({{PlaceOf(item::ExtensionNumbers, 0), "011"},
             {PlaceOf(item::ExtensionNames, 0), "Front desk"},
             {PlaceOf(item::ExtensionNumbers, 1), "12"}});
    }

    void Set(const std::vector<Setting>& settings)
    {
        for (const Setting& setting : settings) {
            if (const int* number = std::get_if<int>(&setting.value))
                m_values.items.SetNumber(setting.place, *number);
            else
                m_values.items.SetText(setting.place, std::get<const char*>(setting.value));
        }
    }

    QString Resolve(const char* key, const TagCell& cell) { return TagResolver(key, m_values).ResolveTag(cell).text; }

    TextTable m_texts = ShippedTexts();
    ScreenValues m_values{m_texts, 0, DefaultItems()};
};

struct TextCase {
    const char* key;
    TagCell cell;
    std::vector<Setting> settings;
    const char* expected;
};

TEST_F(TagRules, ValuesArePrintedByTheirRule)
{
    const auto coKey = [](int field) { return PlaceOf(item::CoKeys, KeyRecord(item::CoKeys, 1, 11), field); };
    const auto dssKey = [](int field) { return PlaceOf(item::DssKeys, KeyRecord(item::DssKeys, 1, 30), field); };
    const auto forwarding = [](int field) { return PlaceOf(item::CallForwarding, 0, field); };
    const Place lunchEnd = PlaceOf(item::TimeServiceSchedule, 6, field::LunchEnd);

    // Each case builds on those before it.
    const TextCase cases[] = {
        {"ExtMainP1", {"%extension", 1}, {}, "Front desk( 11)"},
        {"ExtMainP1_HRC", {"%extension", 2}, {}, " 12"},
        {"SystemMain", {"%operator"}, {{PlaceOf(item::Operator), 24}}, "Jack 24"},
        {"SystemMain", {"%operator"}, {{PlaceOf(item::Operator), 25}}, ""},
        {"SysNumPlan", {"%name0", 2, 5}, {{PlaceOf(item::ExtensionNames, 12), "Store"}}, "Store"},
        {"SysTimeService", {"%ManMode"}, {{PlaceOf(item::CurrentTimeService), 0}}, ""},
        {"SysTimeService", {"%le", 9}, {{lunchEnd, "12051"}}, "PM 12:05"},
        {"SysTimeService", {"%le", 9}, {{lunchEnd, "09300"}}, "AM 09:30"},
        {"SysTimeService", {"%le", 9}, {{lunchEnd, ""}}, "-"},
        {"SysSMDR", {"%br"}, {{PlaceOf(item::SmdrPort, 0, field::BaudRate), 7}}, "Setting 7"},
        {"ExtFeatureP1", {"%fwddest", 2}, {{forwarding(field::Mode), 4}, {forwarding(field::Value), "012"}}, "-"},
        {"ExtFeatureP1", {"%fwddest", 2}, {{forwarding(field::Mode), 3}}, "012"},
        {"ExtFeatureP1", {"%fwddest", 2}, {{forwarding(field::Mode), 1}}, "Ext. 12"},
        {"ExtFeatureP1", {"%fwddest", 2}, {{forwarding(field::Value), "570"}}, "Number 570"},
        {"ExtFlexibleBtn", {"%cobutton", 1, 1, {1}}, {}, "Not assigned"},
        {"ExtFlexibleBtn", {"%cobutton", 1, 1, {1}}, {{coKey(field::KeyText), "9"}}, "Stored text"},
        {"ExtFlexibleBtn",
         {"%colabel", 1, 2, {1}},
         {{coKey(field::Mode), 2}, {coKey(field::Value), 1}},
         "Front desk ( 11)"},
        {"ExtDss", {"%dsslabel", 2, 6, {1}}, {{dssKey(field::Mode), 6}, {dssKey(field::Value), 2}}, "Ext. 12"},
        {"ExtDss", {"%dssbutton", 2, 5, {1}}, {{dssKey(field::Mode), 18}}, "Type 18"},
        {"ExtDss", {"%dsslabel", 2, 6, {1}}, {}, ""},
        {"CoLineMode",
         {"%ndata", 3},
         {{PlaceOf(item::CoModeNight, 1, field::Mode), 1}, {PlaceOf(item::CoModeNight, 1, field::Value), 2}},
         "Jack 02: Ext. 12"},
        {"CoDetail_JP", {"%hostpbx8", 4}, {{PlaceOf(item::CoHostAccessCodes, 2, 7), "81"}}, "81"},
        {"CoDRD", {"%ringptn", 0, 0, {2, 1}}, {{PlaceOf(item::CoDrd3RingPattern, 2), 2}}, "Setting 2"},
        {"TrsEmergencyDial", {"%stationlock"}, {{PlaceOf(item::TrsStationLockClass), 4}}, "Class 5"},
        {"UcdUcd",
         {"%busy"},
         {{PlaceOf(item::UcdBusyMode, 0, field::Mode), 3}, {PlaceOf(item::UcdBusyMode, 0, field::Value), 5}},
         "Setting 3 Message 5"},
        {"DoorphoneRingingOpeners", {"%title", 0, 5, {1}}, {}, "Door opener 2"},
        {"DoorphoneOthers", {"%opentime", 4, 1}, {{PlaceOf(item::DoorOpenTime, 0), 7}}, "Setting 7"},
        {"ExtGroup_M", {"%huntingtype", 3, 2}, {{PlaceOf(item::GroupHuntingType, 1), 1}}, "Setting 1"},
    };
    for (const TextCase& test : cases) {
        Set(test.settings);
        EXPECT_EQ(Resolve(test.key, test.cell), test.expected) << test.key << ' ' << test.cell.tag.toStdString();
    }
}

TEST_F(TagRules, WhatNoRuleKnowsPrintsTheTag)
{
    const TextCase cases[] = {
        {"NoSuchPage", {"%operator"}},
        {"SystemMain", {"%Operator"}},
        {"SysSMDR", {"%language"}, {{PlaceOf(item::SmdrLanguage), 1}}},
        {"CoDetail", {"%cpctime", 2}, {{PlaceOf(item::CoCpcTime), 76}}},
        {"CoDetail", {"%hostpbx9", 2}},
        {"ExtMainP1", {"%extension", 0}},
        {"ExtMainP1", {"%account", 25}},
        {"ExtFlexibleBtn", {"%cobutton", 13, 1, {1}}},
        {"DisaSettings", {"%fax"}, {{PlaceOf(item::DisaFaxExtension), INT_MIN}}},
        {"TrsDeniedCodes", {"%class1", 1}},
        {"Sms", {"%co4_0"}},
    };
    for (const TextCase& test : cases) {
        Set(test.settings);
        EXPECT_EQ(Resolve(test.key, test.cell), test.cell.tag);
    }
}

TEST_F(TagRules, ABoxIsTickedByItsOwnValueAlone)
{
    struct BoxCase {
        const char* key;
        TagCell cell;
        Place place;
        int tickedAt = 1;
    };
    const BoxCase cases[] = {
        {"SystemMain_JP", {"%chk_autotime"}, PlaceOf(item::AutomaticTimeAdjustment)},
        {"SystemMain", {"%chk_jack08"}, PlaceOf(item::VoiceMailPorts, 1)},
        {"ExtFeatureP2", {"%chk_busyover", 3}, PlaceOf(item::BusyOverrideAccepted, 1), 0},
        {"ExtPTP1", {"%chk_outline3", 3}, PlaceOf(item::OutsideLineRinging, 1, 2)},
        {"CoInOut", {"%chk_lunchring", 4, 0, {2}}, PlaceOf(item::CoRingLunch, 2, 1)},
        {"CoDRD", {"%chk_ringnight", 2, 6, {1, 1}}, PlaceOf(item::CoDrd3RingNight, 1, 12)},
        {"ArsRoutePlan", {"%chk_billing", 3, 5, {2}}, PlaceOf(item::ArsItemisedBilling + 2, 5)},
        {"DoorphoneRingingOpeners", {"%chk_dp2night", 3, 0, {1}}, PlaceOf(item::DoorOpenerNight, 1, 1)},
        {"DoorphoneOthers", {"%chk_accesscode", 2, 2}, PlaceOf(item::DoorAccessCode, 1)},
        {"ExtGroup", {"%chk_pickup", 3, 3}, PlaceOf(item::GroupPickup, 1)},
    };
    for (const BoxCase& test : cases) {
        for (const int value : {0, 1, 2}) {
            Set({{test.place, value}});
            EXPECT_EQ(TagResolver(test.key, m_values).EvaluateCheckTag(test.cell), value == test.tickedAt)
                << test.cell.tag.toStdString() << ' ' << value;
        }
    }
    EXPECT_TRUE(TagResolver("NoSuchPage", m_values).EvaluateCheckTag({"%chk_allways"}));
    EXPECT_FALSE(TagResolver("ExtMainP1", m_values).EvaluateCheckTag({"%chk_transco", 99}));
}

TEST_F(TagRules, NoSecretReachesThePaper)
{
    Set({{PlaceOf(item::StationLock, 0, field::Mode), 1}});
    const TextCase cases[] = {
        {"SystemMain", {"%syspassword"}, {{PlaceOf(item::SystemPassword)}}},
        {"ExtFeatureP2", {"%lockcode", 2}, {{PlaceOf(item::StationLock, 0, field::Value)}}},
        {"ExtFeatureP2", {"%lcspassword", 2}, {{PlaceOf(item::LcsPassword, 0, field::Value)}}},
        {"ExtPTP2", {"%password", 1}, {{PlaceOf(item::ExtensionPasswords)}}},
        {"ArsRoutePlan", {"%authorcode", 2, 1, {3}}, {{PlaceOf(item::ArsAuthorisationCodes + 3)}}},
        {"DisaSettings", {"%code", 1}, {{PlaceOf(item::DisaSecurityCodes)}}},
        {"BVMMain", {"%accesscode", 1}, {{PlaceOf(item::VoiceMessageAccessCodes)}}},
    };
    for (const TextCase& test : cases) {
        Set({{test.settings[0].place, "123"}});
        EXPECT_EQ(Resolve(test.key, test.cell), "********");
        Set({{test.settings[0].place, ""}});
        EXPECT_EQ(Resolve(test.key, test.cell), "");
    }
}

TEST_F(TagRules, TheAttendantsMenusAreListedDepthFirst)
{
    const auto entry = [this](ItemId menu, int record, int kind, int value = 0, int state = 0) {
        Set({{PlaceOf(menu, record, field::Mode), kind},
             {PlaceOf(menu, record, field::Value), value},
             {PlaceOf(menu, record, field::MenuState), state}});
    };
    const ItemId below2 = item::AttendantSubMenus + 2;
    for (int digit = 0; digit < MenuDigits; ++digit) {
        entry(item::AttendantMenu, digit, -1);
        entry(below2, digit, 4);
        entry(below2, SubMenuRecord(4, digit), MenuMode);
    }
    EXPECT_EQ(ListAttendantLines(m_values), 0);

    entry(item::AttendantMenu, 0, 1, 1);
    entry(item::AttendantMenu, 2, MenuMode, 0, 1);
    entry(item::AttendantMenu, 9, 1, 25);
    entry(below2, 4, MenuMode, 0, 2);
    entry(below2, 5, 0);
    entry(below2, SubMenuRecord(4, 7), 1, 2);
    entry(below2, SubMenuRecord(4, 8), 2, 6);
    EXPECT_EQ(ListAttendantLines(m_values), 1);
    EXPECT_THAT(m_values.attendantLines,
                ElementsAre("0[Front desk (Ext. 011)]", "2[Second-level menu] *", "      4[Third-level menu]",
                            "            7[Ext. 12]", "            8[Group 6]", "      5 []", "9[Jack 25]"));
}

TEST_F(TagRules, TheAttendantTakesAPageForEvery120Lines)
{
    const auto openMenus = [this](ItemId menu, int count) {
        for (int digit = 0; digit < count; ++digit)
            Set({{PlaceOf(menu, digit), MenuMode}});
    };
    openMenus(item::AttendantMenu, 1);
    openMenus(item::AttendantSubMenus, 10);
    EXPECT_EQ(ListAttendantLines(m_values), 1);
    EXPECT_EQ(m_values.attendantLines.size(), 120);

    openMenus(item::AttendantMenu, 10);
    for (const ItemId menu : ItemRun(item::AttendantSubMenus, 10))
        openMenus(menu, 10);
    EXPECT_EQ(ListAttendantLines(m_values), 10);
    m_values.attendantLines[150] = "marked";
    EXPECT_EQ(Resolve("DisaAutoAttendant", {"%aatable", 1, 1, {1}}), "marked");
    EXPECT_EQ(Resolve("DisaAutoAttendant", {"%aatable", 1, 1, {9}}), "");
}

TEST_F(TagRules, SmsLinesAndJacksAreSortedByLocation)
{
    Set({{PlaceOf(item::SmsCoLocation, 0), 2},
         {PlaceOf(item::SmsCoLocation, 1), 4},
         {PlaceOf(item::SmsCoLocation, 2), 2},
         {PlaceOf(item::SmsExtensionLocation, 1), 3}});
    ListSmsLocations(m_values);

    EXPECT_THAT(m_values.smsCoLines, ElementsAre(QStringList{}, QStringList{"CO line 1", "CO line 3"}, QStringList{}));
    EXPECT_EQ(Resolve("Sms", {"%co2_1"}), "CO line 3");
    EXPECT_EQ(Resolve("Sms", {"%co2_9"}), "");
    EXPECT_EQ(Resolve("Sms", {"%extension3_0"}), "Jack 02: Ext. 12");
}

} // namespace
} // namespace qvhr::test
