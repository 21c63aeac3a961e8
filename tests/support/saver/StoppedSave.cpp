// QVHRStoppedSave console|toolkit PATH sync|rename|list|end [named]: replaces the file PATH as the console saves its
// files, or writes the toolkit's own state into the folder PATH, and stops itself at the first system call of the kind
// named (list: a read of a folder; end: none), where a kill would find the save. "named" takes unnamed files away, as a
// file system without them would. Once stopped it has printed "stopped"; a save that never makes that call ends with 1.
#include "platform/Files.h"
#include "platform/ToolkitSettings.h"
#include "tests/support/saver/CallFilter.h"

#include <QSettings>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void StopHere(int)
{
    constexpr char Stopped[] = "stopped\n";
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, Stopped, sizeof Stopped - 1);
    ::raise(SIGSTOP);
}

// The calls that stop the process, and with `named` an open of an unnamed file, which then fails as where the file
// system has none.
bool StopAt(const std::vector<int>& calls, bool named)
{
    struct sigaction action = {};
    action.sa_handler = &StopHere;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGSYS, &action, nullptr) == 0 && qvhr::test::FilterCalls(calls, SECCOMP_RET_TRAP, named);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;
    const QString writer = argv[1];
    const QString path = QFile::decodeName(argv[2]);
    const QString call = argv[3];
    const bool named = argc > 4 && QString(argv[4]) == "named";
    std::vector<int> calls = {SYS_fsync, SYS_fdatasync};
    if (call == "rename")
        calls = qvhr::test::RenameCalls();
    if (call == "end")
        calls.clear();
    if (call == "list")
        calls = {SYS_getdents64};
#ifdef SYS_getdents
    if (call == "list")
        calls.push_back(SYS_getdents);
#endif
    if (writer == "toolkit")
        qvhr::KeepToolkitSettingsIn(path);
    if (!StopAt(calls, named))
        return 2;

    if (writer == "toolkit") {
        QSettings state(QSettings::UserScope, "QtProject");
        state.setValue("FileDialog/lastVisited", "file:///new");
        state.sync();
    } else {
        static_cast<void>(qvhr::ReplaceFileContent(path, "new content\n"));
    }
    // At once: what runs at the end of a program, such as a sanitizer's look for leaks, may make the calls that stop.
    std::_Exit(1);
}
