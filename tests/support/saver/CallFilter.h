// Filters the system calls of the saver programs, so that a save meets a call that stops it or fails, where a kill or
// a refusing disk would find it. Calls on the standard streams pass, so that the program can still report.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <vector>

namespace qvhr::test {

#if defined(__x86_64__)
constexpr std::uint32_t FilteredArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t FilteredArchitecture = AUDIT_ARCH_AARCH64;
#endif

// Each of the calls takes the action (SECCOMP_RET_TRAP, or SECCOMP_RET_ERRNO with the error), and with `named` an open
// of an unnamed file fails as where the file system has none.
// The calls by which a file takes another's name.
inline std::vector<int> RenameCalls()
{
#ifdef SYS_rename
    return {SYS_renameat, SYS_renameat2, SYS_rename};
#else
    return {SYS_renameat, SYS_renameat2};
#endif
}

inline bool FilterCalls(const std::vector<int>& calls, std::uint32_t action, bool named)
{
    const auto load = [](std::uint32_t offset) { return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset); };
    const auto give = [](std::uint32_t returned) { return sock_filter BPF_STMT(BPF_RET | BPF_K, returned); };
    const auto jumpIf = [](std::uint16_t test, std::uint32_t value, std::uint8_t ifTrue, std::uint8_t ifFalse) {
        return sock_filter BPF_JUMP(BPF_JMP | test | BPF_K, value, ifTrue, ifFalse);
    };
    std::vector<sock_filter> program = {load(offsetof(seccomp_data, arch)), jumpIf(BPF_JEQ, FilteredArchitecture, 1, 0),
                                        give(SECCOMP_RET_ALLOW), load(offsetof(seccomp_data, nr))};
    // Each call jumps to the test of its first argument at the end, which is a handle or a folder's handle.
    std::vector<std::size_t> toArgument;
    for (const int call : calls) {
        program.push_back(jumpIf(BPF_JEQ, static_cast<std::uint32_t>(call), 0, 1));
        toArgument.push_back(program.size());
        program.push_back(sock_filter BPF_STMT(BPF_JMP | BPF_JA, 0));
    }
    if (named) {
        // The flags are the third argument of openat; O_TMPFILE lies in their low half.
        program.push_back(jumpIf(BPF_JEQ, SYS_openat, 0, 4));
        program.push_back(load(offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t)));
        program.push_back(jumpIf(BPF_JSET, O_TMPFILE & ~O_DIRECTORY, 0, 1));
        program.push_back(give(SECCOMP_RET_ERRNO | EOPNOTSUPP));
        program.push_back(give(SECCOMP_RET_ALLOW));
    }
    program.push_back(give(SECCOMP_RET_ALLOW));
    for (const std::size_t jump : toArgument)
        program[jump].k = static_cast<std::uint32_t>(program.size() - jump - 1);
    program.push_back(load(offsetof(seccomp_data, args)));
    program.push_back(jumpIf(BPF_JGT, 2, 0, 1));
    program.push_back(give(action));
    program.push_back(give(SECCOMP_RET_ALLOW));

    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace qvhr::test
