#include "tests/framework/support/ConsoleFixture.h"

#include "base/FirstStart.h"
#include "base/Settings.h"
#include "framework/CAppSettings.h"
#include "platform/SerialPorts.h"

#include <QApplication>

#include <stdexcept>

namespace qvhr::test {

ConsoleSetup GallerySetup()
{
    const bool larger = qEnvironmentVariableIntValue("QVHR_GALLERY_TYPE") == static_cast<int>(PbxType::Larger);
    return {.model = static_cast<ModelCode>(qEnvironmentVariableIntValue("QVHR_GALLERY_MODEL")),
            .pbxType = larger ? PbxType::Larger : PbxType::Base};
}

TestConsole::TestConsole()
{
    if (!SetUpFirstStart())
        throw std::runtime_error("The first start failed");
}

TestConsole::~TestConsole() = default;

Console& TestConsole::Start(ConsoleSetup setup)
{
    m_console.reset();
    m_ports = std::move(setup.ports);
    WriteSetting(setting::Model, static_cast<std::uint32_t>(setup.model));
    WriteSetting(setting::PBXType, static_cast<std::uint32_t>(setup.pbxType));

    m_console = std::make_unique<Console>(setup.clock ? *setup.clock : m_clock,
                                          m_ports ? *m_ports : SerialPorts::System(), setup.usbFolder);
    WatchDialogsOf(*m_console);
    if (!m_console->LoadAppSettings())
        throw std::runtime_error("The settings could not be loaded");
    QApplication::setFont(m_console->Settings().GetFont());
    if (setup.level != Level::None) {
        m_console->SetLevel(setup.level);
        m_console->CompleteLogon();
        m_console->SetWorkState(WorkState::NoData);
    }
    return *m_console;
}

} // namespace qvhr::test
