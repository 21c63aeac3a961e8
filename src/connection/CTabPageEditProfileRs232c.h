// The RS-232C form, a page of the profile editor and the body of the set-up dialog. Only the port can be chosen.
#pragma once

#include "base/TextId.h"
#include "data/ConnectionProfileRecord.h"

#include <QWidget>

class QComboBox;

namespace qvhr {

class Console;

class CTabPageEditProfileRs232c : public QWidget
{
public:
    struct Texts {
        TextId port, speed, dataBits, stopBits, parity;
    };

    CTabPageEditProfileRs232c(Console& console, const Texts& texts, QWidget* parent);

    bool HasPorts() const;
    void ShowPortSettings(const SerialPortParams& line);
    SerialPortParams GetPortSettings() const;

private:
    Console& m_console;
    QComboBox* m_ports;
};

} // namespace qvhr
