// Generated ROM files, and the user's way through the dialog that takes them.
#pragma once

#include "tests/framework/support/DialogScript.h"

#include <QByteArray>

namespace qvhr::test {

enum SelectionControl { SelectButton = 1177, StartButton = 1179 };

// As it stands, a file that the simulated PBX takes.
struct RomSpec {
    QByteArray magic = "HR516 ROM File";
    std::uint16_t area = 0xFFFF;
    std::uint16_t kind = 0;
    std::uint32_t length = 1000;
    std::uint16_t checkValue = 0x1234;
    QByteArray version = "1.1.0";
    int imageSize = 1000;

    QByteArray Image() const;
    QByteArray Bytes() const;
    // Writes the file into the test's home and gives its path.
    QString Write() const;
};

// The next dialog is the selection: once the PBX has answered, `drive` works it.
void ExpectSelection(DialogScript& script, std::function<void(QDialog&)> drive);
// The same, and the user chooses this file and confirms the start.
void ExpectInstallOf(DialogScript& script, const QString& path);

} // namespace qvhr::test
