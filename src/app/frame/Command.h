// The commands of the menus and the toolbar. Those that open screens are in framework/ScreenTable.h.
#pragma once

namespace qvhr {

// The number is also the object name of the command's action.
enum class Command {
    New = 32815,
    Open = 32816,
    Close = 32817,
    Save = 32818,
    SaveAs = 32819,
    TransferToPbx = 32777,
    TransferFromPbx = 32776,
    ProgramList = 32778,
    Print = 32774,
    PrintAll = 32773,
    Exit = 57665,

    Connect = 32786,
    Disconnect = 32787,
    ProfileSetup = 32784,

    Toolbar = 59392,
    Language = 32789,
    InstallerLevel = 32791,
    UserLevel = 32892,
    ScreenCustomize = 32795,

    SoftwareInstall = 32798,
    QuickSetup = 32799,
    ResetNormal = 32812,
    ResetDefault = 32813,
    SystemDataClear = 32805,
    DisaOgmClear = 32806,
    BvCardInitialize = 32807,
    CountrySetting = 32808,

    Cascade = 57650,
    Tile = 57651,
    TileVertically = 57652,

    Help = 32934,
    About = 57664,
};

} // namespace qvhr
