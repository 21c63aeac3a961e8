// The main window.
#pragma once

#include <QMainWindow>

namespace qvhr {

class Console;

class CMainFrame : public QMainWindow
{
public:
    explicit CMainFrame(Console& console) : m_console(console) {}

    void ShowAfterLogon();
    void OnOpenFromOtherInstance(const QString& path);

private:
    Console& m_console;
};

} // namespace qvhr
