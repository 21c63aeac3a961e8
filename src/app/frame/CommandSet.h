// The one model of the frame's commands: their texts, and when each is shown and enabled.
// The menus and the toolbar only arrange these actions.
#pragma once

#include "app/frame/Command.h"
#include "framework/ScreenNumber.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;

namespace qvhr {

class Console;

class CommandSet : public QObject
{
    Q_OBJECT

public:
    CommandSet(Console& console, QObject* parent);

    // Every command needs a handler. It runs only while the command's rules allow it.
    void Bind(Command command, std::function<void()> handler);

    QAction* ActionOf(Command command) const { return m_actions.at(command); }
    QAction* ActionOf(ScreenNumber screen) const { return m_screenActions.at(screen); }

    // Brings every action into line with the language, level, work state and open screens.
    void Update();

signals:
    void CommandFinished();

private:
    QAction* NewAction(int id);
    void Run(Command command);

    Console& m_console;
    std::map<Command, QAction*> m_actions;
    std::map<ScreenNumber, QAction*> m_screenActions;
    std::map<Command, std::function<void()>> m_handlers;
};

// "&1." to "&9.", then "&a." and so on.
QString MenuPrefix(int number);

} // namespace qvhr
