// The menu bar and the toolbar of the main frame.
#pragma once

#include "app/frame/Command.h"
#include "base/TextId.h"
#include "framework/ScreenNumber.h"

#include <QObject>

#include <map>
#include <optional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

namespace qvhr {

class CommandSet;
class Console;

// Every entry is there all the time; what is not offered is hidden.
class FrameMenus : public QObject
{
    Q_OBJECT

public:
    FrameMenus(Console& console, QMainWindow& frame, CommandSet& commands);

    void Update();
    void ToggleToolBar();

signals:
    void RecentFileChosen(const QString& path);

private:
    // An entry without a command is a separator.
    using Entries = std::initializer_list<std::optional<Command>>;

    QMenu& AddMenu(QWidget& parent, TextId title, Entries entries);
    void AddFileMenu(QMenuBar& bar);
    void AddViewMenu(QMenuBar& bar);
    void AddUtilityMenu(QMenuBar& bar);
    void AddToolBar(QMainWindow& frame);
    void BuildDataSettingMenu();
    void UpdateRecentFiles();
    void ShowToolBar(bool shown);

    Console& m_console;
    CommandSet& m_commands;
    std::map<TextId, QMenu*> m_menus;
    std::map<ScreenGroup, QMenu*> m_groupMenus;
    std::vector<QAction*> m_recentFiles;
    QToolBar* m_toolBar = nullptr;
};

} // namespace qvhr
