// The things that can be ticked for a level: screen groups, screens and menu entries.
#pragma once

#include "framework/ScreenNumber.h"

namespace qvhr {

enum class ToolItem {
    ViewMenu = 4000,
    Toolbar = 4001,
    Language = 4002,
    ProgrammerCode = 4003,
    DataSettingMenu = 4004,
    UtilityMenu = 4100,
    SoftwareInstall = 4101,
    QuickSetup = 4102,
    SystemReset = 4103,
    ResetNormal = 4104,
    ResetDefault = 4105,
    SystemDataClear = 4106,
    DisaOgmClear = 4107,
    BvCardInitialize = 4108,
    CountrySetting = 4109,
};

// The two numbers by which the files know an item.
struct CustomizeItem {
    enum class Kind { Screen = 0, Tool = 1 };
    static constexpr int ScreenBase = 1000;

    constexpr CustomizeItem(Kind itemKind, int itemNumber) : kind(itemKind), number(itemNumber) {}
    constexpr CustomizeItem(ScreenGroup group) : CustomizeItem(Kind::Screen, ScreenBase + static_cast<int>(group) * 100)
    {}
    constexpr CustomizeItem(ScreenNumber screen) : CustomizeItem(Kind::Screen, ScreenBase + ToInt(screen)) {}
    constexpr CustomizeItem(ToolItem tool) : CustomizeItem(Kind::Tool, static_cast<int>(tool)) {}

    bool operator==(const CustomizeItem&) const = default;

    Kind kind;
    int number;
};

} // namespace qvhr
