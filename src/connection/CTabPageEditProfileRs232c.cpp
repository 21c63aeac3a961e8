#include "connection/CTabPageEditProfileRs232c.h"

#include "connection/FormControls.h"
#include "connection/LineSettings.h"
#include "framework/Console.h"
#include "texts/Connection.h"

#include <QComboBox>

namespace qvhr {

CTabPageEditProfileRs232c::CTabPageEditProfileRs232c(Console& console, const Texts& texts, QWidget* parent)
    : QWidget(parent), m_console(console), m_ports(MakeControl<QComboBox>(1172, this))
{
    auto* form = new QFormLayout(this);
    AddRow(*form, 1063, console.GetText(texts.port), m_ports);
    const auto addValue = [&](int labelId, TextId label, int valueId, TextId value) {
        AddRow(*form, labelId, console.GetText(label), MakeValueLabel(valueId, console.GetText(value), this));
    };
    addValue(1070, texts.speed, 1302, text::Rs232cSpeedValue);
    addValue(1297, texts.dataBits, 1303, text::Rs232cDataBitsValue);
    addValue(1299, texts.stopBits, 1304, text::Rs232cStopBitsValue);
    addValue(1106, texts.parity, 1305, text::Rs232cParityValue);
    m_ports->addItems(EnumComPorts(console));
    setEnabled(HasPorts());
}

bool CTabPageEditProfileRs232c::HasPorts() const
{
    return m_ports->count() > 0;
}

void CTabPageEditProfileRs232c::ShowPortSettings(const SerialPortParams& line)
{
    SelectEntry(*m_ports, m_console.ToUnicode(line.port.Text()));
}

SerialPortParams CTabPageEditProfileRs232c::GetPortSettings() const
{
    return DirectLine(HasPorts() ? m_console.ToBytes(m_ports->currentText()) : QByteArray(DefaultDirectPort));
}

} // namespace qvhr
