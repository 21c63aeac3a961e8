// The lock files by which serial programs keep each other off a port: "LCK.." and the device's path without "/dev/"
// (a slash as "_") in a common folder. The file names the process that holds the port: in ten digits and a newline
// as most programs write it, in the four bytes of the number in older ones, or as the serial port library writes it
// (the process, the program and the machine, a line each, and more lines after them).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qvhr {

struct PortLock {
    enum class State {
        Free,       // there is no lock file
        Dead,       // its process has ended, so it may be taken over
        Live,       // its process runs, here or on another machine that shares the folder
        Unreadable, // it names no process that could be read, so it cannot be judged dead
    };
    // The file that was judged, so that a take-over removes no other.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        quint32 owner = 0;
        QByteArray content;

        bool operator==(const Identity&) const = default;
    };

    QString file;
    State state = State::Free;
    qint64 process = 0; // 0 where it names none
    Identity identity;
};

// Where the serial port library locks a device: in the first of its folders that can hold the lock.
QString PortLockFileOf(const QString& devicePath);

// The device itself, behind any links, or empty when there is none.
QString DeviceBehind(const QString& devicePath);

PortLock ReadPortLock(const QString& file);

// Removes a dead lock, unless it has changed since it was read: then another program has taken the port.
bool TakeOverPortLock(const PortLock& lock);
// Why a dead lock could not be taken over, found without touching it.
std::optional<int> TakeOverRefusal(const PortLock& lock);

} // namespace qvhr
