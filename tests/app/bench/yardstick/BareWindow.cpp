// The yardstick of ShellBench: a Qt main window and nothing else. It says when it shows, and then stays.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QMainWindow window;
    window.menuBar()->addMenu("&File");
    window.statusBar()->showMessage("Ready");
    window.resize(1024, 740);
    window.show();
    QTimer::singleShot(0, [&window] {
        window.repaint();
        std::puts("0");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
