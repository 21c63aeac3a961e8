// The ids of the controls of the connection dialogs.
#pragma once

namespace qvhr::test {

enum StandardButton { OkButton = 1, CancelButton = 2, HelpButton = 9 };

namespace logon {
enum {
    Connect = 1065,
    Code = 1066,
    UseProfile = 1067,
    Profiles = 1069,
    Password = 1071,
    Rs232c = 1072,
    Usb = 1073,
    Modem = 1074,
    Setup = 1075,
};
}

namespace link_form {
enum {
    Speed = 1083,
    Test = 1084,
    FlowControl = 1088,
    DialType = 1093,
    InitString = 1100,
    PhoneNumber = 1101,
    Comment = 1102,
    Port = 1172,
    Default = 1295,
    Custom = 1296,
};
}

} // namespace qvhr::test
