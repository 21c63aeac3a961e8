// QVHRStoppedSave console|toolkit PATH sync|rename|list|end [named]: replaces the file PATH as the console saves its
// files, or writes the toolkit's own state into the folder PATH, and stops itself at the first system call of the kind
// named (list: a read of a folder; end: none), where a kill would find the save. "named" takes unnamed files away, as a
// file system without them would. Once stopped it has printed "stopped"; a save that never makes that call ends with 1.
#include "platform/Files.h"
#include "platform/ToolkitSettings.h"

#include <QSettings>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t Architecture = AUDIT_ARCH_AARCH64;
#endif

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
    const auto load = [](std::uint32_t offset) { return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset); };
    const auto give = [](std::uint32_t action) { return sock_filter BPF_STMT(BPF_RET | BPF_K, action); };
    std::vector<sock_filter> program = {load(offsetof(seccomp_data, arch)),
                                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
                                        give(SECCOMP_RET_ALLOW), load(offsetof(seccomp_data, nr))};
    for (const int call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        program.push_back(give(SECCOMP_RET_TRAP));
    }
    if (named) {
        // The flags are the third argument of openat; O_TMPFILE lies in their low half.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4));
        program.push_back(load(offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t)));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1));
        program.push_back(give(SECCOMP_RET_ERRNO | EOPNOTSUPP));
        program.push_back(give(SECCOMP_RET_ALLOW));
    }
    program.push_back(give(SECCOMP_RET_ALLOW));

    struct sigaction action = {};
    action.sa_handler = &StopHere;
    sigemptyset(&action.sa_mask);
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::sigaction(SIGSYS, &action, nullptr) == 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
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
        calls = {SYS_renameat, SYS_renameat2};
#ifdef SYS_rename
    if (call == "rename")
        calls.push_back(SYS_rename);
#endif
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
