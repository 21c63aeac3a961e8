// The modem form, a page of the profile editor and the body of the set-up dialog. Its test opens the modem and
// sends it the initialisation string, without dialling.
#pragma once

#include "base/TextId.h"
#include "data/ConnectionProfileRecord.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qvhr {

class Console;
class DialogBase;

class CTabPageEditProfileModem : public QWidget
{
public:
    struct Texts {
        TextId dialNumber, dialType, comment, port, speed, flowControl;
        TextId firstDialType;    // tone, pulse, neither
        TextId firstFlowControl; // none, hardware
        TextId initGroup, initDefault, initCustom;
        TextId test, testPassed, testRefused, testFailed;
        std::uint16_t refusedPlace, failedPlace;
    };

    // `dialog` is busy while a test runs. The form starts with the default line on COM3, or else the first port.
    CTabPageEditProfileModem(Console& console, const Texts& texts, DialogBase& dialog);

    bool HasPorts() const;
    void ShowModemSettings(const ModemLinkParams& modem);
    // Leaves the speed list without a choice until a stored speed that it offers is shown.
    void ClearSpeedChoice();
    // Without a chosen speed the modem line keeps its default speed.
    ModemLinkParams GetModemSettings() const;

private:
    void FillLists();
    QWidget* BuildInitGroup();
    void LimitComment();
    void OnModemTest();
    void OnAnswerConnect();

    Console& m_console;
    Texts m_texts;
    DialogBase& m_dialog;
    QLineEdit* m_phoneNumber;
    QComboBox* m_dialType;
    QPlainTextEdit* m_comment;
    QComboBox* m_ports;
    QComboBox* m_speeds;
    QComboBox* m_flowControl;
    QRadioButton* m_default = nullptr;
    QRadioButton* m_custom = nullptr;
    QLineEdit* m_initString = nullptr;
};

} // namespace qvhr
